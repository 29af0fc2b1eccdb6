#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "maths/Point2D.h"

class ElementEntity;
class Level;

// Puts a copy of the catalogue prototype of that name into a layer of the
// level and hands it back in out: a spawn linked to owner (may be null), of
// the given width at the position, turned to angle (degrees), with its
// priority and spin (degrees per second). Its initial velocity is speed along
// direction, in widths per second like every initial velocity: the entity
// scales it by its width when it starts. With faceDirection a direction
// within 90 degrees of straight left mirrors it.
//
// A name the catalogue does not hold leaves out empty and puts nothing into
// the level; the first call with each such name writes a log line.
void spawnEntityFromCatalogue(boost::shared_ptr<ElementEntity> &out, ElementEntity *owner,
                              const std::string &name, Level *level, int layerIndex, int priority,
                              const Point2D &position, double direction, double angle,
                              double width, double speed, double angularVelocity,
                              bool faceDirection);
