/*
 * Runs the gallery's world list and its paged tile window over kinds invented for each test. Kinds
 * are added world by world, then finishKinds() writes their texts into the string table, builds
 * the definitions, activates a profile and creates the two windows, so it must come after
 * addKinds() and before anything is opened. Eaten counts go into the shared totals and reach the
 * screens through a snapshot taken before opening. The tests then click, press keys or step the
 * tiles and read back labels, order, focus and pixels.
 */
#include "game/screens/MenuScreensSupport.h"
#include "game/screens/DrawnPixels.h"

#include <algorithm>
#include <cmath>

#include "atlas/ImageMap.h"
#include "atlas/NamedCell.h"
#include "containers/FancyWindow.h"
#include "core/EatenCountTable.h"
#include "core/MidLevelProgress.h"
#include "core/WorldNames.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "maths/Colour.h"
#include "core/EatenEntry.h"
#include "screens/GalleryItem.h"
#include "screens/GalleryWindow.h"
#include "screens/SubWindow.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"

using namespace menutest;

namespace {

// The gallery screens in a live manager over kinds made for the test, with
// the main menu as a spy.
class GalleryScreensTest : public MenuFixture {
protected:
  void SetUp() override {
    // Lets SDL pass on pad events while the test window lacks the focus. It is set before the base
    // set-up so that it is in the environment when SDL starts.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    MenuFixture::SetUp();
    // A fatal failure in the base returns only from the base, so the manager may not exist yet.
    if (HasFatalFailure())
      return;
    mainMenu = new SpyScreen("mainmenu");
    manager->addWindow(mainMenu);
  }
  // The windows go before the base takes the manager down. Select and gallery are still null if
  // finishKinds() was not reached, which delete accepts, and they are reset because one test calls
  // this by hand and the framework calls it again at the end.
  void TearDown() override {
    delete select;
    delete gallery;
    delete mainMenu;
    select = nullptr;
    gallery = nullptr;
    MidLevelProgress::deleteInstance();
    TotalEntitiesEaten::deleteInstance();
    LevelProgress::deleteInstance();
    Profiles::deleteInstance();
    MenuFixture::TearDown();
    EatenEntityDefs::deleteInstance();
    kinds.clear();
    unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
  }

  // Kinds of a world: kind names "w<world>_<i>" in order, display names from
  // the texts given (the string table is rewritten with them).
  void addKinds(int world, const std::vector<std::string> &displayNames) {
    EatenEntityDefs *defs = EatenEntityDefs::getInstance();
    // addBase() takes no world, so the current one has to be set first. For world 2 the second
    // name gets the text key "kindname_2_1" and the kind name "w2_001"; the zero padding keeps the
    // names in number order when sorted as text.
    defs->setCurrentWorld(world);
    for (size_t i = 0; i < displayNames.size(); i++) {
      const std::string key = "kindname_" + std::to_string(world) + "_" + std::to_string(i);
      texts.emplace_back(key, displayNames[i]);
      boost::shared_ptr<ElementEntity> kind(new ElementEntity());
      kinds.push_back(kind);
      char name[32];
      snprintf(name, sizeof name, "w%d_%03d", world, (int)i);
      defs->addBase(name, kind);
    }
  }
  // Counting from 100 gives each number three digits, so sorting by text equals sorting by number.
  // From 0, "Kind 10" would come before "Kind 2".
  static std::vector<std::string> numbered(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; i++)
      names.push_back("Kind " + std::to_string(100 + i));
    return names;
  }

  // The kinds are registered, the texts known and the player's totals loaded.
  void finishKinds() {
    std::string sheet = "<Workbook><ss:Worksheet ss:Name=\"english\"><Table>";
    for (const auto &text : texts)
      sheet += row(text.first, text.second);
    std::ifstream in(Paths::getInstance()->getStringsFolder() + "english_strings.xml");
    std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The new rows are put straight after the first table tag, whose length is the 7 used here,
    // and the existing texts stay behind them. If the file could not be read, the tag is not found
    // and the helper stops before creating the windows.
    const size_t table = old.find("<Table>");
    ASSERT_NE(table, std::string::npos);
    old.replace(table, 7, "<Table>" + sheet.substr(sheet.find("<Table>") + 7));
    std::ofstream(Paths::getInstance()->getStringsFolder() + "english_strings.xml", std::ios::trunc) << old;
    // Dropping the table makes its next use read the rewritten file.
    StringTable::deleteInstance();
    for (size_t i = 0; i < kinds.size(); i++)
      kinds[i]->setDisplayNameKey(texts[i].first);
    EatenEntityDefs::getInstance()->build();
    Profiles *profiles = Profiles::getInstance();
    ASSERT_TRUE(profiles->addProfile("Anna"));
    profiles->setActiveProfile("Anna");
    // Both windows start hidden and are handed to the manager, yet the fixture deletes them itself
    // in TearDown().
    select = new GallerySelectWindow();
    gallery = new GalleryWindow();
    select->setVisible(false);
    gallery->setVisible(false);
    manager->addWindow(select);
    manager->addWindow(gallery);
  }

