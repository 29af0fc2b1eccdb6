/*
 * Holds one atlas picture with its cells and draws the selected cell through a KGraphicSDL. A load
 * may be deferred: the graphic then exists, but its picture is completed in settle, which
 * isDrawable runs on behalf of the draw methods. The drawing code converts between the full
 * original picture, in which pivots and centres are given, and the cropped rectangle stored in the
 * atlas. drawAt can avoid the wait by drawing a cell kept apart from a small cut of its own. Cell,
 * colour, blend and clip persist between draws, so callers set them beforehand.
 */
#include "atlas/ImageMap.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "maths/Colour.h"
#include "data/DebugLog.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "data/Paths.h"
#include "data/Utilities.h"

// Checked when a map asks for mipmaps and again when its file loads. Switching it off therefore
// reaches maps not yet loaded, while switching it on does not revive a request that was refused.
bool ImageMap::s_mipmapsAllowed = true;
ImageMap::CursorVisibilityHook ImageMap::s_cursorHook = nullptr;

namespace {
// Returned for an index out of range, so that getCell can give back a reference without a null
// case.
const ImageMapCell kNoCell;
}

ImageMap::ImageMap(std::string name) : m_name(name) {}

// Folder and file are joined as they are, so the folder must end with its separator and the file
// must come without an extension.
ImageMap::ImageMap(std::string folder, std::string file)
    : m_name(file), m_standalone(true), m_folder(folder) {}

ImageMap::~ImageMap() {
  DebugLog::getInstance()->write("Delete ImageMap: " + m_name);
  clearGraphic();
}

void ImageMap::load() { load(false); }

void ImageMap::loadInBackground() { load(true); }

// A map that already holds a graphic, even one that failed, is left alone until unload. If neither
// a PNG nor a JPG exists, no graphic is made and the next call searches again.
void ImageMap::load(bool inBackground) {
  if (m_graphic)
    return;
  std::string base =
      (m_standalone ? m_folder : Paths::getInstance()->getGraphicsFolder()) + m_name;
  std::string png = base + ".png";
  if (fileExists(png)) {
    DebugLog::getInstance()->write("Loading " + png);
    loadFile(png, std::string(), inBackground);
  } else {
    std::string jpg = base + ".jpg";
    if (!fileExists(jpg))
      return;
    std::string mask;
    // The first mask found wins: for a base of "a/b" the first try is "a/bmask.bmp". A PNG is
    // loaded without looking for a mask.
    for (const char *suffix : {"mask.bmp", "mask.png", "mask.jpg"})
      if (fileExists(base + suffix)) {
        mask = base + suffix;
        break;
      }
    if (mask.empty())
      DebugLog::getInstance()->write("Loading " + jpg);
    else
      DebugLog::getInstance()->write("Loading " + jpg + " and " + mask);
    loadFile(jpg, mask, inBackground);
  }
  resetState();
}

// For a deferred load, success here does not settle the matter: settle can still find that the
// picture failed.
bool ImageMap::loadFile(const std::string &path, const std::string &maskPath, bool inBackground) {
  KGraphicSDL *graphic = static_cast<KGraphicSDL *>(createKGraphic());
  if (!graphic)
    return false; // no game window yet: the map stays unloaded
  graphic->setMipmap(m_useMipmaps && s_mipmapsAllowed);
  graphic->setHalfSize(m_halfSize);
  graphic->setTextureWrap(0);
  // A picture with a mask is combined at once.
  bool ok = !maskPath.empty() ? graphic->loadPictureWithMask(path.c_str(), maskPath.c_str())
            : inBackground    ? graphic->loadPictureDeferred(path.c_str())
                              : graphic->loadPicture(path.c_str());
  // A picture that failed still counts as loaded, so the registry does not
  // retry it every screen; it draws nothing.
  m_pictureFailed = !ok;
  if (!ok)
    DebugLog::getInstance()->write("*** ERROR ***");
  graphic->setTextureQuality(true);
  m_graphic = graphic;
  return ok;
}

// No cell is selected after a load, so setCell must come before the first draw. The cells
// themselves are kept.
void ImageMap::resetState() {
  m_currentCell = -1;
  m_clipOn = false;
  m_clipX1 = m_clipY1 = m_clipX2 = m_clipY2 = 0;
}

