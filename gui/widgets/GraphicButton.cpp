/*
 * Shows one of four pictures, chosen by the button's visual state, with a tint for each state and
 * an optional shadow. Pictures are looked up by name once, and updateSelf then refits the window
 * to the current one for as long as automatic sizing lasts. One state index selects both picture
 * and tint, so the two arrays must keep the order of the state constants.
 */
#include "widgets/GraphicButton.h"

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"

namespace PGUI {

namespace {

// A state outside 0 to 3 counts as normal, which keeps the array accesses in range.
int stateIndex(int state) { return state < 0 || state > 3 ? 0 : state; }

} // namespace

GraphicButton::GraphicButton(CanvasScaler *scaler) : Button(scaler) {}

GraphicButton::~GraphicButton() {
  for (NamedCell *&picture : m_pictures)
    picture = nullptr;
}

void GraphicButton::setPictures(std::string normal, std::string down, std::string highlighted,
                                std::string disabled) {
  ImageMaps *maps = ImageMaps::getInstance();
  m_pictures[STATE_NORMAL] = maps->getNamedCell(normal);
  m_pictures[STATE_DOWN] = maps->getNamedCell(down);
  m_pictures[STATE_HIGHLIGHTED] = maps->getNamedCell(highlighted);
  m_pictures[STATE_DISABLED] = maps->getNamedCell(disabled);
  sizeToPicture();
}

void GraphicButton::setPressedColour(float r, float g, float b, float a) {
  float *t = m_tints[STATE_DOWN];
  t[0] = r;
  t[1] = g;
  t[2] = b;
  t[3] = a;
}

void GraphicButton::setColour(float r, float g, float b, float a) {
  float *t = m_tints[STATE_DISABLED];
  t[0] = r;
  t[1] = g;
  t[2] = b;
  t[3] = a;
}

void GraphicButton::setShadow(bool on, int offsetX, int offsetY) {
  m_shadow = on;
  m_shadowOffsetX = offsetX;
  m_shadowOffsetY = offsetY;
}

NamedCell *GraphicButton::getPicture(int state) const { return m_pictures[stateIndex(state)]; }
const float *GraphicButton::getTint(int state) const { return m_tints[stateIndex(state)]; }

void GraphicButton::sizeToPicture() {
  // The setters clear the auto size flag; it is set again so the next picture
  // resizes the button too, until a size comes from outside.
  if (!m_autoSize || !m_pictures[STATE_NORMAL])
    return;
  // A state without a picture takes its size from the normal one, so the button does not lose its
  // size in that state. draw has no such fallback and paints only the children then.
  NamedCell *picture = m_pictures[stateIndex(m_visualState)];
  if (!picture)
    picture = m_pictures[STATE_NORMAL];
  if (!picture->map)
    return;
  picture->select();
  setPixelWidth(picture->map->getWidth());
  setPixelHeight(picture->map->getHeight());
  m_autoSize = true;
}

void GraphicButton::updateSelf() {
  Button::updateSelf();
  // Repeated at each update, because a new visual state can bring a picture of another size.
  sizeToPicture();
}

void GraphicButton::draw() {
  int state = stateIndex(m_visualState);
  NamedCell *picture = m_pictures[state];
  if (picture && picture->map) {
    ImageMap *map = picture->map;
    const float *tint = m_tints[state];
    float alpha = (float)getEffectiveAlpha();
    float left = (float)getContentLeft(), top = (float)getContentTop();
    float right = (float)getContentRight(), bottom = (float)getContentBottom();
    if (m_shadow) {
      picture->select();
      // The shadow is the same picture in black at a quarter of the tint's alpha, so 0.8 becomes
      // 0.2. It is drawn first and lies beneath the picture.
      map->setColour(0.0f, 0.0f, 0.0f, tint[3] * 0.25f);
      map->drawStretched(canvasToScreenXf(left + m_shadowOffsetX),
                         canvasToScreenYf(top + m_shadowOffsetY),
                         canvasToScreenXf(right + m_shadowOffsetX),
                         canvasToScreenYf(bottom + m_shadowOffsetY), alpha);
    }
    picture->select();
    map->setColour(tint[0], tint[1], tint[2], tint[3]);
    map->drawStretched(canvasToScreenXf(left), canvasToScreenYf(top), canvasToScreenXf(right),
                       canvasToScreenYf(bottom), alpha);
    // The colour is set on the map, not on the cell, so without this the tint would remain for
    // whatever is drawn from the map next.
    map->resetColour();
  }
  Window::draw();
}

} // namespace PGUI
