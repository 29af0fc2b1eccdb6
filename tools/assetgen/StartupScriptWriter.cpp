/*
 * Holds four Lua scripts as text and writes them to the scripts folder under a given base folder.
 * The table pairs each file name with its text, and the writer walks it in order, adding the
 * campaign, office and paperclip level scripts to the last one on the way. A failure is recorded
 * and printed, and the remaining scripts are still written.
 */
#include "StartupScriptWriter.h"

#include "CampaignScripts.h"

#include "OfficeDemoLevel.h"
#include "Paperclip3Demo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>


namespace fs = std::filesystem;

namespace {

// The LUA delimiter lets the text hold quotes and brackets unescaped; the literal ends at the
// first )LUA followed by a quote.
const char kTips[] = R"LUA(-- Tips shown before a level: what to eat and what to leave alone.

function tips_office()
  clearTipVars()
  setTipTitle("tip_office_title")
  setTipText("tip_office_text")
  tipAddEatEntity("paperclip_base", 1, 1, 1, 1, 1)
  tipAddDontEatEntity("security_guard_base", 1, 1, 1, 1, 1)
  activateTipWindow()
end

-- Shown once a player has gone a long time without a boost.
function tips_boost()
  clearTipVars()
  setTipTitle("tip_boost_title")
  setTipText("tip_boost_text")
  activateTipWindow()
end
)LUA";

const char kComics[] = R"LUA(-- The comics before and after the office levels.

function comic_office_start()
  createComic("office_start", 3)
end

function comic_office_end()
  createComic("office_end", 2)
end

-- The goo's last level ends the game: its comic leads to the credits.
function comic_co_goo1_end()
  createComic("co_goo1_end", 4)
end
)LUA";

const char kLevelMusic[] = R"LUA(-- Level music: the songs a level may play.

function levelmusic_default()
  addAllowedSong("song_a")
  addAllowedSong("song_d")
  setRepeatSameSong(false)
end

function levelmusic_calm()
  addAllowedSong("song_h")
  setRepeatSameSong(true)
end
)LUA";

// The first part of scriptlevels.lua: writeStartupScripts appends more text straight after it, so
// it must end in a newline and leave no function open. The local notePlayScript is visible to the
// appended text too, as one file is one Lua chunk.
const char kScriptLevels[] = R"LUA(-- Level scripts: each runs as a coroutine, one step a frame.

function boostTipLaterInGame()
  if not isTipWindowVisible() then
    tips_boost()
  end
end

function demo_office_multilevelscript()
  setScriptVariable("demoOfficeStarted", true)
end

-- A paperclip made by the script walks across the first room; the level
-- remembers whether it arrived within half a minute.
function demo_office_1_levelscript()
  local clip = createEntity("paperclip_base", -200, 250, 0, 0, 0, 150, 0, 0.5)
  setScriptVariable("demoClip", clip)
  entityGoTo(clip, 200, 250)
  local frames = 0
  while not entContGoToFinished(clip) and frames < 1800 do
    frames = frames + 1
    coroutine.yield()
  end
  setScriptVariable("demoClipArrived", entContGoToFinished(clip))
end

-- The play screen's demo: each script notes its name in the order the
-- scripts start.
local function notePlayScript(name)
  local started = getScriptVariable("playScriptsStarted")
  if started == nil or started == "" then
    setScriptVariable("playScriptsStarted", name)
  else
    setScriptVariable("playScriptsStarted", started .. "," .. name)
  end
end

function pc_ants1_multilevelscript()
  notePlayScript("pc_ants1")
end

function pc_ants1_1_levelscript()
  notePlayScript("pc_ants1_1")
end

function pc_ants1_2_levelscript()
  notePlayScript("pc_ants1_2")
end
)LUA";

void error(std::vector<std::string> &errors, const std::string &text) {
  errors.push_back(text);
  fprintf(stderr, "munch_assetgen: %s\n", text.c_str());
}

// Through a temporary file and a rename, so an interrupted run never leaves
// half a script.
bool writeText(const std::string &path, const std::string &text, std::vector<std::string> &errors) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // The flush brings out write errors held back by buffering, before the rename puts the file in
    // place.
    if (!out || !out.write(text.data(), (std::streamsize)text.size()) || !out.flush()) {
      error(errors, "cannot write " + temp);
      return false;
    }
  }
  std::error_code failed;
  fs::rename(temp, path, failed);
  if (failed) {
    // The message is built before the remove below, which reuses and overwrites the error code.
    error(errors, "cannot replace " + path + ": " + failed.message());
    fs::remove(temp, failed);
    return false;
  }
  return true;
}

} // namespace

const std::vector<StartupScript> &startupScripts() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<StartupScript> scripts = {
      {"tips.lua", kTips},
      {"comics.lua", kComics},
      {"levelmusic.lua", kLevelMusic},
      {"scriptlevels.lua", kScriptLevels},
  };
  return scripts;
}

bool writeStartupScripts(const std::string &baseFolder, std::vector<std::string> &errors) {
  std::string folder = baseFolder;
  // An empty base stays empty and gives a path relative to the working directory; a base of "out"
  // becomes out/assets/editabledirect/scripts/.
  if (!folder.empty() && folder.back() != '/')
    folder += '/';
  folder += "assets/editabledirect/scripts/";
  std::error_code ignored;
  // A failure here is left to surface as a failed open in writeText.
  fs::create_directories(folder, ignored);
  bool ok = true;
  // writeText comes before && ok, so one failed script doesn't stop the others. The name is
  // compared as a std::string because comparing two char pointers would compare addresses.
  for (const StartupScript &script : startupScripts())
    ok = writeText(folder + script.name,
                   std::string(script.text) + (script.name == std::string("scriptlevels.lua") ? CampaignScripts::levelScripts() + OfficeDemo::levelScripts() + std::string(Paperclip3Demo::levelScripts()) : ""),
                   errors) && ok;
  return ok;
}