// The cells survive, so a reload needs no new addCell calls. Clearing the failure mark gives the
// next load a fresh start. Pointers from getGraphic end here.
void ImageMap::unload() {
  dropCuts();
  delete m_graphic;
  m_graphic = nullptr;
  m_pictureFailed = false;
}

void ImageMap::clearGraphic() {
  DebugLog::getInstance()->write("Clear All Graphics: " + m_name);
  DebugLog::getInstance()->write("SAFE_DELETE( graphic )");
  unload();
}

// Completes a deferred load at the first real need and does nothing otherwise. A failure is
// remembered, which makes isDrawable false from then on. The cuts go in either case, since they
// serve just the time of waiting.
void ImageMap::settle() const {
  if (!m_graphic || !m_graphic->isLoadDeferred())
    return;
  if (!m_graphic->finishDeferredLoad()) {
    m_pictureFailed = true;
    DebugLog::getInstance()->write("*** ERROR ***");
  }
  dropCuts();
}

void ImageMap::dropCuts() const { m_cuts.clear(); }

// Repeats have no effect. The index is not checked against the cells here, so it may be given
// before the cell is added; drawAtSource does the range check.
void ImageMap::keepCellApart(int index) {
  if (index >= 0)
    m_apartCells.insert(index);
}

// Chooses picture and cell for drawAt. While the load is pending, a cell kept apart comes from its
// own cut, which spares the draw from completing the whole picture. Otherwise drawableCell
// decides, and it settles the load. The returned cell belongs to the map or its cuts and must not
// be held past the draw.
const ImageMapCell *ImageMap::drawAtSource(KGraphicSDL *&picture) {
  picture = m_graphic;
  if (m_graphic && m_graphic->isLoadDeferred() && !m_pictureFailed && !m_skipDrawing &&
      m_currentCell >= 0 && m_currentCell < (int)m_cells.size() && isCellKeptApart(m_currentCell)) {
    auto found = m_cuts.find(m_currentCell);
    // The cut is made once and reused. If it cannot be made, the entry holds a null picture and
    // control falls through to drawableCell, whose settle clears the cuts.
    if (found == m_cuts.end()) {
      const ImageMapCell &c = *m_cells[m_currentCell];
      Cut cut{std::unique_ptr<KGraphicSDL>(m_graphic->cutFromDeferred(c.x1, c.y1, c.x2, c.y2)), c};
      // The cut picture starts at its own origin, so a cell from 100 to 164 becomes 0 to 64. Crop
      // offsets and original size stay as copied, because drawAt still places the cell by them.
      cut.cell.x1 = cut.cell.y1 = 0;
      cut.cell.x2 = c.x2 - c.x1;
      cut.cell.y2 = c.y2 - c.y1;
      found = m_cuts.emplace(m_currentCell, std::move(cut)).first;
    }
    if (found->second.picture) {
      // Colour and blend calls go to the main graphic, so the cut has to take them over before
      // each draw.
      picture = found->second.picture.get();
      picture->takeDrawingState(*m_graphic);
      return &found->second.cell;
    }
  }
  return drawableCell();
}

// Asks without settling, so it can be polled without forcing the load to complete.
bool ImageMap::isPending() const { return m_graphic && m_graphic->isLoadDeferred(); }

bool ImageMap::isDecodedAndPending() const { return m_graphic && m_graphic->isDeferredLoadDecoded(); }

bool ImageMap::prepareTexture() { return m_graphic && m_graphic->prepareDeferredTexture(); }

// May complete a deferred load on the spot. The map keeps ownership, and the result is null while
// nothing is loaded.
KGraphicSDL *ImageMap::getGraphic() const {
  settle();
  return m_graphic;
}

bool ImageMap::isDrawable() const {
  settle();
  return m_graphic && !m_pictureFailed && !m_skipDrawing;
}

// Cells are numbered in the order they are added, so that order fixes the meaning of setCell's
// index. x2 and y2 lie just past the cell.
void ImageMap::addCell(int x1, int y1, int x2, int y2, int cropOffsetX, int cropOffsetY,
                       int origWidth, int origHeight, double scaleFromRaw) {
  m_cells.emplace_back(new ImageMapCell(x1, y1, x2, y2, cropOffsetX, cropOffsetY, origWidth,
                                        origHeight, scaleFromRaw));
}

