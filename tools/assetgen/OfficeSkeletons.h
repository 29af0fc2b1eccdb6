#pragma once

#include <string>
#include <vector>

#include "SkeletonFileWriter.h"

// The skeletons the office kinds name: the furniture and goods drawn from
// several pictures, the semi truck, and the five creatures with their eye
// and tail bones. Each has at least an idle and a walk animation; the
// creatures' legs step and their tails wag.
std::vector<SkeletonFileWriter::SkeletonSpec> makeOfficeSkeletons();

// The skeleton names, and a skeleton's extent in skeleton units about its
// centre (0 by 0 for another name).
std::vector<std::string> officeSkeletonNames();
void officeSkeletonSize(const std::string &name, int &width, int &height);
