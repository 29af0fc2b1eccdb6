/*
 * Draws one paperclip at a fixed place on the ball and blends its colour over time. fadeToColour
 * notes both ends of the blend and restarts the clock, update moves the current colour along, and
 * draw paints with whatever colour is current. updateLevel picks the picture level from the scale
 * setPlacement works out, so it has to run again after a new placement.
 */
#include "entity/looks/SinglePaperclipBase.h"

#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "entity/looks/PaperclipColours.h"
#include "maths/Matrix.h"
#include "shell/Timer.h"

#include <algorithm>

SinglePaperclipBase::SinglePaperclipBase()
    : m_picture(ImageMaps::getInstance()->getMipSet("paperclip")) {}

SinglePaperclipBase::~SinglePaperclipBase() = default;

void SinglePaperclipBase::fadeToColour(const Colour &colour) {
  // The fade starts from the colour shown now, so a call in mid-fade goes on without a jump.
  m_fadeFrom = m_colour;
  m_fadeTo = colour;
  m_fading = 1;
  m_fadeTime = 0.0;
}

void SinglePaperclipBase::setPlacement(const Point2D &position, double angle, double scale) {
  m_position = position;
  m_angle = angle;
  m_scale = scale;
  // A smallest level 25 wide at scale 0.5 gives 100 / 25 * 0.5 = 2, which draws it 50 units long.
  const double width = paperclip::smallestLevelWidth(m_picture);
  // Without its picture the sprite draws nothing, so any scale will do.
  m_drawScale = width > 0.0 ? 100.0 / width * scale : scale;
}

void SinglePaperclipBase::setColour(float r, float g, float b, float a) {
  m_colour = Colour(r, g, b, a);
}

void SinglePaperclipBase::setRandomColour() { setColourValue(randomPaperclipColour()); }

void SinglePaperclipBase::update() {
  m_fadeTime += g_stepTime;
  if (m_fading != 1)
    return;
  if (m_fadeTime > 4.0) {
    setColourValue(m_fadeTo);
    m_fading = 0;
    return;
  }
  // After 1 s k is 0.25: three quarters of the old colour and one quarter of the new.
  const float k = static_cast<float>(std::min(std::max(m_fadeTime * 0.25, 0.0), 1.0));
  setColour(m_fadeFrom.r * (1.0f - k) + m_fadeTo.r * k, m_fadeFrom.g * (1.0f - k) + m_fadeTo.g * k,
            m_fadeFrom.b * (1.0f - k) + m_fadeTo.b * k, 1.0f);
}

void SinglePaperclipBase::draw(const Matrix &matrix, float alpha, bool outline) {
  Matrix shadow = matrix;
  shadow.translate(m_position.x + 1.0, m_position.y + 1.0);
  shadow.rotate(m_angle);
  shadow.scale(m_drawScale);
  Matrix placed = matrix;
  placed.translate(m_position.x, m_position.y);
  placed.rotate(m_angle);
  Matrix sprite = placed;
  sprite.scale(m_drawScale);
  // Level -1 means updateLevel has not chosen one yet, so the picture's lowest level stands in.
  const int level = m_level == -1 && m_picture ? m_picture->minLevel : m_level;
  paperclip::drawSprite(m_picture, level, shadow, sprite, placed, m_drawScale, m_colour, alpha,
                        1.0f, outline);
}

void SinglePaperclipBase::dumpToLog() const {
  DebugLog::getInstance()->write("addSinglePaperclipBase(" + doubleToString(m_position.x) + ", " +
                                 doubleToString(m_position.y) + ", " + doubleToString(m_angle) +
                                 ", " + doubleToString(m_scale) + ");");
}

void SinglePaperclipBase::updateLevel(double ballScale) {
  if (m_picture)
    m_level = m_picture->levelForScale(static_cast<float>(ballScale * m_drawScale));
}

void SinglePaperclipBase::copyColoursFrom(const SinglePaperclipBase &other) {
  m_colour = other.m_colour;
  m_fadeFrom = other.m_fadeFrom;
  m_fadeTo = other.m_fadeTo;
  m_fading = other.m_fading;
  m_fadeTime = other.m_fadeTime;
}
