#include "entity/looks/WavyImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "atlas/ImageMap.h"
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

// Every phase is drawn into one picture just large enough for the grid
// points of all of them (the mesh between the points stays inside their
// box), and the picture is read back once. A pixel's alpha only grows as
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

  double low[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  double high[2] = {-low[0], -low[1]};
  for (size_t i = 0; i < samples.size(); i++) {
    low[i % 2] = std::min(low[i % 2], static_cast<double>(samples[i]));
    high[i % 2] = std::max(high[i % 2], static_cast<double>(samples[i]));
  }
  const NamedCell *shown = m_picture->getLevel(m_level);
  if (!shown || !shown->map || !shown->map->isDrawable())
    return; // nothing would be drawn
  // The bilinear mesh stays inside the box of its grid points.
  ExtentCanvas canvas("WavyImage", low[0], low[1], high[0], high[1]);
  if (!canvas.begin())
    return;
  const size_t perPhase = m_gridPoints.size();
  for (int phase = 0; phase < MEASURE_PHASES; phase++) {
    const float *points = &samples[perPhase * phase];
    for (int i = 0; i < m_pointsY; i++)
      for (int j = 0; j < m_pointsX; j++) {
        const float *point = points + 2 * (static_cast<size_t>(i) * m_pointsX + j);
        m_mesh->setOffset(j, i, point[0], point[1]);
      }
    m_mesh->updateVertices();
    m_mesh->draw(canvas.getPlacement(), 1.0f);
  }
  canvas.finish(minX, minY, maxX, maxY);
}
