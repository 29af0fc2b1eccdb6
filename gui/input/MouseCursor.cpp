/*
 * Keeps one picture per shape and draws the current one at the stored position. update counts the
 * hide timer down, while draw relies on isDrawn, which combines the reasons for leaving the cursor
 * out.
 */
#include "input/MouseCursor.h"

#include "input/ControllerOnMenus.h"
#include "input/CursorPicture.h"
#include "shell/Timer.h"

MouseCursor::MouseCursor() {
  m_pictures[ARROW] = new CursorPicture("gui_arrow_cursor", 2, 2);
  m_pictures[HAND] = new CursorPicture("gui_hand_cursor", 15, 3);
  m_pictures[CARET] = new CursorPicture("gui_carret_cursor", 7, 6);
}

MouseCursor::~MouseCursor() {
  for (CursorPicture *&picture : m_pictures) {
    delete picture;
    picture = nullptr;
  }
}

void MouseCursor::setShape(int shape) {
  if (shape >= 0 && shape < SHAPE_COUNT)
    m_shape = shape;
}

void MouseCursor::hideFor(float seconds) {
  // Replaces the remaining time instead of adding to it, so a later, shorter call ends the hiding
  // sooner.
  m_hideTimeLeft = seconds;
  m_hideTimerRunning = true;
}

void MouseCursor::update() {
  // The timer stands still while hide() is in force; its remaining time runs on after show().
  if (!m_visible || !m_hideTimerRunning)
    return;
  m_hideTimeLeft -= g_stepTimeF;
  if (m_hideTimeLeft <= 0.0f)
    m_hideTimerRunning = false;
}

bool MouseCursor::isDrawn() const {
  if (!m_visible || m_hideTimerRunning)
    return false;
  return !(PGUI::ControllerOnMenus::exists() && PGUI::ControllerOnMenus::getInstance()->isActive());
}

void MouseCursor::draw() {
  if (isDrawn())
    m_pictures[m_shape]->draw(m_x, m_y, m_alpha);
}

const CursorPicture *MouseCursor::getPicture(int shape) const {
  if (shape < 0 || shape >= SHAPE_COUNT)
    return nullptr;
  return m_pictures[shape];
}
