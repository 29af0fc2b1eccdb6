#pragma once

#include <string>
#include <vector>

#include "GuiArt.h"

// The paperclip ball's pictures: the ball, its eyeball, pupil and two
// blink lids ("paperclip_ball_..."), and the single paperclip the ball is
// built of ("paperclip"), each as mip levels "<name>_dip<level>". The
// ball's pictures share one raw scale (the ball is 4000 raw pixels wide),
// so the eyes and lids drawn at the ball's level sit on it; the pictures
// are white or light so the game's tints colour them.
std::vector<ArtCell> drawPaperclipBallArt();
// The base names of the mip sets, ball pictures first, "paperclip" last.
std::vector<std::string> paperclipBallPictureNames();
