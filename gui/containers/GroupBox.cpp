/*
 * Keeps an inner content window to which addChild and removeChild redirect, so added children sit
 * inside the border. updateSelf refits that window to the box, and draw paints fill, border and
 * then the children.
 */
#include "containers/GroupBox.h"

#include "graphics/Shapes.h"

namespace PGUI {

GroupBox::GroupBox(CanvasScaler *scaler) : Window(scaler) {
  m_content = new Window(scaler);
  m_content->setOffsetRelativeFlags(false, false);
  m_content->setSizeRelativeFlags(false, false);
  // The qualified call is needed: the class's own addChild would add the content window to itself.
  Window::addChild(m_content);
}

GroupBox::~GroupBox() {
  Window::removeChild(m_content);
  delete m_content;
}

// The content window shares the group box's scaler, so the child ends up
// with it as the window's addChild hands it down.
void GroupBox::addChild(Window *child) { m_content->addChild(child); }

void GroupBox::removeChild(Window *child) { m_content->removeChild(child); }

void GroupBox::updateSelf() {
  Window::updateSelf();
  // One unit stays free on each side for the border: a box 200 wide gives content 198 wide.
  m_content->setPixelWidth(getPixelWidth() - 2);
  m_content->setPixelHeight(getPixelHeight() - 2);
  m_content->setPixelOffset(1, 1);
}

void GroupBox::draw() {
  float l = canvasToScreenXf((float)getContentLeft());
  float t = canvasToScreenYf((float)getContentTop());
  // The last unit inside the box: a right edge of 200 puts the line at 199.
  float r = canvasToScreenXf((float)(getContentRight() - 1));
  float b = canvasToScreenYf((float)(getContentBottom() - 1));
  double alpha = getEffectiveAlpha();
  Shapes *shapes = Shapes::getInstance();
  shapes->drawFilledRect(nullptr, l, t, r, b, m_fillR, m_fillG, m_fillB, m_fillA * alpha);
  shapes->drawRect(nullptr, l, t, r, b, m_borderR, m_borderG, m_borderB, m_borderA * alpha);
  Window::draw();
}

} // namespace PGUI
