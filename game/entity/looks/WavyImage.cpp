#include "entity/looks/WavyImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KMipChain.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "data/DebugLog.h"
#include "data/RandomNumbers.h"
#include "entity/looks/ExtentCanvas.h"
#include "data/Utilities.h"
#include "maths/Matrix.h"
#include "pictures/GridMesh.h"

namespace {

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

// One full sway is measured as 20 phases of the wave time, 0.05 apart.
const int MEASURE_PHASES = 20;
const double MEASURE_PHASE_STEP = 0.05;

} // namespace

WavyImage::WavyImage() = default;

WavyImage::WavyImage(const WavyImage &other)
    : m_pointsX(other.m_pointsX), m_pointsY(other.m_pointsY), m_picture(other.m_picture),
      m_level(other.m_level), m_rowTimeRate(other.m_rowTimeRate),
      m_rowAmplitude(other.m_rowAmplitude), m_rowWaveRate(other.m_rowWaveRate),
      m_columnTimeRate(other.m_columnTimeRate), m_columnAmplitude(other.m_columnAmplitude),
      m_columnWaveRate(other.m_columnWaveRate), m_taper(other.m_taper),
      m_taperOffset(other.m_taperOffset), m_quantSteps(other.m_quantSteps),
      m_gridPoints(other.m_gridPoints.size(), 0.0f) {
  m_time = randomRange(0.0, 100.0);
  const NamedCell *shown = m_picture ? m_picture->getLevel(m_level) : nullptr;
  if (other.m_mesh && shown && shown->map && shown->map->isLoaded()) {
    m_mesh.reset(new GridMesh(*other.m_mesh));
    update(randomRange(0.0, 1.0));
  }
}

WavyImage::~WavyImage() = default;

void WavyImage::setImage(const std::string &name) {
  m_picture = ImageMaps::getInstance()->getMipSet(name);
  if (!m_picture) {
    log("WavyImage: no picture set " + name);
    return;
  }
  m_picture->selectMinLevel();
}

void WavyImage::setGridSize(int columns, int rows) {
  m_pointsX = columns + 1;
  m_pointsY = rows + 1;
  const int points = std::max(m_pointsX, 0) * std::max(m_pointsY, 0);
  m_gridPoints.assign(2 * static_cast<size_t>(points), 0.0f);
}

void WavyImage::setWave(double rowTimeRate, double rowAmplitude, double rowWaveRate,
                        double columnTimeRate, double columnAmplitude, double columnWaveRate,
                        bool taper) {
  m_rowTimeRate = rowTimeRate;
  m_rowAmplitude = rowAmplitude;
  m_rowWaveRate = rowWaveRate;
  m_columnTimeRate = columnTimeRate;
  m_columnAmplitude = columnAmplitude;
  m_columnWaveRate = columnWaveRate;
  m_taper = taper;
}

void WavyImage::setQuantSteps(int n) { m_quantSteps = 3 * n; }

double WavyImage::quantise(double x) const {
  if (m_quantSteps <= 0)
    return x;
  return std::trunc(x * m_quantSteps) / m_quantSteps;
}

void WavyImage::createMesh() {
  m_mesh.reset(new GridMesh(1));
  if (m_picture)
    m_level = m_picture->minLevel;
  m_mesh->setPicture(m_picture ? m_picture->getLevel(m_level) : nullptr);
  m_mesh->setSize(m_pointsX - 1, m_pointsY - 1);
}

void WavyImage::ensureMesh() {
  if (m_mesh)
    return;
  createMesh();
  // A random start phase, so images made together do not sway together.
  update(randomRange(0.0, 1.0));
}

bool WavyImage::pictureSize(double &width, double &height) const {
  if (!m_picture)
    return false;
  m_picture->selectLevel(m_level);
  const ImageMap *map = m_picture->currentMap;
  if (!map)
    return false;
  width = map->getUnscaledWidth();
  height = map->getUnscaledHeight();
  return true;
}

void WavyImage::update(double dt) {
  ensureMesh();
  m_time += randomRange(0.9, 1.1) * dt * 0.3;
  const double c = quantise(m_time);

  double w = 0.0, h = 0.0;
  if (pictureSize(w, h)) {
    const double x0 = -w / 2.0, y0 = -h / 2.0;
    // A grid of one point across or down has no spacing to divide by.
    const int rows = std::max(m_pointsY - 1, 1), columns = std::max(m_pointsX - 1, 1);
    double damping = 1.0;
    for (int i = 0; i < m_pointsY; i++) {
      const double down = static_cast<double>(i) / rows;
      if (m_taper)
        damping = std::max(0.0, 1.0 - down - m_taperOffset);
      else
        damping = std::max(0.0, damping - m_taperOffset);
      const double sway = std::sin(down * m_rowWaveRate + c * m_rowTimeRate) * w * m_rowAmplitude;
      for (int j = 0; j < m_pointsX; j++) {
        const double across = static_cast<double>(j) / columns;
        const double bob =
            std::sin(across * m_columnWaveRate + c * m_columnTimeRate) * h * m_columnAmplitude;
        const float x = static_cast<float>(sway * damping + across * w + x0);
        const float y = static_cast<float>(down * h + y0 + bob * damping);
        float *point = &m_gridPoints[2 * (static_cast<size_t>(i) * m_pointsX + j)];
        point[0] = x;
        point[1] = y;
        m_mesh->setOffset(j, i, x, y);
      }
    }
  }
  m_mesh->updateVertices();
}