  // The index is a position in the fixture's own list, running on across worlds in the order they
  // were added; the kind's index in the totals is looked up from it. After one kind in world 0 and
  // two in world 2, index 1 is the first kind of world 2.
  void eat(int kindIndex, int count) {
    TotalEntitiesEaten::getInstance()->addEaten(kinds[kindIndex]->getEatenKindIndex(), count);
  }

  // As the main menu opens it.
  void openSelect() {
    // Taken before the buttons are refreshed, so that meals since the last opening are counted.
    TotalEntitiesEaten::getInstance()->snapshot();
    select->refreshWorldButtons();
    select->setAlwaysActive(true);
    select->setVisible(true);
    frames(2);
  }

  // As a world button opens it.
  void openGallery(int world) {
    // buildPages() takes no world and works from the one set here. No snapshot is taken, so a test
    // that eats first has to take its own.
    gallery->setWorld(world);
    gallery->buildPages();
    gallery->setAlwaysActive(true);
    gallery->setVisible(true);
    frames(2);
  }

  std::vector<std::string> tileNames(int page) {
    std::vector<std::string> names;
    for (GalleryItem *item : gallery->getPage(page)->getItems())
      names.push_back(item->getEntry()->entity->getDisplayName());
    return names;
  }

  SpyScreen *mainMenu = nullptr;
  GallerySelectWindow *select = nullptr;
  GalleryWindow *gallery = nullptr;
  std::vector<std::pair<std::string, std::string>> texts;
  std::vector<boost::shared_ptr<ElementEntity>> kinds;
};

TEST_F(GalleryScreensTest, WorldsOfWhichNothingWasEatenShowQuestionMarks) {
  addKinds(0, {"Clip"});
  addKinds(2, {"Fork", "Spoon"});
  finishKinds();
  openSelect();
  // Worlds 0 and 2 have kinds and the others none, but with nothing eaten they all look the same.
  for (int world = 0; world < 7; world++) {
    SCOPED_TRACE(world);
    EXPECT_EQ(select->getWorldButton(world)->getText(), "???");
    EXPECT_EQ(select->getWorldButton(world)->getVisualState(), 3);
  }
  EXPECT_EQ(select->getEatenLabel()->getText(), "You have eaten 0 things");
  click(select->getWorldButton(2));
  EXPECT_FALSE(gallery->isAlwaysActive()) << "a disabled world sends no click";

  // Both kinds belong to world 2, so 1000 + 234 shows up as "1,234" in the overall label and the
  // world's own, while world 0 stays unknown.
  eat(1, 1000);
  eat(2, 234);
  select->setAlwaysActive(false);
  openSelect();
  EXPECT_EQ(select->getWorldButton(2)->getText(), worldDisplayName(2));
  EXPECT_NE(select->getWorldButton(2)->getVisualState(), 3);
  EXPECT_EQ(select->getWorldButton(0)->getText(), "???");
  EXPECT_EQ(select->getEatenLabel()->getText(), "You have eaten 1,234 things");

  // By mouse into the world's gallery, its title and count.
  click(select->getWorldButton(2));
  // The gallery takes over at once; which window is visible is settled only when the transition
  // has run, hence the wait before those checks.
  EXPECT_TRUE(gallery->isAlwaysActive());
  EXPECT_EQ(gallery->getWorld(), 2);
  std::string title = worldDisplayName(2);
  std::transform(title.begin(), title.end(), title.begin(), ::toupper);
  EXPECT_EQ(gallery->getFrame()->getTitle(), title) << "the frame writes its title in capitals";
  EXPECT_EQ(gallery->getEatenLabel()->getText(), "Eaten in this world: 1,234");
  ASSERT_NE(select->getTransition(), nullptr);
  EXPECT_EQ(select->getTransition()->getType(), 5);
  waitSeconds(0.6);
  EXPECT_TRUE(gallery->isVisible());
  EXPECT_FALSE(select->isVisible());

  // The pad's back button leaves the gallery, Escape the select window.
  synthetic::attachPad(window, pads);
  ASSERT_FALSE(pads.empty());
  frames(2);
  for (int press = 0; press < 2; press++) {
    synthetic::button(pads[0], SDL_CONTROLLER_BUTTON_B, true);
    frames(2);
    synthetic::button(pads[0], SDL_CONTROLLER_BUTTON_B, false);
    frames(10);
  }
  EXPECT_TRUE(select->isAlwaysActive());
  waitSeconds(0.6);
  EXPECT_FALSE(gallery->isVisible());
  tapKey(SDL_SCANCODE_ESCAPE);
  // The count is one in total, so neither press of the pad's button may have gone on through the
  // select window to the main menu.
  EXPECT_EQ(mainMenu->madeAlwaysActive, 1);
  EXPECT_FALSE(select->isAlwaysActive());
}

