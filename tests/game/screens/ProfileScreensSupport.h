#pragma once

// The profile list and its two dialogs in a live manager, in a fresh user
// folder, with the main menu standing in as a spy. Helpers write and read
// the save files with the game's own writers and readers.

#include "game/screens/MenuScreensSupport.h"

#include <sys/stat.h>

#include "core/MidLevelProgress.h"
#include "entity/EatenEntityDefs.h"
#include "screens/DeletePlayerWindow.h"
#include "screens/EnterNameWindow.h"
#include "screens/LoadingDisplay.h"
#include "widgets/TextInput.h"
#include "widgets/ToggleButtonGroup.h"

namespace profiletest {

using namespace menutest;

// The user folder refuses every new file, rename and deletion while it is
// held (the immutable attribute also binds the super-user).
class FrozenFolder {
public:
  explicit FrozenFolder(const std::string &folder) : m_folder(folder) {
    m_frozen = std::system(("chattr +i '" + folder + "' 2>/dev/null").c_str()) == 0;
  }
  ~FrozenFolder() { thaw(); }
  void thaw() {
    if (m_frozen)
      std::system(("chattr -i '" + m_folder + "'").c_str());
    m_frozen = false;
  }
  bool isFrozen() const { return m_frozen; }

private:
  std::string m_folder;
  bool m_frozen = false;
};

class ProfileFixture : public MenuFixture {
protected:
  void SetUp() override {
    // The headless window never has the focus SDL wants for pad presses.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    MenuFixture::SetUp();
    if (HasFatalFailure())
      return;
    userFolder = Paths::getInstance()->getUserFolder();
    EatenEntityDefs::getInstance()->build();
    mainMenu = new SpyScreen("mainmenu");
    list = new ChangePlayerWindow();
    enterName = new EnterNameWindow();
    deletePlayer = new DeletePlayerWindow();
    PGUI::Window *screens[] = {mainMenu, enterName, list, deletePlayer};
    for (PGUI::Window *screen : screens) {
      screen->setVisible(false);
      manager->addWindow(screen);
    }
  }
  void TearDown() override {
    delete deletePlayer;
    delete list;
    delete enterName;
    delete mainMenu;
    LoadingDisplay::deleteInstance();
    // The saves go while their profile is still known, so that none of them
    // makes the profiles anew from this test's folder.
    MidLevelProgress::deleteInstance();
    TotalEntitiesEaten::deleteInstance();
    LevelProgress::deleteInstance();
    Profiles::deleteInstance();
    MenuFixture::TearDown();
    EatenEntityDefs::deleteInstance();
    unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
  }

  // The profile list as the main menu opens it, settled.
  void openList() {
    list->setAlwaysActive(true);
    list->refreshList();
    list->selectActiveProfile();
    list->setVisible(true);
    frames(2);
  }

  // Profiles by name, the first active with its saves loaded.
  void makeProfiles(const std::vector<std::string> &names) {
    Profiles *profiles = Profiles::getInstance();
    for (const std::string &name : names)
      ASSERT_TRUE(profiles->addProfile(name)) << name;
    if (!names.empty())
      profiles->setActiveProfile(names[0]);
    ASSERT_TRUE(profiles->writeXML());
  }

  // A dialog's slide-in or slide-out, run to its end.
  void settle() { waitSeconds(0.4); }

  // The profile list file read back by a fresh reader.
  std::vector<std::string> storedNames(std::string *active = nullptr) {
    Profiles::deleteInstance();
    Profiles *fresh = Profiles::getInstance();
    std::vector<std::string> names = fresh->getNames();
    if (active)
      *active = fresh->getActiveName();
    return names;
  }

  std::string userPath(const std::string &bare) const { return userFolder + bare + ".xml"; }
  static bool exists(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
  }
  static std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void writeFile(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  // A press and release of a virtual gamepad's button, through SDL.
  void padButton(int which) {
    if (pads.empty()) {
      synthetic::attachPad(window, pads);
      frames(2);
    }
    ASSERT_FALSE(pads.empty()) << SDL_GetError();
    // The first press only hands the menus to the pad.
    const int presses = PGUI::ControllerOnMenus::getInstance()->isActive() ? 1 : 2;
    for (int i = 0; i < presses; i++) {
      synthetic::button(pads[0], which, true);
      frames(2);
      synthetic::button(pads[0], which, false);
      frames(i + 1 < presses ? 10 : 2);
    }
  }

  std::string userFolder;
  SpyScreen *mainMenu = nullptr;
  ChangePlayerWindow *list = nullptr;
  EnterNameWindow *enterName = nullptr;
  DeletePlayerWindow *deletePlayer = nullptr;
};

} // namespace profiletest
