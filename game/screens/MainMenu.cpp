/*
 * Builds the title screen in code and routes its buttons to other windows, which are looked up by
 * name in the Manager. A click prepares the target window and then usually goes through
 * leaveFor(), which chains the menu's fade-out to the target's fade-in; the quit question instead
 * appears over the menu. Each update also refreshes the player corner and may hand the screen to
 * an advert. The title picture is loaded on the first show and kept until the menu is left for a
 * game, which m_leftForGame records for onHidden().
 */
#include "screens/MainMenu.h"

#include <cmath>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "containers/DrawOrderWindow.h"
#include "containers/FancyWindow.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "graphics/Shapes.h"
#include "input/Input.h"
#include "online/SplashAds.h"
#include "screens/ChangePlayerWindow.h"
#include "screens/GallerySelectWindow.h"
#include "screens/HubSelect.h"
#include "screens/OptionsWindow.h"
#include "screens/SplashAdWindow.h"
#include "shell/Manager.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "text/Languages.h"
#include "text/StringTable.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

// The content keeps this size and is centred, while the canvas around it follows the shape of the
// display.
const int CONTENT_WIDTH = 1920;
const int CONTENT_HEIGHT = 1080;
const int PANEL_WIDTH = 400;
const int PANEL_HEIGHT = 680;
const int BUTTON_WIDTH = 340;
const double FADE_SECONDS = 0.25;
const int TITLE_LINE_FONT = 7;

// Kinds of PGUI::Transition.
const int FADE_OUT = 5;
const int FADE_IN = 6;
const int SLIDE_IN = 8;
const int ALPHA_IN = 9;

std::string text(const std::string &key, const std::string &a1 = "") {
  return StringTable::getInstance()->getString(key, a1);
}

// A negative secondKind means a plain transition of one kind; the angle is set only along with a
// second kind.
PGUI::Transition *makeTransition(int kind, int secondKind, double seconds) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  if (secondKind >= 0) {
    t->setSecondType(secondKind);
    t->setAngle(90.0);
  }
  t->setDuration(seconds);
  return t;
}

// Null stands both for no Manager and for no window of that name, so callers need one check.
PGUI::Window *findWindow(const std::string &name) {
  if (!Manager::exists())
    return nullptr;
  return Manager::getInstance()->findWindow(name);
}

void raise(const std::string &name) {
  if (Manager::exists())
    Manager::getInstance()->bringWindowToFrontByName(name);
}

} // namespace

MainMenu::MainMenu() { build(); }

// One side is kept and the other grows. A design of 1920 by 1080 on a display of 1024 by 768 is
// the wider shape, so the height becomes 768 * 1920 / 1024 = 1440; on 2560 by 1080 the width
// becomes 2560. Adding 0.5 before floor rounds to the nearest pixel. A display size of zero or
// less keeps the design size and avoids a division by zero.
void MainMenu::fitCanvas(int designWidth, int designHeight, int displayWidth, int displayHeight, int &width,
                         int &height) {
  width = designWidth;
  height = designHeight;
  if (displayWidth <= 0 || displayHeight <= 0)
    return;
  double design = (double)designWidth / designHeight;
  double display = (double)displayWidth / displayHeight;
  if (design > display)
    height = (int)std::floor((double)displayHeight * designWidth / displayWidth + 0.5);
  else if (design < display)
    width = (int)std::floor((double)displayWidth * designHeight / displayHeight + 0.5);
}

void MainMenu::fillDisplay(PGUI::Window &window, const std::string &name, const Options *options) {
  int width = Options::getDesignWidth(), height = Options::getDesignHeight();
  if (options)
    fitCanvas(Options::getDesignWidth(), Options::getDesignHeight(), options->getWidth(), options->getHeight(),
              width, height);
  window.createCanvasScaler(width, height);
  window.setOffsetRelativeFlags(false, false);
  window.setSizeRelativeFlags(false, false);
  window.setPixelSize(width, height);
  window.setAlignment(ALIGN_LEFT, ALIGN_TOP);
  window.setName(name);
  window.setAlwaysActive(false);
  window.setRaiseOnClick(false);
}