// Without a graphic the declared size is used, so setSize must come first on an unloaded map.
void ImageMap::addFullImageCell() {
  int w = m_declaredWidth, h = m_declaredHeight;
  if (m_graphic) {
    w = roundToInt(m_graphic->getWidth());
    h = roundToInt(m_graphic->getHeight());
  }
  addCell(0, 0, w, h, 0, 0, w, h, 1.0);
}

void ImageMap::addCellGrid(int cellWidth, int cellHeight, int count) {
  addGrid(cellWidth, cellHeight, count, 0);
}

void ImageMap::addPaddedCellGrid(int cellWidth, int cellHeight, int count) {
  addGrid(cellWidth, cellHeight, count, 1);
}

// Fills row by row from the declared size, not from the loaded picture. A count of -1 takes as
// many cells as fit.
void ImageMap::addGrid(int cellWidth, int cellHeight, int count, int border) {
  // A cell size of 0 would divide by zero; a declared size of -1 gives no cells.
  if (cellWidth <= 0 || cellHeight <= 0 || m_declaredWidth <= 0 || m_declaredHeight <= 0)
    return;
  // The border surrounds each cell, so neighbours are two borders apart. With cells 30 wide,
  // border 1 and a width of 128, the pitch is 32 and four columns start at 1, 33, 65 and 97. A
  // remainder too small for a full pitch is left out.
  int pitchX = cellWidth + 2 * border, pitchY = cellHeight + 2 * border;
  int columns = m_declaredWidth / pitchX, rows = m_declaredHeight / pitchY;
  int added = 0;
  for (int j = 0; j < rows; j++)
    for (int i = 0; i < columns; i++) {
      if (count != -1 && added >= count)
        return;
      int x = border + i * pitchX, y = border + j * pitchY;
      addCell(x, y, x + cellWidth, y + cellHeight, 0, 0, cellWidth, cellHeight, 1.0);
      added++;
    }
}

const ImageMapCell &ImageMap::getCell(int index) const {
  if (index < 0 || index >= (int)m_cells.size())
    return kNoCell;
  return *m_cells[index];
}

// Accepts an index out of range: measurements then read kNoCell and draws do nothing.
void ImageMap::setCell(int index) { m_currentCell = index; }

const ImageMapCell &ImageMap::current() const { return getCell(m_currentCell); }

// Unlike current, gives null when nothing can be drawn, which lets the draw methods test one
// pointer. It may complete a deferred load.
const ImageMapCell *ImageMap::drawableCell() const {
  if (!isDrawable() || m_currentCell < 0 || m_currentCell >= (int)m_cells.size())
    return nullptr;
  return m_cells[m_currentCell].get();
}

// Undoes the scaling applied for the atlas: an original width of 50 stored at scale 0.5 gives 100.
double ImageMap::getUnscaledWidth() const {
  const ImageMapCell &c = current();
  return c.origWidth / c.scaleFromRaw;
}

double ImageMap::getUnscaledHeight() const {
  const ImageMapCell &c = current();
  return c.origHeight / c.scaleFromRaw;
}

void ImageMap::setSize(int width, int height) {
  m_declaredWidth = width;
  m_declaredHeight = height;
}

// Switching it off leaves the needed mark standing until the next setNeeded(false).
void ImageMap::setAlwaysNeeded(bool alwaysNeeded) {
  m_alwaysNeeded = alwaysNeeded;
  if (alwaysNeeded)
    m_needed = true;
}

void ImageMap::setNeeded(bool needed) { m_needed = needed || m_alwaysNeeded; }

void ImageMap::setUseMipmaps(bool use) { m_useMipmaps = use && s_mipmapsAllowed; }

// The colour is held by the graphic, not the map, so a call before loading is lost. It does not
// settle a pending load.
void ImageMap::setColour(float r, float g, float b, float a) {
  if (m_graphic && !m_skipDrawing)
    m_graphic->setBlitColor(r, g, b, a);
}

void ImageMap::resetColour() {
  if (m_graphic && !m_skipDrawing)
    m_graphic->resetBlitColor();
}

