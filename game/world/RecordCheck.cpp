/*
 * Lets a record reader test the file after its reads, writing to the log only when the file has
 * failed.
 */
#include "world/RecordCheck.h"

#include <string>

#include "data/BinaryFile.h"
#include "data/DebugLog.h"

bool isRecordWhole(const BinaryFile &file, const char *kind) {
  if (file.ok())
    return true;
  DebugLog::getInstance()->write(std::string(kind) +
                                 " record cut short or damaged: the element keeps its values");
  return false;
}
