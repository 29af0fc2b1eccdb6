/*
 * Paints the area behind a level as a flat band and two gradients, or as a plain colour when the
 * level has no sky. draw turns the level's three sky heights into screen rows, takes the matching
 * colours from getSchemeColours and fades them by the opacity. It then fills the screen from those
 * rows, with the background colour below the sky if the level has one.
 */
#include "world/SkyBackdrop.h"

#include "core/Options.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "maths/Colour.h"
#include "world/Level.h"

namespace {

// Top, middle and bottom as 0xRRGGBB.
const unsigned int SCHEMES[SkyBackdrop::NUM_SCHEMES][3] = {
    {0x04509f, 0x549ae2, 0xdde2e6}, {0x1e71a5, 0xdfd3c7, 0xd34821},
    {0x14161f, 0x103553, 0x216a57}, {0x160e00, 0xb40202, 0xff9c00},
    {0xe6ba61, 0xcc9e49, 0x928261}, {0x0c0b09, 0x362312, 0xb37930},
    {0x000000, 0x549ae2, 0xdde2e6}, {0x202020, 0x323445, 0x313860},
    {0x4a5383, 0x707fc8, 0xa5bcdd}};

// Splits the number into bytes and scales each to 0 to 1: 0x04509f gives 4/255, 80/255 and
// 159/255.
Colour fromRgb(unsigned int rgb) {
  return Colour((rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
                1.0f);
}

// Works on its own copy and multiplies the alpha, so a colour that is already translucent gets
// fainter still.
Colour faded(Colour colour, double opacity) {
  colour.a = static_cast<float>(colour.a * opacity);
  return colour;
}

} // namespace

void SkyBackdrop::getSchemeColours(int scheme, Colour &top, Colour &middle, Colour &bottom) {
  // Guards the table index; 0 to 8 are the valid schemes.
  if (scheme < 0 || scheme >= NUM_SCHEMES) {
    top = middle = bottom = Colour(1.0f, 1.0f, 1.0f, 1.0f);
    return;
  }
  top = fromRgb(SCHEMES[scheme][0]);
  middle = fromRgb(SCHEMES[scheme][1]);
  bottom = fromRgb(SCHEMES[scheme][2]);
}

void SkyBackdrop::draw(const Level &level, const ViewTransform &view, double opacity) {
  const Options *options = Options::getInstance();
  const double W = options->getActiveWidth();
  const double H = options->getActiveHeight();
  Shapes *shapes = Shapes::getInstance();
  const double backR = level.getBackgroundR();
  const double backG = level.getBackgroundG();
  const double backB = level.getBackgroundB();

  if (!level.getHasAirSky()) {
    if (level.getHasBackgroundColour())
      shapes->drawFilledRect(nullptr, 0.0, 0.0, W, H, backR, backG, backB, opacity);
    return;
  }

  // The view is applied here, so the quads below get finished screen coordinates and a null view.
  const double top = view.worldToScreenY(level.getAirSkyTopWorldY());
  const double mid = view.worldToScreenY(level.getAirSkyMidWorldY());
  const double bottom = view.worldToScreenY(level.getAirSkyBottomWorldY());
  Colour topColour, midColour, bottomColour;
  getSchemeColours(level.getSkyColourType(), topColour, midColour, bottomColour);
  topColour = faded(topColour, opacity);
  midColour = faded(midColour, opacity);
  bottomColour = faded(bottomColour, opacity);

  // Needed only when the sky ends above the screen's lower edge. It is drawn before the sky so
  // that the last gradient's two extra pixels lie over it.
  if (level.getHasBackgroundColour() && bottom < H)
    shapes->drawFilledQuad(nullptr, 0.0, bottom, W, bottom, W, H + 2.0, 0.0, H + 2.0, backR,
                           backG, backB, opacity);
  // Above the top height the sky stays in its top colour, so this quad has the same colour at all
  // four corners.
  shapes->drawGradientQuad(nullptr, 0.0, 0.0, W, 0.0, W, top, 0.0, top, topColour, topColour,
                           topColour, topColour);
  shapes->drawGradientQuad(nullptr, 0.0, top, W, top, W, mid, 0.0, mid, topColour, topColour,
                           midColour, midColour);
  // Two pixels past the bottom close the seam to the background.
  shapes->drawGradientQuad(nullptr, 0.0, mid, W, mid, W, bottom + 2.0, 0.0, bottom + 2.0,
                           midColour, midColour, bottomColour, bottomColour);
}