// The destructor uses the widget pointers without null checks, so each widget it lists must be
// created here.
void MainMenu::build() {
  setName("mainmenu");
  setAlwaysActive(false);
  setRaiseOnClick(false);
  setSizeRelativeFlags(false, false);

  // The canvas is fitted to the options as they stand at construction; this class does not fit it
  // again later.
  Options *options = Options::getInstance();
  int width = 0, height = 0;
  fitCanvas(Options::getDesignWidth(), Options::getDesignHeight(), options->getWidth(), options->getHeight(), width,
            height);
  createCanvasScaler(width, height);
  setPixelSize(width, height);
  setAlignment(ALIGN_LEFT, ALIGN_TOP);

  // Added before the content, with this menu as its callback, so that drawWindows() paints the
  // title picture under the widgets.
  m_background = new PGUI::DrawOrderWindow(getCanvasScaler());
  m_background->setDrawOrderCallback(this);
  addChild(m_background);

  m_content = new PGUI::Window(getCanvasScaler());
  m_content->setOffsetRelativeFlags(false, false);
  m_content->setSizeRelativeFlags(false, false);
  m_content->setPixelSize(CONTENT_WIDTH, CONTENT_HEIGHT);
  m_content->setPixelOffset(0, 0);
  m_content->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  addChild(m_content);

  m_buttonPanel = new PGUI::FancyWindow(getCanvasScaler(), 1, false, "");
  m_buttonPanel->setOffsetRelativeFlags(false, false);
  m_buttonPanel->setSizeRelativeFlags(false, false);
  m_buttonPanel->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_content->addChild(m_buttonPanel);

  // Each row holds the address of the member that receives its button, so one loop can build all
  // five. The rows are 126 pixels apart.
  struct Row {
    PGUI::TextButton **button;
    std::string caption;
    int y;
  };
  // The options caption is the same in every language.
  const Row rows[] = {{&m_singlePlayerButton, text("singleplayer"), 30},
                      {&m_twoPlayerButton, text("twoplayer"), 156},
                      {&m_galleriesButton, text("galleriesbutton"), 282},
                      {&m_optionsButton, "Options", 408},
                      {&m_quitButton, text("quit"), 534}};
  for (const Row &row : rows) {
    PGUI::TextButton *button = new PGUI::TextButton(0, getCanvasScaler());
    button->setText(row.caption);
    button->setOffsetRelativeFlags(false, false);
    button->setSizeRelativeFlags(false, false);
    button->setPixelWidth(BUTTON_WIDTH);
    button->setPixelOffset(0, row.y);
    button->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
    button->setListener(this);
    m_buttonPanel->addChild(button);
    *row.button = button;
  }
  m_singlePlayerButton->setFocusPriority(10);
  m_buttonPanel->setPixelSize(PANEL_WIDTH, PANEL_HEIGHT);
  // Places the panel by its middle: 713.5 - 340 + 0.5 gives a top offset of 374, and a changed
  // PANEL_HEIGHT keeps the same centre to within a pixel.
  m_buttonPanel->setPixelOffset(0, (int)std::floor(713.5 - PANEL_HEIGHT / 2.0 + 0.5));

  m_copyrightLabel = new PGUI::Label(getCanvasScaler());
  m_copyrightLabel->setText(text("copyrightnotice"));
  m_copyrightLabel->setFontByIndex(3);
  m_copyrightLabel->setColour(0, 0, 0, 0.2);
  m_copyrightLabel->setOffsetRelativeFlags(false, false);
  m_copyrightLabel->setPixelOffset(6, 2);
  m_copyrightLabel->setAlignment(ALIGN_RIGHT, ALIGN_TOP);
  m_copyrightLabel->setAlwaysOnTop(true);
  m_copyrightLabel->setVisible(true);
  m_content->addChild(m_copyrightLabel);

  m_profileArea = new PGUI::Window(getCanvasScaler());
  m_profileArea->setOffsetRelativeFlags(false, false);
  m_profileArea->setSizeRelativeFlags(false, false);
  m_profileArea->setPixelSize(500, 40);
  m_profileArea->setPixelOffset(30, 30);
  m_profileArea->setAlignment(ALIGN_RIGHT, ALIGN_BOTTOM);
  m_content->addChild(m_profileArea);

  m_profileLabel = new PGUI::Label(getCanvasScaler());
  // Replaced or hidden by the first update.
  m_profileLabel->setText(text("profilewelcome", "Player"));
  m_profileLabel->setFontByIndex(2);
  m_profileLabel->setOffsetRelativeFlags(false, false);
  m_profileLabel->setSizeRelativeFlags(false, false);
  // Label and button are both aligned right, so 65 clears the 50-pixel button and leaves a gap of
  // 15.
  m_profileLabel->setPixelOffset(65, 0);
  m_profileLabel->setAlignment(ALIGN_RIGHT, ALIGN_CENTRE);
  m_profileLabel->setColour(1, 1, 1, 1);
  m_profileLabel->setShadow(true, 2, 2);
  m_profileLabel->setShadowColour(0, 0, 0, 0.5);
  m_profileArea->addChild(m_profileLabel);

  m_changePlayerButton = new PGUI::GraphicButton(getCanvasScaler());
  m_changePlayerButton->setPictures("gui_change", "gui_change", "gui_change", "gui_change");
  m_changePlayerButton->setPressedColour(0.8f, 0.8f, 0.8f, 1.0f);
  m_changePlayerButton->setOffsetRelativeFlags(false, false);
  m_changePlayerButton->setSizeRelativeFlags(false, false);
  m_changePlayerButton->setPixelSize(50, 50);
  m_changePlayerButton->setPixelOffset(0, 0);
  m_changePlayerButton->setAlignment(ALIGN_RIGHT, ALIGN_CENTRE);
  m_changePlayerButton->setTooltip(true, text("changeplayertip"));
  m_changePlayerButton->setListener(this);
  m_profileArea->addChild(m_changePlayerButton);
  m_changePlayerButton->setVisible(true);
  m_profileArea->setVisible(true);
}