void WavyImage::setCell(int level) {
  if (level == m_level)
    return;
  m_level = level;
  if (m_mesh)
    m_mesh->setPicture(m_picture ? m_picture->getLevel(level) : nullptr);
}

void WavyImage::draw(const Matrix &matrix, float alpha) {
  if (m_mesh)
    m_mesh->draw(matrix, alpha);
}

void WavyImage::countImageUse(std::map<MipSet *, int> &uses) const { ++uses[m_picture]; }

// Every phase is drawn into one picture just large enough for what the
// phases can cover, and only into the bands along its edges, and only the
// phases that can cover a pixel of the band. A pixel's alpha only grows as
// phases are drawn over it, so the covered box is the one each phase drawn
// alone would give together.
void WavyImage::measureBounds(int &minX, int &minY, int &maxX, int &maxY) {
  if (!m_picture)
    return;
  const double savedTime = m_time;
  std::vector<float> samples;
  samples.reserve(m_gridPoints.size() * MEASURE_PHASES);
  for (int phase = 0; phase < MEASURE_PHASES; phase++) {
    m_time = phase * MEASURE_PHASE_STEP;
    update(0.01);
    samples.insert(samples.end(), m_gridPoints.begin(), m_gridPoints.end());
  }
  m_time = savedTime;
  if (samples.empty())
    return;

  // Each phase's box: the bilinear mesh stays inside the box of its grid
  // points.
  const size_t perPhase = m_gridPoints.size();
  std::vector<double> boxes(4 * MEASURE_PHASES);
  for (int phase = 0; phase < MEASURE_PHASES; phase++) {
    double *box = &boxes[4 * phase];
    box[0] = box[1] = std::numeric_limits<double>::max();
    box[2] = box[3] = -std::numeric_limits<double>::max();
    for (size_t i = 0; i < perPhase; i++) {
      const double v = samples[perPhase * phase + i];
      box[i % 2] = std::min(box[i % 2], v);
      box[i % 2 + 2] = std::max(box[i % 2 + 2], v);
    }
  }
  const NamedCell *shown = m_picture->getLevel(m_level);
  if (!shown || !shown->map || !shown->map->isDrawable())
    return; // nothing would be drawn
  // The parts of the mesh that show the picture's clear margins cover nothing.
  if (!narrowToCoveredTexels(*shown, samples, boxes))
    return;
  double all[4] = {boxes[0], boxes[1], boxes[2], boxes[3]};
  for (int phase = 1; phase < MEASURE_PHASES; phase++) {
    const double *box = &boxes[4 * phase];
    all[0] = std::min(all[0], box[0]);
    all[1] = std::min(all[1], box[1]);
    all[2] = std::max(all[2], box[2]);
    all[3] = std::max(all[3], box[3]);
  }
  // A phase drawn before is drawn again the same; a phase with an upright
  // grid cell may be blitted as a picture and is drawn whole.
  std::vector<char> repeated(MEASURE_PHASES, 0), upright(MEASURE_PHASES, 0);
  for (int phase = 0; phase < MEASURE_PHASES; phase++) {
    const float *points = &samples[perPhase * phase];
    for (int earlier = 0; earlier < phase && !repeated[phase]; earlier++)
      repeated[phase] = std::equal(points, points + perPhase, &samples[perPhase * earlier]);
    upright[phase] = hasUprightCell(points);
  }
  ExtentCanvas canvas("WavyImage", all[0], all[1], all[2], all[3]);
  canvas.measure(
      [&]() {
        for (int phase = 0; phase < MEASURE_PHASES; phase++) {
          const double *box = &boxes[4 * phase];
          if (repeated[phase] || canvas.isWholePass() != static_cast<bool>(upright[phase]))
            continue;
          if (!canvas.isWholePass() && !canvas.mayCover(box[0], box[1], box[2], box[3]))
            continue;
          const float *points = &samples[perPhase * phase];
          for (int i = 0; i < m_pointsY; i++)
            for (int j = 0; j < m_pointsX; j++) {
              const float *point = points + 2 * (static_cast<size_t>(i) * m_pointsX + j);
              m_mesh->setOffset(j, i, point[0], point[1]);
            }
          m_mesh->updateVertices();
          m_mesh->draw(canvas.getPlacement(), 1.0f);
        }
      },
      minX, minY, maxX, maxY);
}

