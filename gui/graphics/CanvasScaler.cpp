/*
 * Turns canvas coordinates into display pixels and back with a scale and a pair of offsets that
 * setCanvasSize works out from the display size in the settings. Positions use scale and offset,
 * while lengths use the scale alone. The whole-number variants run the float conversion first and
 * round its result last. Until a fit succeeds, the conversions go on using the values already
 * held.
 */
#include "graphics/CanvasScaler.h"

#include <climits>
#include <cmath>

#include "KEngine.h"
#include "shell/SettingsAccess.h"

namespace PGUI {

namespace {

// Nearest integer, halves up; out-of-range values saturate instead of
// overflowing the conversion.
int nearestInt(double v) {
  double n = std::floor(v + 0.5);
  // Written as a negated comparison so that NaN, which fails every comparison, lands here too and
  // becomes 0. Halves go up for negatives as well: -2.5 gives floor(-2.0) = -2.
  if (!(n > (double)INT_MIN))
    return n != n ? 0 : INT_MIN;
  if (n >= (double)INT_MAX)
    return INT_MAX;
  return (int)n;
}

// The half is added in float, so nearestInt receives a whole number and only clamps and converts
// it.
int nearestIntF(float v) { return nearestInt(std::floor(v + 0.5f)); }

} // namespace

CanvasScaler::CanvasScaler() {}

CanvasScaler::~CanvasScaler() {}

void CanvasScaler::setCanvasSize(int width, int height) {
  // Stored ahead of the checks, so the size getters report the requested canvas even when the
  // mapping stays as it was.
  m_canvasWidth = width;
  m_canvasHeight = height;
  const SettingsAccess *settings = getSettings();
  if (!settings) {
    logMessage("CanvasScaler: no settings yet, canvas %d x %d left unscaled", width, height);
    return;
  }
  int displayWidth = settings->getWidth(), displayHeight = settings->getHeight();
  // A zero scale would make every canvas conversion divide by zero.
  if (width <= 0 || height <= 0 || displayWidth <= 0 || displayHeight <= 0) {
    logMessage("CanvasScaler: cannot fit canvas %d x %d into display %d x %d", width, height,
               displayWidth, displayHeight);
    return;
  }
  float w = (float)displayWidth, h = (float)displayHeight;
  float a = (float)width / (float)height;
  // A canvas relatively wider than the display is limited by width, any other by height. For 800 x
  // 600 on 1920 x 1080, a is 1.33 against 1.78, so the scale is 1080 / 600 = 1.8 and m_offsetX is
  // (1920 - 1440) / 2 = 240; canvas x 100 then lands on 420.
  if (a > w / h) {
    m_scale = w / (float)width;
    m_offsetY = (h - w / a) * 0.5f;
  } else {
    m_scale = h / (float)height;
    m_offsetX = (w - h * a) * 0.5f;
  }
}

float CanvasScaler::toScreenX(float x) { return x * m_scale + m_offsetX; }

float CanvasScaler::toScreenY(float y) { return y * m_scale + m_offsetY; }

int CanvasScaler::toScreenXInt(int x) { return nearestIntF(toScreenX((float)x)); }

int CanvasScaler::toScreenYInt(int y) { return nearestIntF(toScreenY((float)y)); }

float CanvasScaler::toCanvasX(float x) { return (x - m_offsetX) / m_scale; }

float CanvasScaler::toCanvasY(float y) { return (y - m_offsetY) / m_scale; }

int CanvasScaler::toCanvasXInt(int x) { return nearestInt(toCanvasX((float)x)); }

int CanvasScaler::toCanvasYInt(int y) { return nearestInt(toCanvasY((float)y)); }

float CanvasScaler::toScreenLength(float length) { return length * m_scale; }

int CanvasScaler::toScreenLengthInt(int length) {
  return nearestIntF((float)length * m_scale);
}

float CanvasScaler::toCanvasLength(float length) { return length / m_scale; }

int CanvasScaler::toCanvasLengthInt(int length) {
  return nearestInt((float)length / m_scale);
}

float CanvasScaler::getScale() { return m_scale; }

} // namespace PGUI