MainMenu::~MainMenu() {
  // Children first, deepest first, so that none is left in a deleted parent.
  PGUI::Window *widgets[] = {m_changePlayerButton, m_profileLabel,     m_profileArea,  m_copyrightLabel,
                             m_singlePlayerButton, m_twoPlayerButton,  m_galleriesButton, m_optionsButton,
                             m_quitButton,         m_buttonPanel,      m_content,      m_background};
  for (PGUI::Window *widget : widgets) {
    // Detached before deletion, so the parent keeps no pointer to a dead child.
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  delete m_titlePicture;
  m_titlePicture = nullptr;
  if (m_parent)
    m_parent->removeChild(this);
}

// A picture already held is kept, so a change of the high-resolution option shows only after the
// old one has been freed.
void MainMenu::loadTitlePicture() {
  if (m_titlePicture)
    return;
  std::string file = "gui_mainscreentitle";
  if (Options::getInstance()->getHighResTextures())
    file += "_high_res";
  m_titlePicture = new ImageMap(Paths::getInstance()->getGraphicsFolder(), file);
  m_titlePicture->setUseMipmaps(false);
  m_titlePicture->load();
  // This is the cell 0 that drawWindows() selects.
  m_titlePicture->addFullImageCell();
}

void MainMenu::onShown() {
  PGUI::Window::onShown();
  ImageMaps::getInstance()->loadNeededMaps(false);
  loadTitlePicture();
}

void MainMenu::onHidden() {
  PGUI::Window::onHidden();
  ImageMaps::getInstance()->loadNeededMaps(false);
  // Only the way into a game frees the picture; after other screens it is still there for the
  // return. The flag is cleared so that the next hide does not free it again.
  if (m_leftForGame) {
    delete m_titlePicture;
    m_titlePicture = nullptr;
    m_leftForGame = false;
  }
}

// The content's edges are turned from canvas to screen coordinates, so the picture covers exactly
// the content area at any scale. The effective alpha makes it fade with the menu.
void MainMenu::drawWindows() {
  if (!m_titlePicture)
    return;
  m_titlePicture->setCell(0);
  m_titlePicture->drawStretched(canvasToScreenXf((float)m_content->getContentLeft()),
                                canvasToScreenYf((float)m_content->getContentTop()),
                                canvasToScreenXf((float)m_content->getContentRight()),
                                canvasToScreenYf((float)m_content->getContentBottom()), (float)getEffectiveAlpha());
}

void MainMenu::drawAfterChildren() {
  PGUI::Window::drawAfterChildren();
  // The title line is drawn only when the language is not English and the string is not empty.
  std::string title = text("windowtitle");
  if (!Languages::getInstance()->isNotEnglish() || title.empty())
    return;
  Font *font = Fonts::getInstance()->getFont(TITLE_LINE_FONT);
  if (!font)
    return;
  int w = font->getTextWidth(title);
  // Centred on the content: edges 0 and 1920 with a text 300 wide give x1 = 810 and x2 = 1110, and
  // the box behind reaches one pixel further on each side.
  int x1 = (getContentLeft() + getContentRight()) / 2 - w / 2;
  int x2 = x1 + w;
  int y = getContentTop();
  double alpha = getEffectiveAlpha();
  Shapes::getInstance()->drawFilledRect(nullptr, x1 - 1, y + 5, x2 + 1, y + font->getHeight() + 7, 0, 0, 0,
                                        alpha * 0.5);
  font->setColour(1, 1, 1, (float)alpha);
  font->drawTextCentred(title, x1, x2, y + 6);
}

void MainMenu::ensureProfile() {
  Profiles *profiles = Profiles::getInstance();
  if (profiles->hasActiveProfile())
    return;
  profiles->addDefaultProfile();
  profiles->ensureActiveProfile();
}

// Takes over the second transition whatever happens: it is chained behind the fade-out on success
// and deleted when the window is not found, so the caller must not use it afterwards.
bool MainMenu::leaveFor(const std::string &target, PGUI::Transition *in) {
  PGUI::Window *window = findWindow(target);
  if (!window) {
    DebugLog::getInstance()->write("MainMenu: no window " + target);
    delete in;
    return false;
  }
  PGUI::Transition *out = makeTransition(FADE_OUT, -1, FADE_SECONDS);
  out->setNext(in);
  out->setNextWindow(window);
  setTransition(out);
  setAlwaysActive(false);
  return true;
}

void MainMenu::startGame(int players) {
  PGUI::Window *hub = findWindow("hubselect");
  if (!hub) {
    DebugLog::getInstance()->write("MainMenu: no window hubselect");
    return;
  }
  // Set only once the hub is known to exist. Set earlier, a failed start would leave it on and the
  // next hide would drop the picture. It must be set before the menu is hidden, as onHidden()
  // reads it.
  m_leftForGame = true;
  Options::getInstance()->setNumPlayers(players);
  // The lookup gives a plain window, so the cast guards the call; a window of another class is
  // still shown, without the player count.
  if (HubSelect *select = dynamic_cast<HubSelect *>(hub))
    select->setNumPlayers(players);
  raise("hubselect");
  hub->setAlwaysActive(true);
  leaveFor("hubselect", makeTransition(FADE_IN, -1, FADE_SECONDS));
}

// Every branch finds its target before it changes anything, so a missing window costs a log line
// and the menu stays usable.
void MainMenu::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_singlePlayerButton) {
    startGame(1);
  } else if (sender == m_twoPlayerButton) {
    startGame(2);
  } else if (sender == m_galleriesButton) {
    PGUI::Window *gallery = findWindow("galleryselectwindow");
    if (!gallery) {
      DebugLog::getInstance()->write("MainMenu: no window galleryselectwindow");
      return;
    }
    ensureProfile();
    TotalEntitiesEaten::getInstance()->snapshot();
    // The menu is raised first and the gallery after it, which leaves the gallery on top with the
    // menu directly below.
    raise("mainmenu");
    if (GallerySelectWindow *select = dynamic_cast<GallerySelectWindow *>(gallery))
      select->refreshWorldButtons();
    gallery->setAlwaysActive(true);
    raise("galleryselectwindow");
    leaveFor("galleryselectwindow", makeTransition(FADE_IN, -1, FADE_SECONDS));
  } else if (sender == m_optionsButton) {
    PGUI::Window *options = findWindow("optionswindow");
    if (!options) {
      DebugLog::getInstance()->write("MainMenu: no window optionswindow");
      return;
    }
    ensureProfile();
    raise("mainmenu");
    if (OptionsWindow *window = dynamic_cast<OptionsWindow *>(options))
      window->setMode(1);
    options->setAlwaysActive(true);
    // With a second kind the window slides as it fades in, unlike the hub and the gallery, which
    // only fade.
    leaveFor("optionswindow", makeTransition(FADE_IN, SLIDE_IN, FADE_SECONDS));
  } else if (sender == m_changePlayerButton) {
    PGUI::Window *players = findWindow("changeplayerwindow");
    if (!players) {
      DebugLog::getInstance()->write("MainMenu: no window changeplayerwindow");
      return;
    }
    raise("mainmenu");
    players->setAlwaysActive(true);
    if (ChangePlayerWindow *list = dynamic_cast<ChangePlayerWindow *>(players)) {
      // The list is refreshed first, so the active profile is selected among current entries.
      list->refreshList();
      list->selectActiveProfile();
    }
    leaveFor("changeplayerwindow", makeTransition(FADE_IN, SLIDE_IN, FADE_SECONDS));
  } else if (sender == m_quitButton) {
    PGUI::Window *confirm = findWindow("confirmexitwindow");
    if (!confirm) {
      DebugLog::getInstance()->write("MainMenu: no window confirmexitwindow");
      return;
    }
    // The menu stays drawn under the question; only its input goes.
    setAlwaysActive(false);
    Manager::getInstance()->bringWindowToFront(confirm);
    // Set on the question itself and not through leaveFor(), which would fade the menu out.
    confirm->setTransition(makeTransition(SLIDE_IN, ALPHA_IN, 0.3));
    confirm->setAlwaysActive(true);
  }
}