TEST_F(GalleryScreensTest, EighteenKindsToAPage) {
  struct Case {
    int kinds;
    int pages;
    bool arrows;
  };
  // 18 fills a page exactly and must not open an empty second one; 19 spills a single tile over.
  // With 0 kinds there is no page at all.
  for (Case c : {Case{0, 0, false}, Case{18, 1, false}, Case{19, 2, true}}) {
    SCOPED_TRACE(c.kinds);
    addKinds(3, numbered(c.kinds));
    addKinds(4, numbered(5)); // another world's kinds stay out
    finishKinds();
    openGallery(3);
    ASSERT_EQ(gallery->getPageCount(), c.pages);
    EXPECT_EQ(gallery->getPreviousButton()->getVisualState() == 3, !c.arrows);
    EXPECT_EQ(gallery->getNextButton()->getVisualState() == 3, !c.arrows);
    if (c.pages) {
      EXPECT_EQ(gallery->getPage(0)->getItems().size(), 18u);
      EXPECT_TRUE(gallery->getPage(0)->isVisible());
      EXPECT_EQ(gallery->getPage(0)->getItems()[0]->getFocusPriority(), 10);
      // Six tiles make a row, so index 6 starts the second: x is back at 6 and y is one step of
      // 140 further down, at 146.
      GalleryItem *seventh = gallery->getPage(0)->getItems()[6];
      EXPECT_EQ(seventh->getPixelOffsetX(), 6);
      EXPECT_EQ(seventh->getPixelOffsetY(), 6 + 140);
      EXPECT_EQ(seventh->getPixelWidth(), 130);
    }
    if (c.pages == 2) {
      EXPECT_EQ(gallery->getPage(1)->getItems().size(), 1u);
      EXPECT_FALSE(gallery->getPage(1)->isVisible());
    }
    gallery->onActivated();
    // The label counts from 1 even without pages, so the empty case reads "1/0".
    EXPECT_EQ(gallery->getPageLabel()->getText(), "1/" + std::to_string(c.pages));
    // Each case needs fresh singletons and windows. The last SetUp() leaves a complete fixture for
    // the framework's own TearDown().
    TearDown();
    SetUp();
  }
}

TEST_F(GalleryScreensTest, ArrowsWrapAndAClickDuringATurnIsIgnored) {
  addKinds(1, numbered(40));
  finishKinds();
  openGallery(1);
  // 40 kinds make pages of 18, 18 and 4.
  ASSERT_EQ(gallery->getPageCount(), 3);
  click(gallery->getPreviousButton());
  EXPECT_EQ(gallery->getCurrentPage(), 2) << "back from the first is the last";
  EXPECT_TRUE(gallery->isTurningPage());
  // Were this click obeyed, the page would go on from 2 to 1.
  click(gallery->getPreviousButton());
  EXPECT_EQ(gallery->getCurrentPage(), 2) << "the second click fell during the turn";
  waitSeconds(0.8);
  EXPECT_FALSE(gallery->isTurningPage());
  EXPECT_TRUE(gallery->getPage(2)->isVisible());
  EXPECT_FALSE(gallery->getPage(0)->isVisible());
  EXPECT_EQ(gallery->getPageLabel()->getText(), "3/3");
  click(gallery->getNextButton());
  EXPECT_EQ(gallery->getCurrentPage(), 0) << "forward from the last is the first";
  waitSeconds(0.8);
  EXPECT_EQ(gallery->getPageLabel()->getText(), "1/3");
}

