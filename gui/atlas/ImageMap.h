#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "atlas/ImageMapCell.h"
#include "maths/Matrix.h"

class Colour;
class KGraphicSDL;

// One atlas: a picture file and the list of its cells. It owns the engine
// picture while loaded and draws its current cell. The current cell, tint and
// blend mode are shared by every user of the map, so each user selects its
// cell and sets the tint right before it draws.
//
// Draws do nothing while the map is unloaded, skips drawing, holds a picture
// that failed to load, or has no valid cell selected.
class ImageMap {
public:
  // A map of the registry: the picture is the name in the graphics folder.
  explicit ImageMap(std::string name);
  // A stand-alone map: the picture is folder (with its separator) + file.
  ImageMap(std::string folder, std::string file);
  ~ImageMap();
  ImageMap(const ImageMap &) = delete;
  ImageMap &operator=(const ImageMap &) = delete;

  // Loads the ".png", else the ".jpg" with an optional mask, when not
  // loaded yet; a loaded map starts with no cell selected and no clip.
  void load();
  // load, but the pixels of a picture without a mask decode on a worker
  // thread while the caller goes on; the first real use waits for them.
  void loadInBackground();
  void unload();
  // unload with the teardown's log lines.
  void clearGraphic();
  // After loadInBackground the pixels may still be decoding; the size is known. The
  // first draw, drawability question or getGraphic waits for them and makes
  // the texture; a map unloaded before that never makes one.
  bool isLoaded() const { return m_graphic != nullptr; }
  // Loaded with a picture that can be drawn and not set to skip drawing.
  bool isDrawable() const;
  KGraphicSDL *getGraphic() const;
  // The engine picture without waiting for its pixels: for its size and
  // identity (texture coordinates), never for drawing.
  KGraphicSDL *peekGraphic() const { return m_graphic; }
  // The pixels are still being decoded: nothing has needed them yet.
  bool isPending() const;
  // Pending with its pixels decoded: making the texture would not wait.
  // False for a file that failed to decode.
  bool isDecodedAndPending() const;
  // Makes the empty texture of a pending picture now and fills it later
  // (KGraphicSDL::prepareDeferredTexture); false when there was none to make.
  bool prepareTexture();

  // Cells. An origWidth or origHeight of 0 or less takes the rectangle's size.
  void addCell(int x1, int y1, int x2, int y2, int cropOffsetX, int cropOffsetY, int origWidth,
               int origHeight, double scaleFromRaw);
  void addFullImageCell();
  // count -1 adds every cell of the grid over the declared size.
  void addCellGrid(int cellWidth, int cellHeight, int count);
  // The same with a one-pixel border round every cell.
  void addPaddedCellGrid(int cellWidth, int cellHeight, int count);
  // An index outside the cells gives an empty cell.
  const ImageMapCell &getCell(int index) const;
  int getCellCount() const { return (int)m_cells.size(); }
  // A cell the first frames draw (the mouse cursor's) while the map's
  // pixels are not yet a texture: drawAt then draws it from a small texture
  // of its own, cut from the decoded pixels, and the whole texture is made
  // later. Every other draw makes the whole texture first, as before.
  void keepCellApart(int index);
  bool isCellKeptApart(int index) const { return m_apartCells.count(index) != 0; }
  bool hasCellsKeptApart() const { return !m_apartCells.empty(); }
  // An index outside the cells selects none: draws then do nothing and
  // size queries answer 0.
  void setCell(int index);
  int getCurrentCellIndex() const { return m_currentCell; }

  // Queries on the current cell.
  int getWidth() const { return current().origWidth; }
  int getHeight() const { return current().origHeight; }
  double getWidthDouble() const { return current().origWidth; }
  double getHeightDouble() const { return current().origHeight; }
  double getUnscaledWidth() const;
  double getUnscaledHeight() const;
  double getCellScale() const { return current().scaleFromRaw; }
  // Widens the box by the extent of the cell's visible pixels, in raw units
  // about the full picture's centre. Renders off-screen.
  void getOpaqueBounds(int &minX, int &minY, int &maxX, int &maxY);

  std::string getName() const { return m_name; }
  std::string getGroup() const { return m_group; }
  void setGroup(std::string group) { m_group = group; }
  void setSize(int width, int height);
  int getDeclaredWidth() const { return m_declaredWidth; }
  int getDeclaredHeight() const { return m_declaredHeight; }
  bool isAlwaysNeeded() const { return m_alwaysNeeded; }
  void setAlwaysNeeded(bool alwaysNeeded);
  bool isNeeded() const { return m_needed; }
  // Stays true while the map is always needed.
  void setNeeded(bool needed);
  void setSkipDrawing(bool skip) { m_skipDrawing = skip; }
  bool getSkipDrawing() const { return m_skipDrawing; }
  void setHalfSize(bool halfSize) { m_halfSize = halfSize; }
  // Forced off while mipmaps are not allowed; both take effect at the next load.
  void setUseMipmaps(bool use);
  bool getUseMipmaps() const { return m_useMipmaps; }

  // State of the engine picture; nothing while the map is not loaded.
  void setColour(float r, float g, float b, float a);
  void resetColour();
  void setAdditiveBlend();
  void setAlphaBlend();
  void setWrapRepeat();
  // Clip of drawAt, in destination pixels; kept even while not loaded.
  void setClipRect(bool on, int x1, int y1, int x2, int y2);

