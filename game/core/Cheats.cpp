/*
 * Turns key events into developer switches and typed code words into mode changes. Characters pass
 * through a sliding window of eight, which is searched after each one; Tab with a digit acts only
 * while developer mode is on.
 */
#include "core/Cheats.h"

#include "input/Input.h"
#include "input/InputEvent.h"
#include "shell/Manager.h"
#include "core/LevelDefinitions.h"
#include "core/LevelLocksListener.h"

Cheats *Cheats::s_instance = nullptr;

namespace {

const int KEY_TAB = 23;
const int KEY_2 = 53;
const int KEY_3 = 54;
const int KEY_4 = 55;
const int KEY_6 = 57;
const int KEY_7 = 58;
const int KEY_9 = 60;
const int KEY_GRAVE = 101;

} // namespace

Cheats *Cheats::getInstance() {
  if (!s_instance)
    s_instance = new Cheats();
  return s_instance;
}

void Cheats::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

Cheats::Cheats() : typedKeys(8, ' '), typedKeysReset(8, ' ') {}

void Cheats::onKey(const PGUI::InputEvent &event) {
  // Tab is polled because the event names only the key that has just gone down.
  bool tabHeld = PGUI::Input::getInstance()->isKeyDown(KEY_TAB);
  if (developerMode && event.kind == PGUI::InputEvent::KEY_DOWN) {
    if (tabHeld) {
      switch (event.key) {
      case KEY_2:
        debugDraw = !debugDraw;
        break;
      case KEY_3:
        debugDrawPaths = !debugDrawPaths;
        break;
      case KEY_4:
        debugDrawQuadTrees = !debugDrawQuadTrees;
        break;
      case KEY_6:
        // Steps through 0 to 8 and wraps back to 0, which is off.
        screenPreview = (screenPreview + 1) % 9;
        break;
      case KEY_7:
        debugDrawSnow = !debugDrawSnow;
        break;
      case KEY_9:
        debugDrawWater = !debugDrawWater;
        break;
      default:
        break;
      }
    }
    if (event.key == KEY_GRAVE) {
      if (Manager::exists()) {
        Manager *manager = Manager::getInstance();
        manager->setConsoleVisible(!manager->isConsoleVisible());
      }
      typedKeys = typedKeysReset;
    }
  }
  if (event.kind == PGUI::InputEvent::CHARACTER && event.character >= 48 && event.character <= 122) {
    // Dropping the oldest character keeps the length at eight, enough for the seven-letter and
    // six-letter words. The range 48 to 122 is '0' to 'z', so a space does not enter the window.
    typedKeys = typedKeys.substr(1) + (char)event.character;
    if (typedKeys.find(developerCode()) != std::string::npos) {
      developerMode = !developerMode;
      // Without the reset, the word would still be in the window after the next character and
      // would switch the mode straight back.
      typedKeys = typedKeysReset;
    }
    if (typedKeys.find(levelWord()) != std::string::npos) {
      unlockAllLevels();
      typedKeys = typedKeysReset;
    }
  }
}

void Cheats::unlockAllLevels() {
  allLevelsUnlocked = true;
  // The flag is set first, so the states are recomputed with it already on.
  LevelDefinitions::getInstance()->refreshLevelStates();
  if (LevelLocksListener *listener = LevelLocksListener::get())
    listener->levelLocksOpened();
}

bool Cheats::noDebugFlagSet() const { return !resultBlock1 && !resultBlock2 && !resultBlock3 && !resultBlock4; }
