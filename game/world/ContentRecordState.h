#pragma once

#include <map>
#include <string>
#include <vector>

class NamedCell;

// The running values that the delta-coded records of a level content file
// refer to (decorations and entities code position and priority as
// differences from the previous record of their list), the picture table of
// the file being read, and the writers' picture-name index. One set for the
// process: files are read and written one at a time on the main thread.
class ContentRecordState {
public:
  // Before each list of records: previous picture none, x, y, priority 0.
  static void resetRunning();

  static int previousPictureIndex;
  // Whole units for entities, hundredths for decorations.
  static int previousX;
  static int previousY;
  static int previousPriority;

  // The picture table of the content file being read, in file order; an
  // unknown name is an empty entry.
  static std::vector<NamedCell *> pictureTable;
  // None for an index outside the table.
  static NamedCell *pictureAt(int index);

  // The writers' picture names to indexes; it starts empty and grows as
  // pictures are written.
  static std::map<std::string, int> writtenPictures;
  static int indexForWrittenPicture(const std::string &name);
  static void clearWrittenPictures() { writtenPictures.clear(); }
};
