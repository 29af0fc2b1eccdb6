#pragma once

#include <string>

class XmlElement;

// The entity geometry of the farm-and-aliens kinds: each kind's natural
// size is that of its picture or skeleton body, with a convex body of at
// most eight corners that fits it, a mouth at its front and a helper-arrow
// outline round it.

// True, with the entry filled, when the definition is a farm base kind.
bool makeFarmGeometryEntry(const std::string &name, XmlElement &entry);
