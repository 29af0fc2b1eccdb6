/*
 * Keeps the name and count a script asks for apart from the pictures, which are read only when
 * loadImages runs. A script call reaches set() through luaCreateComic after the name check;
 * loadImages then builds one ImageMap per panel, and getPanel lends them out until the next load
 * or clear.
 */
#include "play/Comic.h"

#include <cctype>

#include <lua.hpp>

#include "atlas/ImageMap.h"
#include "core/Options.h"
#include "core/script/ScriptManager.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/Utilities.h"

Comic::Comic(GameWindow *owner) : m_owner(owner) {}

Comic::~Comic() { clear(); }

void Comic::freePanels() {
  m_panels.clear();
  m_loaded = false;
}

void Comic::clear() {
  m_baseName.clear();
  freePanels();
}

void Comic::loadImages() {
  freePanels();
  // A count the layout has no rows for would only cost memory.
  if (m_panelCount >= MIN_PANELS && m_panelCount <= MAX_PANELS) {
    const Options *options = Options::peekInstance();
    const bool big = options && options->getHighResTextures();
    const std::string folder = Paths::getInstance()->getGraphicsFolder();
    for (int n = 1; n <= m_panelCount; ++n) {
      std::string file = m_baseName + "_" + intToString(n);
      if (big)
        file += "_big";
      std::unique_ptr<ImageMap> panel(new ImageMap(folder, file));
      panel->setUseMipmaps(false);
      panel->load();
      panel->addFullImageCell();
      m_panels.push_back(std::move(panel));
    }
  }
  // Set even when the count was out of range, so loaded can mean zero panels.
  m_loaded = true;
}

ImageMap *Comic::getPanel(int index) const {
  return index >= 0 && index < (int)m_panels.size() ? m_panels[index].get() : nullptr;
}

// The empty name passes too; set() with it leaves isSet() false.
bool Comic::isBareName(const std::string &name) {
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_')
      return false;
  return true;
}

int Comic::luaCreateComic(void *object, lua_State *state) {
  Comic *comic = static_cast<Comic *>(object);
  const std::string name = ScriptManager::textArgument(state, 1);
  // The name becomes part of file paths: no folders, no dots.
  if (!isBareName(name)) {
    DebugLog::getInstance()->write("createComic: not a comic name: " + name);
    return 0;
  }
  // A missing or non-numeric count reads as 0, which loads no panels.
  if (comic)
    comic->set(name, roundToInt(lua_tonumber(state, 2)));
  return 0;
}
