#pragma once

#include <string>
#include <vector>

#include "SkeletonFileWriter.h"

// The snowy world's skeletons, seen from above and facing right: animals
// on four feet, people with arms and feet, vehicles on tracks and the
// hopping snowman. Every foot and track bone makes ground prints at the
// keys of its walk; the throwers swing an arm in their attack.
std::vector<SkeletonFileWriter::SkeletonSpec> makeSnowSkeletons();

// The size in skeleton units a skeleton's kinds are drawn at; 0 by 0 for
// another name.
void snowSkeletonSize(const std::string &name, int &width, int &height);