bool WavyImage::hasUprightCell(const float *points) const {
  // Placed on the picture, nearly level sides may become level.
  const float tolerance = 1e-3f;
  const auto level = [&](const float *a, const float *b, int axis) {
    return std::fabs(a[axis] - b[axis]) <= tolerance;
  };
  for (int i = 0; i + 1 < m_pointsY; i++)
    for (int j = 0; j + 1 < m_pointsX; j++) {
      const float *p00 = points + 2 * (static_cast<size_t>(i) * m_pointsX + j);
      const float *p10 = p00 + 2, *p01 = p00 + 2 * m_pointsX, *p11 = p01 + 2;
      // Either diagonal may split the cell; a triangle of an upright
      // rectangle has a level side across and one down.
      if ((level(p00, p10, 1) && (level(p00, p01, 0) || level(p10, p11, 0))) ||
          (level(p01, p11, 1) && (level(p00, p01, 0) || level(p10, p11, 0))))
        return true;
    }
  return false;
}

bool WavyImage::narrowToCoveredTexels(const NamedCell &shown, const std::vector<float> &samples,
                                      std::vector<double> &boxes) const {
  shown.select();
  ImageMap *map = shown.map;
  KGraphicSDL *graphic = map->getGraphic();
  const ImageMapCell &cell = map->getCell(shown.index);
  const int columns = m_pointsX - 1, rows = m_pointsY - 1;
  const double cellWidth = cell.x2 - cell.x1, cellHeight = cell.y2 - cell.y1;
  if (!graphic || cellWidth <= 0 || cellHeight <= 0 || graphic->getPixelWidth() <= 0 ||
      graphic->getPixelHeight() <= 0 || columns < 1 || rows < 1)
    return true; // the grids' boxes they are
  // Atlas units per texel of the full picture.
  const double texel = std::max(graphic->getWidth() / graphic->getPixelWidth(),
                                graphic->getHeight() / graphic->getPixelHeight());
  const size_t perPhase = 2 * static_cast<size_t>(m_pointsX) * m_pointsY;
  const auto at = [&](size_t phase, int column, int row) {
    return &samples[phase * perPhase + 2 * (static_cast<size_t>(row) * m_pointsX + column)];
  };

  // A texel further for the renderer's rounding of texture coordinates and
  // one for filtering. The renderer samples a mip level picked from the
  // texels a pixel spans, on average over the draw's triangles; that level's
  // texel blends the 2^level texels of the full picture beneath it, so its
  // alpha may show up to twice that further.
  int spread = 0;
  if (const int levels = graphic->getMipLevelCount()) {
    const double texelsAcross = cellWidth / columns / texel, texelsDown = cellHeight / rows / texel;
    double most = 0.0;
    for (size_t phase = 0; phase < MEASURE_PHASES; phase++)
      for (int i = 0; i < rows; i++)
        for (int j = 0; j < columns; j++) {
          const float *p00 = at(phase, j, i), *p10 = at(phase, j + 1, i);
          const float *p01 = at(phase, j, i + 1), *p11 = at(phase, j + 1, i + 1);
          most = std::max(most, texelsPerPixel(p00, p10, p01, texelsAcross, texelsDown));
          most = std::max(most, texelsPerPixel(p11, p01, p10, -texelsAcross, -texelsDown));
          most = std::max(most, texelsPerPixel(p10, p00, p11, -texelsAcross, texelsDown));
          most = std::max(most, texelsPerPixel(p01, p11, p00, texelsAcross, -texelsDown));
        }
    const int level = KMipChain::levelFor(static_cast<float>(most), levels);
    spread = level > 0 ? 2 << level : 0;
  }
  const double reach = std::ceil((2 + spread) * texel);

  double texels[4];
  const int found = coveredTexels(*map, cell, reach, texels);
  if (found < 0)
    return true; // not looked at: the grids' boxes they are
  if (found == 0)
    return false; // a clear picture covers nothing
  // The covered texels with their reach, as fractions of the cell; the mesh
  // maps the cell's corners to its grid's corners.
  const double s0 = std::max(0.0, std::min(1.0, (texels[0] - reach - cell.x1) / cellWidth));
  const double s1 = std::max(0.0, std::min(1.0, (texels[2] + reach - cell.x1) / cellWidth));
  const double t0 = std::max(0.0, std::min(1.0, (texels[1] - reach - cell.y1) / cellHeight));
  const double t1 = std::max(0.0, std::min(1.0, (texels[3] + reach - cell.y1) / cellHeight));

  // Each grid cell is drawn as two triangles, split along either diagonal;
  // each triangle's map, stretched over the whole grid cell, sends the
  // part of the covered rectangle inside that cell into the box of the
  // images of the rectangle's corners.
  for (size_t phase = 0; phase < MEASURE_PHASES; phase++) {
    double out[4] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                     -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    for (int i = 0; i < rows; i++) {
      const double b0 = std::max(0.0, t0 * rows - i), b1 = std::min(1.0, t1 * rows - i);
      if (b0 > b1)
        continue;
      for (int j = 0; j < columns; j++) {
        const double a0 = std::max(0.0, s0 * columns - j), a1 = std::min(1.0, s1 * columns - j);
        if (a0 > a1)
          continue;
        const float *p[4] = {at(phase, j, i), at(phase, j + 1, i), at(phase, j, i + 1), at(phase, j + 1, i + 1)};
        for (int k = 0; k < 4; k++) {
          const double a = k % 2 ? a1 : a0, b = k / 2 ? b1 : b0;
          for (int axis = 0; axis < 2; axis++) {
            const double q00 = p[0][axis], q10 = p[1][axis], q01 = p[2][axis], q11 = p[3][axis];
            const double images[4] = {
                q00 + a * (q10 - q00) + b * (q01 - q00),
                q11 + (1 - a) * (q01 - q11) + (1 - b) * (q10 - q11),
                q10 + (1 - a) * (q00 - q10) + b * (q11 - q10),
                q01 + a * (q11 - q01) + (1 - b) * (q00 - q01),
            };
            for (double v : images) {
              out[axis] = std::min(out[axis], v);
              out[axis + 2] = std::max(out[axis + 2], v);
            }
          }
        }
      }
    }
    // A pixel whose centre lies in the box may reach a pixel past it, and
    // the renderer places vertices to whole pixels.
    double *box = &boxes[4 * phase];
    box[0] = std::max(box[0], out[0] - 2.0);
    box[1] = std::max(box[1], out[1] - 2.0);
    box[2] = std::min(box[2], out[2] + 2.0);
    box[3] = std::min(box[3], out[3] + 2.0);
  }
  return true;
}

