/*
 * Draws the water in passes that the caller layers with the rest of the scene: sky, back of the
 * surface, body tint, depth gradient, particles and front effects. The passes share one surface
 * offset o, taken from the view, which spreads the surface into bands above or below the still
 * line. Bands, foam and body pick the visible spring columns, turn them into pairs of screen
 * vertices in the shared column list and draw that list at once, before the next building block
 * refills it. The gradients work straight in screen pixels, and the tiled strips keep world
 * positions and leave the transform to the draw call.
 */
#include "entity/water/WaterArea.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KVertexList.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "maths/Colour.h"
#include "entity/PlayServices.h"
#include "world/ViewParams.h"

namespace {

// The constructor stores the same 20 in m_columnSpacing. Change both together, or the drawn
// columns part from the stored spacing.
const double kColumn = 20.0;
// How far the ends of the strips reach out while a transition scales the view.
const double kTransitionMargin = 2000.0;

// One column's pair of strip vertices: top and bottom on screen, in one
// colour with their own alphas, on one texture column.
void setColumnPair(KVertexList *list, int i, const Point2D &top, const Point2D &bottom, float r, float g, float b,
                   float upperAlpha, float lowerAlpha, KGraphicSDL *graphic, float u, float upperV, float lowerV) {
  // Column i owns vertices 2i (top) and 2i + 1 (bottom), which is why the callers resize the list
  // to twice their column count.
  list->setPosition(2 * i, (float)top.x, (float)top.y);
  list->setPosition(2 * i + 1, (float)bottom.x, (float)bottom.y);
  list->setColor(2 * i, r, g, b, upperAlpha);
  list->setColor(2 * i + 1, r, g, b, lowerAlpha);
  list->setTexCoord(2 * i, graphic, u, upperV);
  list->setTexCoord(2 * i + 1, graphic, u, lowerV);
}

// Colours are packed as red, green, blue, alpha from the high byte down. The three sky colours run
// from the top of the sky to the surface, the next three from the surface downwards; the floats
// tint the untinted body.
struct Scheme {
  uint32_t skyHigh, skyMiddle, skyLow, shallow, middle, deep;
  float bodyR, bodyG, bodyB;
};

// The table is indexed directly by style, so the range check has to follow its length: eleven
// entries, 0 to 10. Any other style gets plain white with a blue body.
const Scheme &schemeFor(int style) {
  static const Scheme kOcean = {0x005083FF, 0x006CADFF, 0xB5D5E8FF, 0x6ABDD5FF, 0x0070BAFF,
                                0x043465FF, 0.0f,       0.1f,       0.9f};
  static const Scheme kSchemes[] = {
      kOcean,
      {0x04509FFF, 0x549AE2FF, 0xDDE2E6FF, 0x6D86C9FF, 0x35579AFF, 0x052B5FFF, 0.0f, 0.3f, 0.7f},
      {0x00315AFF, 0x016EC9FF, 0xA4C1D1FF, 0x75C1F1FF, 0x068BDFFF, 0x0440B8FF, 0.0f, 0.0f, 1.0f},
      {0x00315AFF, 0x016EC9FF, 0xA4C1D1FF, 0x7E9AC0FF, 0x546D9DFF, 0x304C71FF, 1.0f, 1.0f, 1.0f},
      {0x00315AFF, 0x016EC9FF, 0xA4C1D1FF, 0x8FA4B0FF, 0x7382A1FF, 0x5B6C83FF, 1.0f, 1.0f, 1.0f},
      {0x707EC6FF, 0x9CB1D8FF, 0x9EB3D3FF, 0x6D86C9FF, 0x35579AFF, 0x052B5FFF, 0.0f, 0.3f, 0.7f},
      kOcean,
      {0x4D578AFF, 0x889ACDFF, 0xA4BADBFF, 0x6D86C9FF, 0x35579AFF, 0x052B5FFF, 0.0f, 0.3f, 0.7f},
      {0x46577DFF, 0x6774B9FF, 0x6F7EC6FF, 0x6D86C9FF, 0x35579AFF, 0x052B5FFF, 0.0f, 0.3f, 0.7f},
      {0x2F3455FF, 0x444C78FF, 0x485182FF, 0x6D86C9FF, 0x35579AFF, 0x052B5FFF, 0.0f, 0.3f, 0.7f},
      kOcean,
  };
  static const Scheme kOther = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                0xFFFFFFFF, 0.0f,       0.0f,       1.0f};
  if (style < 0 || style > 10)
    return kOther;
  return kSchemes[style];
}

