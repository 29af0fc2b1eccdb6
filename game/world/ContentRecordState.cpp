/*
 * Holds the state shared while content records are read and written; names are numbered by first
 * use, and a bad picture index gives null.
 */
#include "world/ContentRecordState.h"

int ContentRecordState::previousPictureIndex = -1;
int ContentRecordState::previousX = 0;
int ContentRecordState::previousY = 0;
int ContentRecordState::previousPriority = 0;
std::vector<NamedCell *> ContentRecordState::pictureTable;
std::map<std::string, int> ContentRecordState::writtenPictures;

void ContentRecordState::resetRunning() {
  previousPictureIndex = -1;
  previousX = 0;
  previousY = 0;
  previousPriority = 0;
}

NamedCell *ContentRecordState::pictureAt(int index) {
  if (index < 0 || index >= static_cast<int>(pictureTable.size()))
    return nullptr;
  return pictureTable[index];
}

int ContentRecordState::indexForWrittenPicture(const std::string &name) {
  auto found = writtenPictures.find(name);
  if (found != writtenPictures.end())
    return found->second;
  // Taken before the insertion: the first name gets 0, the next 1, and a repeated name keeps its
  // number.
  int index = static_cast<int>(writtenPictures.size());
  writtenPictures[name] = index;
  return index;
}
