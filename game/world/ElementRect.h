#pragma once

#include <algorithm>
#include <cmath>

#include "world/Element.h"

// The centre, width and height that most non-entity kinds keep, and the
// geometry derived from them. The derived measures go through the virtual
// getters, so a kind that keeps its size differently still gets them right.
// Such kinds never move, turn or leave the level on their own.
class ElementRect : public Element {
public:
  Point2D getPosition() const override { return m_position; }
  // Stores the centre, nothing else.
  void setPosition(const Point2D &position) override { m_position = position; }
  double getAngle() const override { return 0.0; }
  double getWidth() const override { return m_width; }
  double getHeight() const override { return m_height; }
  void setWidth(double width) { m_width = width; }
  void setHeight(double height) { m_height = height; }

  double getX() const override { return m_position.x; }
  double getY() const override { return m_position.y; }
  double getLeft() const override { return getX() - getWidth() * 0.5; }
  double getRight() const override { return getX() + getWidth() * 0.5; }
  double getTop() const override { return getY() - getHeight() * 0.5; }
  double getBottom() const override { return getY() + getHeight() * 0.5; }
  double getBoundsMaxSide() const override {
    return std::max(getRight() - getLeft(), getBottom() - getTop());
  }
  double getDiagonal() const override {
    return std::sqrt(getWidth() * getWidth() + getHeight() * getHeight());
  }
  double getRadius() const override { return getDiagonal() * 0.5; }
  double getMaxSide() const override { return std::max(getWidth(), getHeight()); }

  bool isRemoved() const override { return false; }
  void update() override {}

protected:
  ElementRect(double width, double height) : m_width(width), m_height(height) {}
  ElementRect(const ElementRect &other) = default;

  Point2D m_position;
  double m_width;
  double m_height;
};
