#pragma once

#include <string>

class XmlElement;

// The entity geometry of the clay kinds: each kind's natural size is
// that of its picture or skeleton body, with a body that fits it, a mouth
// at its front and a helper-arrow outline round it. The shapes suit Box2D:
// convex, at most eight corners, none close to another.

// True, with the entry filled, when the definition is a clay kind.
bool makeClayGeometryEntry(const std::string &name, XmlElement &entry);