TEST_F(GalleryScreensTest, TilesStandInTheOrderOfTheirDisplayNames) {
  // Kind names run the other way.
  addKinds(5, {"zebra", "Beta", "alpha", "Alphabet", "Alpha"});
  finishKinds();
  openGallery(5);
  ASSERT_EQ(gallery->getPageCount(), 1);
  // Comparison is by character code: capitals come before small letters, so "Beta" precedes
  // "alpha", and a name precedes a longer one that begins with it.
  EXPECT_EQ(tileNames(0), (std::vector<std::string>{"Alpha", "Alphabet", "Beta", "alpha", "zebra"}));
}

// A strict ordering: kinds without a definition come last by kind index,
// whichever way they are compared.
TEST_F(GalleryScreensTest, EntriesWithoutADefinitionSortLast) {
  addKinds(0, {"Beta", "Alpha"});
  finishKinds();
  EatenEntry alpha, beta, lost7, lost3;
  // Index order is the reverse of name order here, so a sort by index alone would put Beta first
  // and fail. Only 0 and 1 have definitions; 3 and 7 have none.
  beta.kindIndex = 0;
  alpha.kindIndex = 1;
  lost7.kindIndex = 7;
  lost3.kindIndex = 3;
  std::vector<EatenEntry *> entries = {&lost7, &beta, &lost3, &alpha};
  // std::sort needs a strict ordering, or its behaviour is undefined. No entry may come before
  // itself, and of two different entries exactly one comes first.
  for (EatenEntry *a : entries) {
    EXPECT_FALSE(compareGalleryEntries(a, a));
    for (EatenEntry *b : entries)
      if (a != b) {
        EXPECT_NE(compareGalleryEntries(a, b), compareGalleryEntries(b, a)) << a->kindIndex << " " << b->kindIndex;
      }
  }
  std::sort(entries.begin(), entries.end(), compareGalleryEntries);
  EXPECT_EQ(entries, (std::vector<EatenEntry *>{&alpha, &beta, &lost3, &lost7}));
}

TEST_F(GalleryScreensTest, AHighlightedTileRocksAndComesBackToRest) {
  addKinds(0, {"Clip"});
  finishKinds();
  eat(0, 1);
  TotalEntitiesEaten::getInstance()->snapshot();
  openGallery(0);
  GalleryItem *tile = gallery->getPage(0)->getItems()[0];
  // Both start outside the range of angles, so the first step replaces them.
  double lowest = 360.0, highest = -1.0;
  bool crossedZero = false;
  double previous = tile->getAngle();
  // 300 steps of 0.016 s are 4.8 s of rocking.
  for (int i = 0; i < 300; i++) {
    tile->stepWobble(true, 0.016);
    const double a = tile->getAngle();
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
    // Angles are kept from 0 up to 360, so a small swing past upright shows as a big jump: from 2
    // to 358 is 356.
    if (std::fabs(a - previous) > 180.0)
      crossedZero = true;
    previous = a;
  }
  EXPECT_GE(lowest, 0.0);
  EXPECT_LT(highest, 360.0);
  EXPECT_TRUE(crossedZero) << "it rocks both sides of upright";
  int steps = 0;
  // The tile has to reach exactly 0, not merely come near it. The bound of 200 ends the loop if it
  // never does, and the check below wants rest within 100 steps, or 1.6 s.
  while (tile->getAngle() != 0.0 && steps < 200) {
    tile->stepWobble(false, 0.016);
    EXPECT_GE(tile->getAngle(), 0.0);
    EXPECT_LT(tile->getAngle(), 360.0);
    steps++;
  }
  EXPECT_EQ(tile->getAngle(), 0.0);
  EXPECT_LT(steps, 100);

  // The mouse over the tile highlights it; the text fades in over 0.1 s.
  int x = 0, y = 0;
  centreOf(tile, x, y);
  manager->getRoot()->onMouseMove(x, y, 0, true);
  // Three frames must fall short of the fade's 0.1 s and nine must pass it, at which point the
  // value stops at exactly 1.
  frames(3);
  EXPECT_TRUE(tile->isHighlighted());
  EXPECT_GT(tile->getHighlight(), 0.0);
  EXPECT_LT(tile->getHighlight(), 1.0);
  frames(6);
  EXPECT_EQ(tile->getHighlight(), 1.0);
}

