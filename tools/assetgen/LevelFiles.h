#pragma once

#include <string>
#include <vector>

class XmlElement;

// What the demo level writers share.
namespace LevelFiles {

// Keeps the error for the caller and says it at once.
void fail(std::vector<std::string> &errors, const std::string &text);
// The element as an XML file, its folder made first.
bool saveXml(XmlElement &root, const std::string &path, std::vector<std::string> &errors);
// The registries level records are made from read the tree being written, so
// each writer starts them afresh and leaves none behind.
void releaseRegistries();

} // namespace LevelFiles