void ImageMap::setAdditiveBlend() {
  if (m_graphic && !m_skipDrawing)
    m_graphic->setAlphaMode(0);
}

void ImageMap::setAlphaBlend() {
  if (m_graphic && !m_skipDrawing)
    m_graphic->setAlphaMode(1);
}

// Each load sets wrapping back to 0, so this must be called again after a reload.
void ImageMap::setWrapRepeat() {
  if (m_graphic && !m_skipDrawing)
    m_graphic->setTextureWrap(1);
}

// Among the draw methods here drawAt alone honours this rectangle, and resetState switches it off
// after a load.
void ImageMap::setClipRect(bool on, int x1, int y1, int x2, int y2) {
  m_clipOn = on;
  m_clipX1 = x1;
  m_clipY1 = y1;
  m_clipX2 = x2;
  m_clipY2 = y2;
}

// The pivot is given in pixels of the full, uncropped picture and lands on x, y. Angle and scales
// work about it.
void ImageMap::drawPivoted(float x, float y, float pivotX, float pivotY, float angle,
                           float scaleX, float scaleY, float alpha, bool flipX, bool flipY) {
  const ImageMapCell *c = drawableCell();
  if (!c)
    return;
  // Flipped, the crop margins change sides.
  float fx = flipX ? (float)(2 * c->halfOrigWidth - 2 * c->cropOffsetX - c->width) : 0.0f;
  float fy = flipY ? (float)(2 * c->halfOrigHeight - 2 * c->cropOffsetY - c->height) : 0.0f;
  // Pivot measured from the stored cell's corner. With halfOrigWidth 50, cropOffsetX 10, width 60
  // and pivot 50, ax is 40, which is 10 right of the cell's centre. Flipped, fx is 20 and ax
  // becomes 20, 10 left of it: an exact mirror.
  float ax = pivotX - c->cropOffsetX - fx;
  float ay = pivotY - c->cropOffsetY - fy;
  m_graphic->blitAlphaRectFxFScaled((float)c->x1, (float)c->y1, (float)c->x2, (float)c->y2,
                                    x - ax, y - ay, angle, scaleX, scaleY, alpha, flipX, flipY,
                                    ax - c->width * 0.5f, ay - c->height * 0.5f);
}

void ImageMap::drawCentred(float x, float y, float angle, float scale, float alpha, bool flipX,
                           bool flipY) {
  drawCentredScaledXY(x, y, angle, scale, scale, alpha, flipX, flipY);
}

// Centres on the full picture, so cells cropped by different margins stay in register. A missing
// cell is harmless here because drawPivoted checks again.
void ImageMap::drawCentredScaledXY(float x, float y, float angle, float scaleX, float scaleY,
                                   float alpha, bool flipX, bool flipY) {
  const ImageMapCell &c = current();
  drawPivoted(x, y, (float)c.halfOrigWidth, (float)c.halfOrigHeight, angle, scaleX, scaleY, alpha,
              flipX, flipY);
}

void ImageMap::drawPivotedCropped(float x, float y, float pivotX, float pivotY, float angle,
                                  float scale, float alpha, bool flipX, bool flipY, int cropLeft,
                                  int cropTop, int cropRight, int cropBottom) {
  const ImageMapCell *c = drawableCell();
  if (!c)
    return;
  double s = c->scaleFromRaw;
  // Crop amounts are in raw pixels: 25 at a scale of 0.5 is 12.5 and is cut to 12 atlas pixels.
  int l = (int)(cropLeft * s), t = (int)(cropTop * s);
  int r = (int)(cropRight * s), b = (int)(cropBottom * s);
  float sx1 = (float)(c->x1 + l), sy1 = (float)(c->y1 + t);
  float sx2 = (float)(c->x2 - r), sy2 = (float)(c->y2 - b);
  // Once flipped, the source's right side shows on the left, so the right cut is what shifts the
  // pivot. The centre passed to the blit is that of the remaining rectangle, not of the whole
  // cell.
  int leftCut = flipX ? r : l;
  int topCut = flipY ? b : t;
  float fx = flipX ? (float)(2 * c->halfOrigWidth - 2 * c->cropOffsetX - c->width) : 0.0f;
  float fy = flipY ? (float)(2 * c->halfOrigHeight - 2 * c->cropOffsetY - c->height) : 0.0f;
  float ax = pivotX - c->cropOffsetX - leftCut - fx;
  float ay = pivotY - c->cropOffsetY - topCut - fy;
  float w = sx2 - sx1, h = sy2 - sy1;
  m_graphic->blitAlphaRectFxFScaled(sx1, sy1, sx2, sy2, x - ax, y - ay, angle, scale, scale, alpha,
                                    flipX, flipY, ax - w * 0.5f, ay - h * 0.5f);
}

