/*
 * Provides a minimal Element for drawing tests: an unrotated square centred on its position, whose
 * update does nothing. The draw overrides all pass through note, so elements that share one log
 * show the order in which they were drawn. The log belongs to the test and must outlive any
 * drawing.
 */
#pragma once

// A tests-only square element that writes every draw call it gets into a
// shared log: "draw:<name>", "shadow:<name>" or "body:<name>", and keeps
// the opacity of the last view it was drawn through.

#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "graphics/ViewTransform.h"
#include "world/Element.h"

class RecordingElement : public Element {
public:
  // The log is borrowed and may be null, in which case only the opacity is recorded.
  RecordingElement(const std::string &name, std::vector<std::string> *log, double x = 0.0,
                   double y = 0.0, double size = 10.0, int updateClass = UPDATE_IN_VIEW)
      : m_name(name), m_log(log), m_position(x, y), m_size(size), m_updateClass(updateClass) {}

  // Builds an element of size 10 and sets the priority afterwards, as the constructor takes none.
  static boost::shared_ptr<RecordingElement> make(const std::string &name,
                                                  std::vector<std::string> *log, double x = 0.0,
                                                  double y = 0.0, int priority = 0,
                                                  int updateClass = UPDATE_IN_VIEW) {
    boost::shared_ptr<RecordingElement> element =
        boost::make_shared<RecordingElement>(name, log, x, y, 10.0, updateClass);
    element->setPriority(priority);
    return element;
  }

  void setRemoved(bool removed) { m_removed = removed; }
  double getLastOpacity() const { return m_lastOpacity; }

  std::string getDebugName() const override { return m_name; }
  Point2D getPosition() const override { return m_position; }
  void setPosition(const Point2D &position) override { m_position = position; }
  double getAngle() const override { return 0.0; }
  double getWidth() const override { return m_size; }
  double getHeight() const override { return m_size; }
  // Nothing to recompute: the edges are worked out from position and size on each call. At x 20
  // and size 10, left is 15 and right is 25.
  void recalcSize() override {}
  double getLeft() const override { return m_position.x - m_size / 2; }
  double getRight() const override { return m_position.x + m_size / 2; }
  double getTop() const override { return m_position.y - m_size / 2; }
  double getBottom() const override { return m_position.y + m_size / 2; }
  double getX() const override { return m_position.x; }
  double getY() const override { return m_position.y; }
  double getBoundsMaxSide() const override { return m_size; }
  // 1.4142 approximates the square root of 2, so size 10 gives 14.142.
  double getDiagonal() const override { return m_size * 1.4142; }
  double getRadius() const override { return m_size / 2; }
  double getMaxSide() const override { return m_size; }
  int getElementType() const override { return TYPE_DECORATION; }
  bool isRemoved() const override { return m_removed; }
  int getUpdateClass() const override { return m_updateClass; }
  void update() override {}

  void draw(const ViewTransform *view) override { note("draw:", view); }
  void drawShadow(const ViewTransform *view) override { note("shadow:", view); }
  void drawBody(const ViewTransform *view) override { note("body:", view); }

  // The copy writes to the same log under the same name, so its entries look like the original's.
  // It starts as not removed, with opacity -1, and the priority is not carried over.
  boost::shared_ptr<Element> clone() const override {
    return boost::make_shared<RecordingElement>(m_name, m_log, m_position.x, m_position.y, m_size,
                                                m_updateClass);
  }

private:
  // A null view leaves the last opacity as it was but is still logged. For an element named "a", a
  // shadow call appends "shadow:a".
  void note(const char *what, const ViewTransform *view) {
    if (view)
      m_lastOpacity = view->visibility;
    if (m_log)
      m_log->push_back(what + m_name);
  }

  std::string m_name;
  std::vector<std::string> *m_log;
  Point2D m_position;
  double m_size;
  int m_updateClass;
  bool m_removed = false;
  // Stays -1 until the first draw call that has a view.
  double m_lastOpacity = -1.0;
};