// Called in every update. Each early return leaves the advert ready, so the offer is simply tried
// again in the next one.
void MainMenu::offerSplashAdvert() {
  SplashAds *ads = SplashAds::getInstance();
  if (!ads->isImageReady() || ads->isSuppressed())
    return;
  // Waits for the mouse button, so a press already begun is not cut off by the fade, and for a
  // running transition, which setTransition() would otherwise replace.
  if (PGUI::Input::getInstance()->isLeftButtonDown() || !isVisible() || getTransition())
    return;
  // The menu stays visible under the quit question, so the visibility test above does not catch
  // this case.
  PGUI::Window *confirm = findWindow("confirmexitwindow");
  if (confirm && (confirm->isVisible() || confirm->getTransition()))
    return;
  PGUI::Window *advert = findWindow("splashad");
  if (!advert)
    return;
  PGUI::Transition *out = makeTransition(FADE_OUT, -1, FADE_SECONDS);
  out->setNext(makeTransition(FADE_IN, -1, FADE_SECONDS));
  out->setNextWindow(advert);
  setTransition(out);
  setAlwaysActive(false);
  if (SplashAdWindow *window = dynamic_cast<SplashAdWindow *>(advert))
    window->buildButtons();
  advert->setAlwaysActive(true);
  // The service leaves its ready state, so each advert is offered once.
  ads->recordShown();
}

// Polled in every update, so a profile changed on another screen shows up without any notice to
// the menu. The name is read only while a profile is active.
void MainMenu::refreshProfileCorner() {
  Profiles *profiles = Profiles::getInstance();
  bool has = profiles->hasActiveProfile();
  m_profileLabel->setVisible(has);
  m_changePlayerButton->setVisible(has);
  if (has)
    m_profileLabel->setText(text("profilewelcome", profiles->getActiveName()));
}

void MainMenu::updateSelf() {
  PGUI::Window::updateSelf();
  if (Manager::exists())
    Manager::getInstance()->requestBackgroundFill();
  offerSplashAdvert();
  refreshProfileCorner();
}