// Here x, y is the top left corner of the full picture, not a pivot.
void ImageMap::drawAt(int x, int y, float angle, float zoom, float alpha, bool flipX, bool flipY) {
  KGraphicSDL *picture = nullptr;
  const ImageMapCell *c = drawAtSource(picture);
  if (!c)
    return;
  // Flipped, the opposite margin leads: original width 100, offset 10 and width 60 give 30 instead
  // of 10.
  int ox = flipX ? c->origWidth - c->cropOffsetX - c->width : c->cropOffsetX;
  int oy = flipY ? c->origHeight - c->cropOffsetY - c->height : c->cropOffsetY;
  int dx = x + ox, dy = y + oy;
  int sx1 = c->x1, sy1 = c->y1, sx2 = c->x2, sy2 = c->y2;
  if (m_clipOn) {
    // The cut comes off the source's own sides, whatever the flips, at zoom 1.
    int right = dx + c->width, bottom = dy + c->height;
    // Source and target move together, so the visible part stays in place. With the clip starting
    // at 100 and dx at 90, the source begins 10 pixels further in and is drawn at 100.
    if (dx < m_clipX1) {
      sx1 += m_clipX1 - dx;
      dx = m_clipX1;
    }
    if (right > m_clipX2)
      sx2 -= right - m_clipX2;
    if (dy < m_clipY1) {
      sy1 += m_clipY1 - dy;
      dy = m_clipY1;
    }
    if (bottom > m_clipY2)
      sy2 -= bottom - m_clipY2;
  }
  // A cell wholly outside the clip ends with crossed or equal edges and is skipped.
  if (sx1 < sx2 && sy1 < sy2)
    picture->blitAlphaRectFx((float)sx1, (float)sy1, (float)sx2, (float)sy2, (short)dx, (short)dy, angle,
                             zoom, alpha, flipX, flipY, 0.0f, 0.0f);
}

// The stored, cropped rectangle fills the whole target; the trimmed margins are not allowed for.
void ImageMap::drawStretched(float x1, float y1, float x2, float y2, float alpha, bool flipX,
                             bool flipY) {
  const ImageMapCell *c = drawableCell();
  if (!c)
    return;
  m_graphic->blitArbitraryQuadAlpha((float)c->x1, (float)c->y1, (float)c->x2, (float)c->y2, x1,
                                    y1, x2, y2, alpha, 0.0f, flipX, flipY);
}

void ImageMap::drawStretchedPartial(float x1, float y1, float x2, float y2, float alpha,
                                    float fraction) {
  const ImageMapCell *c = drawableCell();
  if (!c)
    return;
  // Target and source are shortened by the same fraction, so the picture is cut off, not squeezed:
  // 0.25 of a target from 0 to 200 shows the left quarter in 0 to 50. The fraction is not limited,
  // so callers keep it within 0 to 1.
  float dx2 = x1 + (x2 - x1) * fraction;
  float sx2 = c->x1 + (c->x2 - c->x1) * fraction;
  m_graphic->blitArbitraryQuadAlpha((float)c->x1, (float)c->y1, sx2, (float)c->y2, x1, y1, dx2,
                                    y2, alpha, 0.0f, false, false);
}

void ImageMap::drawQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                        float y3) {
  const ImageMapCell *c = drawableCell();
  if (!c)
    return;
  // The target corners must follow the same order as the source: top left, top right, bottom
  // right, bottom left.
  float l = (float)c->x1, t = (float)c->y1, r = (float)c->x2, b = (float)c->y2;
  m_graphic->blitArbitraryQuad(l, t, r, t, r, b, l, b, x0, y0, x1, y1, x2, y2, x3, y3);
}