// 0x005083FF gives red 0, green 80 / 255 = 0.31, blue 131 / 255 = 0.51 and alpha 1 times the
// factor.
Colour packed(uint32_t rgba, float alphaFactor) {
  return Colour(((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f,
                ((rgba >> 8) & 0xFF) / 255.0f, (rgba & 0xFF) / 255.0f * alphaFactor);
}

void displaySize(double &width, double &height) {
  width = Options::getDesignWidth();
  height = Options::getDesignHeight();
  if (const Options *options = Options::peekInstance()) {
    if (options->getActiveWidth() > 0 && options->getActiveHeight() > 0) {
      width = options->getActiveWidth();
      height = options->getActiveHeight();
    }
  }
}

// The point is taken at x 0, so the result stands for the whole horizontal line only while the
// view does not rotate or skew.
double screenY(const Matrix &m, double worldY) {
  return m.transformPoint(Point2D(0.0, worldY)).y;
}

// A screen-wide band from y1 down to y2, top colour to bottom colour; one
// stretched picture per band.
void screenGradient(double width, double y1, double y2, const Colour &top, const Colour &bottom) {
  // Written as a negation so that a NaN edge is refused along with an empty or inverted band.
  if (!(y2 > y1))
    return;
  Shapes::getInstance()->drawGradientQuad(nullptr, 0.0, y1, width, y1, width, y2, 0.0, y2, top,
                                          top, bottom, bottom);
}

void screenFill(double width, double y1, double y2, const Colour &colour) {
  if (!(y2 > y1))
    return;
  Shapes::getInstance()->drawGradientQuad(nullptr, 0.0, y1, width, y1, width, y2, 0.0, y2, colour,
                                          colour, colour, colour);
}

// The list's positions go through m here. Callers that have already transformed their vertices to
// the screen pass a plain Matrix(), since the view's matrix would apply the view twice.
void drawList(ImageMap *picture, KVertexList *list, const Matrix &m) {
  KGraphicSDL *graphic = picture ? picture->getGraphic() : nullptr;
  if (!graphic || !list || picture->getSkipDrawing())
    return;
  graphic->drawVertexList(list, (float)m.a, (float)m.b, (float)m.tx, (float)m.c, (float)m.d,
                          (float)m.ty);
}

} // namespace

// Repeats the constructor's creation for lists that are still null, with the same sizes. The tile
// list gets no size because drawTiledStrip sets it for each strip.
void WaterArea::ensureVertexLists() {
  if (!m_stripList && (m_stripList = createKVertexList()))
    m_stripList->resize(4);
  if (!m_edgeList && (m_edgeList = createKVertexList()))
    m_edgeList->resize(8);
  if (!m_columnList && (m_columnList = createKVertexList()))
    m_columnList->resize(std::max(2, 2 * getSpringCount()));
  if (!m_tileList)
    m_tileList = createKVertexList();
}

WaterArea::ColumnRun WaterArea::columnRun(const ViewTransform &view) const {
  const int n = getSpringCount();
  // Rounds to the nearest column, then widens. With the window starting at 0 and a view from 105
  // to 505, a0 is 5 - 3 = 2 and a1 is 25 + 3 = 28, an exclusive end, so 26 columns are drawn.
  int a0 = (int)std::floor((view.getLeft() - m_windowStart) / kColumn + 0.5) - 3;
  int a1 = (int)std::floor((view.getRight() - m_windowStart) / kColumn + 0.5) + 3;
  // Clamping both ends to 0..n keeps getColumn in range; a view wholly beside the window ends with
  // a count of 0.
  a0 = std::max(0, std::min(n, a0));
  a1 = std::max(0, std::min(n, a1));
  ColumnRun run;
  run.first = a0;
  run.count = std::max(0, a1 - a0);
  return run;
}

double WaterArea::drawnColumnX(const ColumnRun &run, int runIndex,
                               const ViewParams &params) const {
  double x = m_windowStart + kColumn * (run.first + runIndex);
  // Only the position is moved. The callers work out the texture u from the unmoved column, so the
  // picture stretches over the added 2000 units. Soft-edged water keeps its ends, which fade out
  // at their true place.
  if (params.active && !params.reverse && !m_softEdges) {
    // Both ends reach past the screen edges while the view is scaled.
    if (runIndex == 0)
      x -= kTransitionMargin;
    else if (runIndex == run.count - 1)
      x += kTransitionMargin;
  }
  return x;
}

// Takes a column of the window, not an index into the run, so a run that starts further in has no
// faded first column.
bool WaterArea::isSoftEdgeColumn(int column) const {
  return m_softEdges && (column == 0 || column == getSpringCount() - 1);
}

void WaterArea::drawSkyPass(const ViewTransform &view, float c, const ViewParams &params) {
  if (!m_skyGradient)
    return;
  if (m_skyGradientDelayed && m_gameWindow && m_gameWindow->getSubLevelTime() < 3.0)
    return;
  const Matrix m = view.getMatrix();
  const double o = getSurfaceOffset(m, params).offset;
  const double lineScreen = screenY(m, getSurfaceLineY(o));
  const double k = m.getScale();
  // From here on u is the lower end of the sky and g its height, both in pixels. With u 400 and g
  // 200 the flat colour ends at 200, the first gradient at 360 and the second at 402, two pixels
  // past the line.
  const double u = lineScreen + k * m_skyGradientOffset;
  const double g = k * m_skyGradientHeight;
  double w = 0.0, h = 0.0;
  displaySize(w, h);
  const Scheme &scheme = schemeFor(m_style);
  // Style 10 has no gradient: one flat fill in the shallow colour down to just past the line.
  if (m_style == 10) {
    screenFill(w, 0.0, std::min(u + 2.0, h), packed(scheme.shallow, c));
    return;
  }
  const Colour high = packed(scheme.skyHigh, c);
  screenFill(w, 0.0, std::min(u - g, h), high);
  screenGradient(w, u - g, u - 0.2 * g, high, packed(scheme.skyMiddle, c));
  screenGradient(w, u - 0.2 * g, u + 2.0, packed(scheme.skyMiddle, c), packed(scheme.skyLow, c));
}

void WaterArea::drawBackPass(const ViewTransform &view, float c, const ViewParams &params) {
  const Matrix m = view.getMatrix();
  if (m_perspectiveSurface) {
    drawSurfaceBand(view, 3, c, params);
    double w = 0.0, h = 0.0;
    displaySize(w, h);
    const Matrix inverse = m.inverse();
    const Point2D corner1 = inverse.transformPoint(Point2D(0.0, 0.0));
    const Point2D corner2 = inverse.transformPoint(Point2D(w, h));
    const double centreX = inverse.transformPoint(Point2D(w / 2.0, h / 2.0)).x;
    const double o = getSurfaceOffset(m, params).offset;
    // With a negative o the multiples of o lie above the still line, so the first y of each strip
    // is the upper one. For o = -20 the strips span -81.2 to -60 and -100 to -78.8 around the
    // line, overlapping by 2.4 units.
    if (o < 0.0) {
      ImageMaps *maps = ImageMaps::getInstance();
      const bool clay = isClayLook();
      const NamedCell *back =
          maps->getNamedCell(clay ? "watersurfacebackclay" : "watersurfacebackcell");
      const NamedCell *farBack =
          maps->getNamedCell(clay ? "watersurfacefarbackclay" : "watersurfacefarbackcell");
      const double s = m_stillLine;
      // The phase follows a quarter of the camera's x, and half of it for the farther strip. When
      // the camera moves 100 units right, the pictures slide only 75 and 50 units left in the
      // view, which makes the second look more distant.
      drawTiledStrip(view, back, centreX * 0.25 - m_phaseA * 0.1, corner1, corner2, s + 4.06 * o,
                     s + 3.0 * o, c);
      drawTiledStrip(view, farBack, centreX * 0.5 - m_phaseA * 0.05, corner1, corner2,
                     s + 5.0 * o, s + 3.94 * o, c);
    }
  }
  // The bands go from far to near, 2, 1 and 0 after the 3 above, so that nearer ones cover farther
  // ones; the motes and shafts come on top of them.
  if (m_surface) {
    drawSurfaceBand(view, 2, c, params);
    if (!m_perspectiveSurface)
      drawFoamLine(view, c, true, params);
    drawSurfaceBand(view, 1, c, params);
    drawSurfaceBand(view, 0, c, params);
    drawDriftLayer(m_driftLayerB, m, c);
    drawLightRays(m_backLightRays, m, c);
  }
}

void WaterArea::drawFrontFadePass(const ViewTransform &view, float c, const ViewParams &params) {
  if (m_surface)
    drawBody(view, c, params, true);
}

void WaterArea::drawFrontPass(const ViewTransform &view, float c, const ViewParams &params) {
  const Matrix m = view.getMatrix();
  if (m_depthGradient) {
    const double o = getSurfaceOffset(m, params).offset;
    const double lineScreen = screenY(m, getSurfaceLineY(o));
    const double g = m.getScale() * m_depthGradientHeight;
    // This is -o held between -1 and 1 pixel: o = -20 gives 1, o = -0.4 gives 0.4 and o = 5 gives
    // -1. It passes through 0 smoothly, so the gradient does not jump when the offset changes
    // sign.
    const double shift = o > 0.0 ? std::max(-o, -1.0) : std::min(-o, 1.0);
    double w = 0.0, h = 0.0;
    displaySize(w, h);
    const Scheme &scheme = schemeFor(m_style);
    const Colour shallow = packed(scheme.shallow, c);
    const Colour middle = packed(scheme.middle, c);
    const Colour deep = packed(scheme.deep, c);
    const double y0 = lineScreen + shift;
    screenGradient(w, y0, y0 + g / 2.0, shallow, middle);
    screenGradient(w, y0 + g / 2.0, y0 + g, middle, deep);
    // Starting no higher than the screen's top matters when the line is far above the view; the
    // deep colour then fills the whole screen.
    screenFill(w, std::max(y0 + g, 0.0), h, deep);
    drawDeepBand(view, c, params);
  }
  drawDriftLayer(m_driftLayerA, m, c);
}

void WaterArea::drawParticles(const ViewTransform &view, float c) { drawEngines(view, c); }

void WaterArea::drawEffectsFront(const ViewTransform &view, float c, const ViewParams &params) {
  if (!m_surface)
    return;
  const Matrix m = view.getMatrix();
  // The order is the layering: the front band, then motes and shafts, then the thin body colour
  // over them, and the foam last so that it stays on top of the edge.
  drawSurfaceBand(view, -1, c, params);
  drawDriftLayer(m_driftLayerC, m, c);
  drawLightRays(m_frontLightRays, m, c);
  drawBody(view, c, params, false);
  drawFoamLine(view, c, false, params);
}

void WaterArea::drawSurfaceBand(const ViewTransform &view, int kind, float c,
                                const ViewParams &params) {
  const ColumnRun run = columnRun(view);
  if (run.count <= 2)
    return;
  ImageMap *picture = isClayLook() ? m_tileClay : m_tileCell;
  KGraphicSDL *graphic = picture ? picture->getGraphic() : nullptr;
  if (!graphic)
    return;
  ensureVertexLists();
  if (!m_columnList)
    return;
  picture->setCell(0);
  // The texture coordinates grow with the world x and the phases and run past the picture, so it
  // has to repeat.
  picture->setWrapRepeat();
  const Matrix m = view.getMatrix();
  const double o = getSurfaceOffset(m, params).offset;
  const double s = m_stillLine;
  const float hf = static_cast<float>(picture->getHeight()) * m_bandTextureFactor;
  const float p = m_phaseB;

  // Kind -1 ends and kind 0 begins with 0.75 at the crest, so the two meet there without a step.
  // Kind 3 fades to nothing at its far edge.
  float upperAlpha = c, lowerAlpha = c;
  if (kind == 3)
    lowerAlpha = 0.0f;
  else if (kind == -1) {
    upperAlpha = c * 0.6f;
    lowerAlpha = c * 0.75f;
  } else if (kind == 0)
    upperAlpha = c * 0.75f;

  m_columnList->resize(2 * run.count);
  for (int i = 0; i < run.count; ++i) {
    const int column = run.first + i;
    const double h = getColumn(column).height;
    double upperY = 0.0, lowerY = 0.0;
    float upperV = 0.0f, lowerV = 0.0f;
    // The far edge of kinds 0, 1 and 2 is the near edge of the next kind, in both y and v, so a
    // change to one must be made in its neighbour too. The wave height counts less with distance:
    // 1, 0.75, 0.3, then 0. With s 500, h -8 and o -20 the edges lie at 492, 474, 457.6, 440 and
    // 400, while kind -1 spans 512 to 492.
    switch (kind) {
    case 0:
      upperY = s + h;
      upperV = p;
      lowerY = s + 0.75 * h + o;
      lowerV = p + 0.25f * hf;
      break;
    case 1:
      upperY = s + 0.75 * h + o;
      upperV = p + 0.25f * hf;
      lowerY = s + 0.3 * h + 2.0 * o;
      lowerV = p + 0.5f * hf;
      break;
    case 2:
      upperY = s + 0.3 * h + 2.0 * o;
      upperV = p + 0.5f * hf;
      lowerY = s + 3.0 * o;
      lowerV = p + 1.2f * hf;
      break;
    case 3:
      upperY = s + 3.0 * o;
      upperV = p + 1.2f * hf;
      lowerY = s + 5.0 * o;
      lowerV = p + 3.0f * hf;
      break;
    default:
      upperY = s + h - o;
      upperV = p - 0.1f * hf;
      lowerY = s + h;
      lowerV = p;
      break;
    }
    const double x = drawnColumnX(run, i, params);
    const float u =
        m_tileUFactor * static_cast<float>(m_windowStart + kColumn * column) + m_phaseA;
    const bool soft = kind == -1 && isSoftEdgeColumn(column);
    const Point2D top = m.transformPoint(Point2D(x, upperY));
    const Point2D bottom = m.transformPoint(Point2D(x, lowerY));
    setColumnPair(m_columnList, i, top, bottom, 1.0f, 1.0f, 1.0f, soft ? 0.0f : upperAlpha, soft ? 0.0f : lowerAlpha,
                  graphic, u, upperV, lowerV);
  }
  drawList(picture, m_columnList, Matrix());
}

void WaterArea::drawFoamLine(const ViewTransform &view, float c, bool thin,
                             const ViewParams &params) {
  const ColumnRun run = columnRun(view);
  if (run.count <= 2)
    return;
  const float d = m_foamLineScale * (thin ? 0.25f : 0.5f);
  // A scale of zero or below, or NaN, means no foam line; it also keeps the division by d below
  // from meeting zero.
  if (!(d > 0.0f))
    return;
  ImageMap *picture = isClayLook() ? m_foamClay : m_foamCell;
  KGraphicSDL *graphic = picture ? picture->getGraphic() : nullptr;
  if (!graphic)
    return;
  ensureVertexLists();
  if (!m_columnList)
    return;
  picture->setCell(0);
  picture->setWrapRepeat();
  const Matrix m = view.getMatrix();
  const double o = getSurfaceOffset(m, params).offset;
  const double s = m_stillLine;
  const float pictureHeight = static_cast<float>(picture->getHeight());
  // A picture 64 high at d = 0.5 gives half = 16, a strip 32 units high.
  const double half = pictureHeight * d / 2.0;
  // The thin line has half the d, so its phase is doubled to drift at the same world speed: 2 *
  // 0.25 equals 1 * 0.5.
  const float phase = m_phaseA * 0.75f * (thin ? 2.0f : 1.0f);

  m_columnList->resize(2 * run.count);
  for (int i = 0; i < run.count; ++i) {
    const int column = run.first + i;
    const double h = getColumn(column).height;
    // The thin line lies flat near the far edge of band 2, while the thick one follows the waves
    // along the outer edge of the front band.
    const double centre = thin ? s + 3.0 * o + 1.0 : s + h - o;
    const double x = drawnColumnX(run, i, params);
    const float u =
        m_tileUFactor * static_cast<float>(m_windowStart + kColumn * column) / d + phase;
    const float alpha = isSoftEdgeColumn(column) ? 0.0f : c;
    const Point2D top = m.transformPoint(Point2D(x, centre - half));
    const Point2D bottom = m.transformPoint(Point2D(x, centre + half));
    setColumnPair(m_columnList, i, top, bottom, 1.0f, 1.0f, 1.0f, alpha, alpha, graphic, u, 0.0f, pictureHeight - 1.0f);
  }
  drawList(picture, m_columnList, Matrix());
}

void WaterArea::drawBody(const ViewTransform &view, float c, const ViewParams &params,
                         bool tinted) {
  const ColumnRun run = columnRun(view);
  if (run.count <= 2)
    return;
  KGraphicSDL *graphic = m_white ? m_white->getGraphic() : nullptr;
  if (!graphic)
    return;
  ensureVertexLists();
  if (!m_columnList)
    return;
  m_white->setCell(0);
  const Scheme &scheme = schemeFor(m_style);
  const Colour colour = tinted ? Colour(0.32f, 0.45f, 0.72f, c * 0.4f)
                               : Colour(scheme.bodyR, scheme.bodyG, scheme.bodyB, c * 0.1f);
  const Matrix m = view.getMatrix();
  const double o = getSurfaceOffset(m, params).offset;
  const double s = m_stillLine;
  // Soft edges stop the body 20 units early, because the edge list below fills that last stretch
  // with a fade.
  const double bottom = m_bottomRight.y - (m_softEdges ? 20.0 : 0.0);

  m_columnList->resize(2 * run.count);
  for (int i = 0; i < run.count; ++i) {
    const int column = run.first + i;
    const double h = getColumn(column).height;
    const double x = drawnColumnX(run, i, params);
    const float alpha = isSoftEdgeColumn(column) ? 0.0f : colour.a;
    const Point2D top = m.transformPoint(Point2D(x, s + h - o));
    const Point2D low = m.transformPoint(Point2D(x, bottom));
    setColumnPair(m_columnList, i, top, low, colour.r, colour.g, colour.b, alpha, alpha, graphic, 0.0f, 0.0f, 1.0f);
  }
  drawList(m_white, m_columnList, Matrix());

  const int n = getSpringCount();
  // The fade at the bottom is drawn only with soft edges, and not at all when the short-run check
  // above has already returned.
  if (!m_softEdges || !m_edgeList || n < 2)
    return;
  // The first two and last two columns of the whole window, not of the run: with 100 springs these
  // are 0, 1, 98 and 99. Only the upper vertices of the inner two carry alpha, so the strip fades
  // out sideways and downwards.
  const int columns[4] = {0, std::min(1, n - 1), std::max(n - 2, 0), n - 1};
  const float us[4] = {0.0f, 0.3f, 0.6f, 1.0f};
  for (int k = 0; k < 4; ++k) {
    const double x = m_windowStart + kColumn * columns[k];
    const Point2D top = m.transformPoint(Point2D(x, m_bottomRight.y - 20.0));
    const Point2D low = m.transformPoint(Point2D(x, m_bottomRight.y));
    const bool inner = k == 1 || k == 2;
    m_edgeList->setPosition(2 * k, (float)top.x, (float)top.y);
    m_edgeList->setPosition(2 * k + 1, (float)low.x, (float)low.y);
    m_edgeList->setColor(2 * k, colour.r, colour.g, colour.b, inner ? colour.a : 0.0f);
    m_edgeList->setColor(2 * k + 1, colour.r, colour.g, colour.b, 0.0f);
    m_edgeList->setTexCoord(2 * k, graphic, us[k], 0.0f);
    m_edgeList->setTexCoord(2 * k + 1, graphic, us[k], 1.0f);
  }
  drawList(m_white, m_edgeList, Matrix());
}

void WaterArea::drawDeepBand(const ViewTransform &view, float c, const ViewParams &params) {
  const Matrix m = view.getMatrix();
  const SurfaceOffset offset = getSurfaceOffset(m, params);
  if (!offset.deep)
    return;
  KGraphicSDL *graphic = m_white ? m_white->getGraphic() : nullptr;
  if (!graphic)
    return;
  ensureVertexLists();
  if (!m_stripList)
    return;
  m_white->setCell(0);
  const Colour colour = packed(schemeFor(m_style).shallow, c);
  const double s = m_stillLine, o = offset.offset;
  const double xs[2] = {view.getLeft() - 60.0, view.getRight() + 80.0};
  const double ys[2] = {s + 3.0 * o, s + 5.0 * o};
  // k / 2 picks the side and k % 2 the row, so the vertices go left upper row, left lower row,
  // then the same on the right. The rows are those of band 3.
  for (int k = 0; k < 4; ++k) {
    const Point2D at = m.transformPoint(Point2D(xs[k / 2], ys[k % 2]));
    m_stripList->setPosition(k, (float)at.x, (float)at.y);
    m_stripList->setColor(k, colour.r, colour.g, colour.b, colour.a);
    m_stripList->setTexCoord(k, graphic, 0.0f, (float)(k % 2));
  }
  drawList(m_white, m_stripList, Matrix());
}

void WaterArea::drawTiledStrip(const ViewTransform &view, const NamedCell *picture, double xPhase,
                               const Point2D &worldTopLeft, const Point2D &worldBottomRight,
                               double y1, double y2, float c) {
  // A missing picture, or one without width, only skips its strip.
  if (!picture || !picture->map)
    return;
  ImageMap *map = picture->map;
  KGraphicSDL *graphic = map->getGraphic();
  if (!graphic || picture->index < 0 || picture->index >= map->getCellCount())
    return;
  const ImageMapCell &cell = map->getCell(picture->index);
  const double w = cell.origWidth;
  if (!(w > 0.0) || !std::isfinite(xPhase))
    return;
  ensureVertexLists();
  if (!m_tileList)
    return;
  const double left = std::min(worldTopLeft.x, worldBottomRight.x);
  const double right = std::max(worldTopLeft.x, worldBottomRight.x);
  // The two extra tiles cover the part lost to rounding down and the start left of the view. With
  // left 130, right 1130, w 256 and phase 20, span is 5.9, so 5 tiles run from 20 to 1300.
  const double span = (right - left) / w + 2.0;
  // Checked before the cast, so that a NaN or a huge span reaches neither the int nor the resize.
  if (!(span >= 1.0) || span > 100000.0)
    return;
  const int count = static_cast<int>(span);
  // Steps back from left to the nearest tile edge on the phase's grid; floor rather than a cast
  // keeps this right for negative x as well.
  const double x0 = xPhase + std::floor((left - xPhase) / w) * w;
  map->setCell(picture->index);
  m_tileList->resize(4 * count);
  // The repeat comes from one quad per tile, each with the cell's own texture rectangle, so it
  // does not rely on texture wrapping as the bands do.
  const float u1 = (float)cell.x1, u2 = (float)cell.x2;
  const float v1 = (float)cell.y1, v2 = (float)cell.y2;
  for (int t = 0; t < count; ++t) {
    const float x = (float)(x0 + w * t);
    const float xr = (float)(x0 + w * (t + 1));
    const int b = 4 * t;
    m_tileList->setPosition(b, x, (float)y1);
    m_tileList->setPosition(b + 1, x, (float)y2);
    m_tileList->setPosition(b + 2, xr, (float)y1);
    m_tileList->setPosition(b + 3, xr, (float)y2);
    m_tileList->setTexCoord(b, graphic, u1, v1);
    m_tileList->setTexCoord(b + 1, graphic, u1, v2);
    m_tileList->setTexCoord(b + 2, graphic, u2, v1);
    m_tileList->setTexCoord(b + 3, graphic, u2, v2);
    for (int k = 0; k < 4; ++k)
      m_tileList->setColor(b + k, 1.0f, 1.0f, 1.0f, c);
  }
  drawList(map, m_tileList, view.getMatrix());
}
