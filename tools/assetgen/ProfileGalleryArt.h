#pragma once

#include <utility>
#include <vector>

#include "GuiArt.h"

// The galleries' pictures: the page arrows "gui_gallery_left" and
// "gui_gallery_right", and "gui_question_mark", white so that a tint gives
// it the colour of a kind not yet eaten.
std::vector<ArtCell> drawProfileGalleryArt();

// The English texts of the pause menu, the profile screens and the
// galleries.
const std::vector<std::pair<const char *, const char *>> &profileGalleryStrings();