// Rebuilding the pages deletes the tile the gamepad focuses; the navigation
// must forget it.
TEST_F(GalleryScreensTest, PagesRebuiltUnderTheGamepadFocus) {
  addKinds(2, numbered(20));
  finishKinds();
  openGallery(2);
  tapKey(SDL_SCANCODE_DOWN);
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  GalleryItem *first = gallery->getPage(0)->getItems()[0];
  ASSERT_EQ(nav->getFocused(), first) << "the focus starts on the first tile";
  // The first key press only gave the focus to a tile; this one moves it.
  tapKey(SDL_SCANCODE_RIGHT);
  GalleryItem *second = gallery->getPage(0)->getItems()[1];
  ASSERT_EQ(nav->getFocused(), second);
  frames(10);
  EXPECT_TRUE(second->isHighlighted());
  // From here on the old tile is gone, and its pointer may be compared but not followed.
  gallery->buildPages();
  EXPECT_NE(nav->getFocused(), second);
  // The history counts too, since going back through it would reach the deleted tile.
  for (PGUI::Window *w : nav->getHistory())
    EXPECT_NE(w, (PGUI::Window *)second);
  // A further key press shows that the navigation still finds a tile among the new pages.
  tapKey(SDL_SCANCODE_RIGHT);
  frames(3);
  EXPECT_NE(nav->getFocused(), nullptr);
}

TEST_F(GalleryScreensTest, TheToolkitAtlasStaysLoaded) {
  addKinds(2, numbered(3));
  finishKinds();
  NamedCell *back = ImageMaps::getInstance()->getNamedCell("gui_goback");
  ASSERT_NE(back, nullptr);
  openGallery(2);
  // Built a second time so that replacing the old pages is covered as well. The cell fetched
  // earlier is kept across both builds, and its atlas must still be loaded afterwards.
  gallery->buildPages();
  EXPECT_TRUE(back->map->isLoaded());
  NamedCell *mark = ImageMaps::getInstance()->getNamedCell("gui_question_mark");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->map->isLoaded());
  for (const char *name : {"gui_gallery_left", "gui_gallery_right"})
    EXPECT_NE(ImageMaps::getInstance()->getNamedCell(name), nullptr) << name;
}

class GalleryPictureTest : public drawn::AtGameDisplay<GalleryScreensTest> {};

// A never-eaten kind's question mark takes the kind's colour, yet even a
// dark kind's mark stands out from the dark tile it is drawn on.
TEST_F(GalleryPictureTest, EveryQuestionMarkStandsOutFromItsTile) {
  const struct {
    const char *name;
    Colour colour;
  } cases[] = {{"white", Colour(1.0f, 1.0f, 1.0f, 1.0f)},
               {"dark grey", Colour(0.25f, 0.25f, 0.25f, 1.0f)},
               {"near black", Colour(0.04f, 0.04f, 0.05f, 1.0f)},
               {"dark blue", Colour(0.08f, 0.16f, 0.32f, 1.0f)},
               {"dark red", Colour(0.35f, 0.02f, 0.02f, 1.0f)}};
  std::vector<std::string> names;
  for (const auto &c : cases)
    names.push_back(c.name);
  addKinds(2, names);
  // With a single world added, the list of kinds runs parallel to the cases. No kind is eaten, so
  // each tile shows its question mark.
  for (size_t i = 0; i < names.size(); ++i)
    kinds[i]->setColour(cases[i].colour);
  finishKinds();
  openGallery(2);
  drawn::keepPicture(window, "gallery_question_marks");
  // The tiles come in name order, from "dark blue" to "white", not in the order of the cases, so
  // the trace takes its name from the tile.
  for (GalleryItem *item : gallery->getPage(0)->getItems()) {
    SCOPED_TRACE(item->getEntry()->entity->getDisplayName());
    // The helper gets a way to show and hide this one tile and the box to look at, so each mark is
    // measured by itself.
    const int contrast =
        drawn::inkContrast(window, [&](bool shown) { item->setVisible(shown); }, drawn::screenBox(item));
    EXPECT_GE(contrast, 70) << "the question mark hardly stands out from its tile";
  }
}

} // namespace
