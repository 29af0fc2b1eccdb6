#pragma once

#include <string>
#include <vector>

#include "SkeletonFileWriter.h"

// The medieval world's skeletons, seen from above and facing right: the
// animals on four feet, the people on two, the riders on their horses, and
// the tables and the castle door. Every foot makes ground prints at the
// keys of its walk; the flea and the squirrel carry a "shadowbounce" bone
// that hops with their gait, and the crossbow man raises his bow in his
// attack.
std::vector<SkeletonFileWriter::SkeletonSpec> makeMedievalSkeletons();