double WavyImage::texelsPerPixel(const float *corner, const float *across, const float *down, double texelsAcross,
                                 double texelsDown) {
  const double e1x = across[0] - corner[0], e1y = across[1] - corner[1];
  const double e2x = down[0] - corner[0], e2y = down[1] - corner[1];
  const double det = e1x * e2y - e2x * e1y;
  // A flat triangle covers no pixel.
  if (!(std::fabs(det) > 1e-9))
    return 0.0;
  // Texel change per pixel along x and along y, as the renderer reckons it.
  const double dudx = texelsAcross * e2y / det, dvdx = -texelsDown * e1y / det;
  const double dudy = -texelsAcross * e2x / det, dvdy = texelsDown * e1x / det;
  const double rho = std::max(std::hypot(dudx, dvdx), std::hypot(dudy, dvdy));
  return std::isfinite(rho) ? rho : 0.0;
}

int WavyImage::coveredTexels(ImageMap &map, const ImageMapCell &cell, double reach, double texels[4]) {
  KGraphicSDL *graphic = map.getGraphic();
  const double x1 = std::max(0.0, cell.x1 - reach), y1 = std::max(0.0, cell.y1 - reach);
  const double x2 = std::min(static_cast<double>(graphic->getWidth()), cell.x2 + reach);
  const double y2 = std::min(static_cast<double>(graphic->getHeight()), cell.y2 + reach);
  const double width = x2 - x1, height = y2 - y1;
  // Drawn one atlas unit to a pixel about the origin, within the picture
  // a measurement may use.
  if (width <= 0 || height <= 0 || width > ExtentCanvas::MAX_SIDE - 8 || height > ExtentCanvas::MAX_SIDE - 8)
    return -1;
  const double left = -std::floor(width / 2), top = -std::floor(height / 2);
  ExtentCanvas canvas("WavyImage", left, top, left + width, top + height);
  int found[4] = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                  std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
  const bool any = canvas.measure(
      [&]() {
        map.drawSourceRectWithMatrix(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                                     static_cast<float>(y2), canvas.getPlacement(), static_cast<float>(left),
                                     static_cast<float>(top), static_cast<float>(left + width),
                                     static_cast<float>(top), static_cast<float>(left + width),
                                     static_cast<float>(top + height), static_cast<float>(left),
                                     static_cast<float>(top + height), 1.0f, 1.0f, 1.0f, 1.0f);
      },
      found[0], found[1], found[2], found[3]);
  if (!any)
    return 0;
  // Pixel (x, y) shows the texel from (x, y) to (x + 1, y + 1) past the corner.
  texels[0] = x1 + found[0] - left;
  texels[1] = y1 + found[1] - top;
  texels[2] = x1 + found[2] - left + 1;
  texels[3] = y1 + found[3] - top + 1;
  return 1;
}
