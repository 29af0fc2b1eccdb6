#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GuiArt.h"

// The title screen's and the dialogs' pictures and texts: the atlas cells
// "gui_change" (the change-player button), "gui_star" (the big score star)
// and "gui_star_small" (the star of the star-total bar).
std::vector<ArtCell> drawMenuArt();

// The English texts of the title screen, the quit question and the notify
// dialogs.
const std::vector<std::pair<const char *, const char *>> &menuStrings();

// The title picture, "gui_mainscreentitle.png" and its larger
// "gui_mainscreentitle_high_res.png", a stand-alone picture each, in the
// graphics folder below the base folder; false with the failures added to
// errors.
bool writeMenuTitlePictures(const std::string &baseFolder, std::vector<std::string> &errors);
// The sizes of the two title pictures.
const int MENU_TITLE_WIDTH = 640;
const int MENU_TITLE_HEIGHT = 360;
const int MENU_TITLE_HIGH_RES_WIDTH = 1280;
const int MENU_TITLE_HIGH_RES_HEIGHT = 720;