void ImageMap::drawWithMatrix(Matrix m) {
  const ImageMapCell *c = drawableCell();
  if (!c)
    return;
  // The matrix works in raw picture units with the origin at the full picture's centre. The scale
  // undoes the atlas scaling, and the shift after it is in atlas pixels: original width 100 and
  // offset 10 put the cell's left edge at -40. m is a copy, so the caller's matrix is unchanged.
  m.scale(1.0 / c->scaleFromRaw);
  m.translate(c->cropOffsetX - c->origWidth * 0.5, c->cropOffsetY - c->origHeight * 0.5);
  m_graphic->blitMatrixAlpha((float)c->x1, (float)c->y1, (float)c->x2, (float)c->y2, (float)m.a,
                             (float)m.b, (float)m.tx, (float)m.c, (float)m.d, (float)m.ty, 1.0f);
}

namespace {

// The cell's quad and corner colours as its picture takes them.
void prepareCellDraw(const ImageMapCell &c, Matrix &m, const Colour *in[4], float alpha, float colours[4][4]) {
  m.scale(1.0 / c.scaleFromRaw);
  m.translate(c.cropOffsetX - c.origWidth * 0.5, c.cropOffsetY - c.origHeight * 0.5);
  // The common alpha multiplies each corner's own: 0.5 on a corner of 0.8 gives 0.4.
  for (int k = 0; k < 4; k++) {
    colours[k][0] = in[k]->r;
    colours[k][1] = in[k]->g;
    colours[k][2] = in[k]->b;
    colours[k][3] = in[k]->a * alpha;
  }
}

} // namespace

void ImageMap::drawWithMatrixFourColours(Matrix m, const Colour &topLeft, const Colour &topRight,
                                         const Colour &bottomLeft, const Colour &bottomRight,
                                         float alpha) {
  const ImageMapCell *c = drawableCell();
  if (!c)
    return;
  // The bottom left corner comes before the bottom right, unlike the corner order of drawQuad.
  const Colour *in[4] = {&topLeft, &topRight, &bottomLeft, &bottomRight};
  float colours[4][4];
  prepareCellDraw(*c, m, in, alpha, colours);
  m_graphic->blitMatrix((float)c->x1, (float)c->y1, (float)c->x2, (float)c->y2, (float)m.a,
                        (float)m.b, (float)m.tx, (float)m.c, (float)m.d, (float)m.ty, 1.0f,
                        colours[0], colours[1], colours[2], colours[3]);
}

// Uses the same preparation as drawWithMatrixFourColours, so the two agree on quad and colours.
// Without a drawable cell it returns false and leaves box alone.
bool ImageMap::widenByCoverFourColours(Matrix m, const Colour &topLeft, const Colour &topRight,
                                       const Colour &bottomLeft, const Colour &bottomRight, float alpha,
                                       int box[4]) {
  const ImageMapCell *c = drawableCell();
  if (!c)
    return false;
  const Colour *in[4] = {&topLeft, &topRight, &bottomLeft, &bottomRight};
  float colours[4][4];
  prepareCellDraw(*c, m, in, alpha, colours);
  return m_graphic->widenByCover((float)c->x1, (float)c->y1, (float)c->x2, (float)c->y2, (float)m.a,
                                 (float)m.b, (float)m.tx, (float)m.c, (float)m.d, (float)m.ty, colours[0],
                                 colours[1], colours[2], colours[3], box);
}

// The source rectangle is in pixels of the whole picture. The selected cell plays no part, and
// neither its scale nor its crop is applied to m.
void ImageMap::drawSourceRectWithMatrix(float sx1, float sy1, float sx2, float sy2, Matrix m,
                                        float px0, float py0, float px1, float py1, float px2,
                                        float py2, float px3, float py3, float r, float g,
                                        float b, float a) {
  if (!isDrawable())
    return;
  m_graphic->blitQuadColours(sx1, sy1, sx2, sy2, (float)m.a, (float)m.b, (float)m.tx, (float)m.c,
                             (float)m.d, (float)m.ty, px0, py0, px1, py1, px2, py2, px3, py3, r,
                             g, b, a);
}

