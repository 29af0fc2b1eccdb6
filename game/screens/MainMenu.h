#pragma once

#include <string>

#include "containers/DrawOrderWindowCallback.h"
#include "input/Listener.h"
#include "windows/Window.h"

class ImageMap;
class Options;

namespace PGUI {
class DrawOrderWindow;
class FancyWindow;
class GraphicButton;
class Label;
class TextButton;
class Transition;
} // namespace PGUI

// The title screen: the title picture, a column of five large buttons, the
// copyright line and a corner greeting the active player with a button to
// change players. Built hidden at start-up; later screens return to it by
// its name "mainmenu".
class MainMenu : public PGUI::Window, public PGUI::Listener, public PGUI::DrawOrderWindowCallback {
public:
  MainMenu();
  ~MainMenu() override;

  void updateSelf() override;
  void drawAfterChildren() override;
  void onShown() override;
  void onHidden() override;
  void onButtonClicked(PGUI::Window *sender) override;
  // Draws the title picture below every other child.
  void drawWindows() override;

  // The canvas fitted to a display: the design size stretched to the
  // display's aspect ratio.
  static void fitCanvas(int designWidth, int designHeight, int displayWidth, int displayHeight, int &width,
                        int &height);
  // A full-screen window: its own canvas fitted to the display the options
  // give (the design size without them), placed in pixels from the top
  // left, named, inactive until shown and not raised by a click.
  static void fillDisplay(PGUI::Window &window, const std::string &name, const Options *options);

  // Creates and activates the default profile when none is active.
  static void ensureProfile();

  PGUI::TextButton *getSinglePlayerButton() const { return m_singlePlayerButton; }
  PGUI::TextButton *getTwoPlayerButton() const { return m_twoPlayerButton; }
  PGUI::TextButton *getGalleriesButton() const { return m_galleriesButton; }
  PGUI::TextButton *getOptionsButton() const { return m_optionsButton; }
  PGUI::TextButton *getQuitButton() const { return m_quitButton; }
  PGUI::GraphicButton *getChangePlayerButton() const { return m_changePlayerButton; }
  PGUI::Label *getProfileLabel() const { return m_profileLabel; }
  PGUI::Label *getCopyrightLabel() const { return m_copyrightLabel; }
  PGUI::Window *getContent() const { return m_content; }
  PGUI::FancyWindow *getButtonPanel() const { return m_buttonPanel; }
  ImageMap *getTitlePicture() const { return m_titlePicture; }
  bool isLeftForGame() const { return m_leftForGame; }

private:
  void build();
  void loadTitlePicture();
  // Fades the menu out and the named window in after it; the second
  // transition is given. False, with a log line, when no window has the name.
  bool leaveFor(const std::string &target, PGUI::Transition *in);
  void startGame(int players);
  void offerSplashAdvert();
  void refreshProfileCorner();

  PGUI::DrawOrderWindow *m_background = nullptr;
  PGUI::Window *m_content = nullptr;
  PGUI::FancyWindow *m_buttonPanel = nullptr;
  PGUI::TextButton *m_singlePlayerButton = nullptr;
  PGUI::TextButton *m_twoPlayerButton = nullptr;
  PGUI::TextButton *m_galleriesButton = nullptr;
  PGUI::TextButton *m_optionsButton = nullptr;
  PGUI::TextButton *m_quitButton = nullptr;
  PGUI::Label *m_copyrightLabel = nullptr;
  PGUI::Window *m_profileArea = nullptr;
  PGUI::Label *m_profileLabel = nullptr;
  PGUI::GraphicButton *m_changePlayerButton = nullptr;
  ImageMap *m_titlePicture = nullptr;
  bool m_leftForGame = false;
};
