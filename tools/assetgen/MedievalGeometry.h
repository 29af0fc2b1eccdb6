#pragma once

#include <string>

class XmlElement;

// The entity geometry of the medieval bases: each kind's natural size is
// that of its picture or of its skeleton's main cell, with a body that fits
// it, a mouth at its front and a helper-arrow outline round it. The shapes
// suit Box2D: convex, four to eight corners.

// True, with the entry filled, when the definition is a medieval base.
bool makeMedievalGeometryEntry(const std::string &name, XmlElement &entry);