void ImageMap::drawSourceRectSoftQuadsWithMatrix(float sx1, float sy1, float sx2, float sy2,
                                                 const Matrix &m, const float *corners,
                                                 const float *alphas, int count, int shrink) {
  if (!isDrawable())
    return;
  KAffine2D affine;
  affine.a = (float)m.a;
  affine.b = (float)m.b;
  affine.tx = (float)m.tx;
  affine.c = (float)m.c;
  affine.d = (float)m.d;
  affine.ty = (float)m.ty;
  m_graphic->blitSoftQuads(sx1, sy1, sx2, sy2, affine, corners, alphas, count, shrink);
}

// Draws the cell at the middle of a square target and scans the pixels read back. The bounds are
// inclusive target pixels. When it returns false, bounds and touched are unchanged.
bool ImageMap::probeOpaqueBounds(int side, int bounds[4], bool &touched) {
  KGraphicSDL *target = static_cast<KGraphicSDL *>(createKGraphic());
  if (!target)
    return false;
  if (!target->makeRenderTarget(side, side)) {
    delete target;
    return false;
  }
  target->beginRenderToTarget();
  target->clearRenderTarget();
  // The failures above return before this, so each hide is matched by the show below, even when
  // reading back fails.
  if (s_cursorHook)
    s_cursorHook(false);
  Matrix m;
  m.setTranslation(side / 2, side / 2);
  drawWithMatrix(m);
  target->endRenderToTarget();
  uint32_t *pixels = nullptr;
  bool read = target->readPixelsForward(&pixels) && pixels;
  // Reversed limits mark an empty box: if no pixel is found, the minimum stays above the maximum,
  // which getOpaqueBounds tests for.
  int b[4] = {1000000, 1000000, -1000000, -1000000};
  if (read) {
    for (int y = 0; y < side; y++) {
      const uint32_t *row = pixels + (size_t)y * side;
      for (int x = 0; x < side; x++)
        if (row[x] >> 24) {
          if (x < b[0])
            b[0] = x;
          if (x > b[2])
            b[2] = x;
          if (y < b[1])
            b[1] = y;
          if (y > b[3])
            b[3] = y;
        }
    }
  }
  // The array filled by readPixelsForward is released here; it may still be null, which delete[]
  // accepts.
  delete[] pixels;
  delete target;
  if (s_cursorHook)
    s_cursorHook(true);
  if (!read)
    return false;
  // A pixel on the border, 0 or 4095 for a side of 4096, means the picture may reach further than
  // the target shows.
  touched = b[0] == 0 || b[1] == 0 || b[2] == side - 1 || b[3] == side - 1;
  for (int k = 0; k < 4; k++)
    bounds[k] = b[k];
  return true;
}

// Widens the caller's box and does not reset it, so several pictures can be gathered in one box
// that the caller has set up first.
void ImageMap::getOpaqueBounds(int &minX, int &minY, int &maxX, int &maxY) {
  if (!drawableCell())
    return; // nothing would be drawn: the box stays as it was
  int local[4] = {1000000, 1000000, -1000000, -1000000};
  int localSide = 0;
  // The target doubles while the picture reaches its edge, up to a limit; at
  // the limit (or when no larger target can be made) the last measure that
  // could be taken is used, cut at that target's edge.
  for (int side = 4096; side <= OPAQUE_BOUNDS_MAX_SIDE; side *= 2) {
    int b[4];
    bool touched = false;
    if (!probeOpaqueBounds(side, b, touched))
      break;
    for (int k = 0; k < 4; k++)
      local[k] = b[k];
    localSide = side;
    if (!touched)
      break;
  }
  if (localSide == 0 || local[0] > local[2])
    return; // no visible pixel
  // Moves the measure from target pixels to the picture's centre: with a side of 4096, columns
  // 2000 to 2100 become -48 to 52. A caller's minX of -10 then drops to -48, while a maxX of 80
  // stays.
  double half = localSide / 2;
  minX = std::min(minX, roundToInt(local[0] - half));
  minY = std::min(minY, roundToInt(local[1] - half));
  maxX = std::max(maxX, roundToInt(local[2] - half));
  maxY = std::max(maxY, roundToInt(local[3] - half));
}
