#include "play/GameWindow.h"

#include "play/PointsRecord.h"
#include "world/MultiLevel.h"

GameWindow::GameWindow() : m_pointsRecord(new PointsRecord()) {}

GameWindow::~GameWindow() {
  delete m_multiLevel;
  delete m_pointsRecord;
}