  // Draws of the current cell. Angles in degrees; alpha multiplies the tint.
  void drawPivoted(float x, float y, float pivotX, float pivotY, float angle, float scaleX,
                   float scaleY, float alpha, bool flipX = false, bool flipY = false);
  void drawCentred(float x, float y, float angle, float scale, float alpha, bool flipX = false,
                   bool flipY = false);
  void drawCentredScaledXY(float x, float y, float angle, float scaleX, float scaleY, float alpha,
                           bool flipX = false, bool flipY = false);
  // Margins in raw units are cut off the cell.
  void drawPivotedCropped(float x, float y, float pivotX, float pivotY, float angle, float scale,
                          float alpha, bool flipX, bool flipY, int cropLeft, int cropTop,
                          int cropRight, int cropBottom);
  // The full picture's top-left corner at (x, y), cut to the clip when on.
  void drawAt(int x, int y, float angle, float zoom, float alpha, bool flipX = false,
              bool flipY = false);
  void drawStretched(float x1, float y1, float x2, float y2, float alpha, bool flipX = false,
                     bool flipY = false);
  // The left fraction (0..1) of the cell over the same part of the rectangle.
  void drawStretchedPartial(float x1, float y1, float x2, float y2, float alpha, float fraction);
  // Corners top-left, top-right, bottom-right, bottom-left.
  void drawQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);
  // The matrix takes raw units about the full picture's centre.
  void drawWithMatrix(Matrix matrix);
  // Colours of the corners top-left, top-right, bottom-left, bottom-right.
  void drawWithMatrixFourColours(Matrix matrix, const Colour &topLeft, const Colour &topRight,
                                 const Colour &bottomLeft, const Colour &bottomRight, float alpha);
  // Widens box (inclusive pixels) by what that draw of the current cell
  // would cover, without drawing (KGraphicSDL::widenByCover); false when
  // it would cover none.
  bool widenByCoverFourColours(Matrix matrix, const Colour &topLeft, const Colour &topRight,
                               const Colour &bottomLeft, const Colour &bottomRight, float alpha,
                               int box[4]);
  // A source rectangle of the picture (not a cell) onto four points in the
  // matrix's input space.
  void drawSourceRectWithMatrix(float sx1, float sy1, float sx2, float sy2, Matrix matrix,
                                float px0, float py0, float px1, float py1, float px2, float py2,
                                float px3, float py3, float r, float g, float b, float a);
  // Many soft copies of a source rectangle at once, eight corner floats
  // (points 0 to 3 as above) and one alpha each: on the software renderer
  // they share one coarse layer (KGraphicSDL::blitSoftQuads).
  void drawSourceRectSoftQuadsWithMatrix(float sx1, float sy1, float sx2, float sy2,
                                         const Matrix &matrix, const float *corners,
                                         const float *alphas, int count, int shrink);

  // Process-wide: "-nomipmaps" turns this off before any map is made.
  static void setMipmapsAllowed(bool allowed) { s_mipmapsAllowed = allowed; }
  static bool areMipmapsAllowed() { return s_mipmapsAllowed; }
  // Called with false before and true after the off-screen rendering of
  // getOpaqueBounds; the shell hides its mouse cursor through it.
  typedef void (*CursorVisibilityHook)(bool visible);
  static void setCursorVisibilityHook(CursorVisibilityHook hook) { s_cursorHook = hook; }

  // The largest render target getOpaqueBounds tries; a picture that still
  // reaches its edge is measured as far as it goes.
  static const int OPAQUE_BOUNDS_MAX_SIDE = 8192;

private:
  const ImageMapCell &current() const;
  // The current cell when the map can draw it, else null.
  const ImageMapCell *drawableCell() const;
  void load(bool inBackground);
  bool loadFile(const std::string &path, const std::string &maskPath, bool inBackground);
  // Makes the texture of a deferred load; logs when it fails.
  void settle() const;
  void resetState();
  // The picture and the cell (moved into it) drawAt draws the current cell
  // from: the current cell's own cut while it is kept apart and the whole
  // texture is not made yet, else the map's picture and cell; null cell
  // when nothing is drawn.
  const ImageMapCell *drawAtSource(KGraphicSDL *&picture);
  void dropCuts() const;
  void addGrid(int cellWidth, int cellHeight, int count, int border);
  // One off-screen rendering of the cell into a side x side target: false
  // when the target could not be made; touched is set when the visible
  // pixels reach the target's edge.
  bool probeOpaqueBounds(int side, int bounds[4], bool &touched);

  std::string m_name;
  bool m_standalone = false;
  std::string m_folder;
  std::string m_group;
  KGraphicSDL *m_graphic = nullptr;
  bool m_useMipmaps = true;
  bool m_halfSize = false;
  bool m_skipDrawing = false;
  int m_declaredWidth = -1, m_declaredHeight = -1;
  bool m_alwaysNeeded = false;
  bool m_needed = false;
  int m_currentCell = -1;
  std::vector<std::unique_ptr<ImageMapCell>> m_cells;
  // Cuts of the cells kept apart, made on their first draw; a cell whose cut
  // failed keeps a null picture and is drawn from the whole texture.
  struct Cut {
    std::unique_ptr<KGraphicSDL> picture;
    ImageMapCell cell;
  };
  std::set<int> m_apartCells;
  mutable std::map<int, Cut> m_cuts;
  bool m_clipOn = false;
  int m_clipX1 = 0, m_clipY1 = 0, m_clipX2 = 0, m_clipY2 = 0;
  // The engine could not read the picture: it stays loaded but draws nothing.
  mutable bool m_pictureFailed = false;

  static bool s_mipmapsAllowed;
  static CursorVisibilityHook s_cursorHook;
};
