/*
 * Writes one level's elements to a binary file in a fixed section order. The picture names are
 * gathered before the file is opened, because their table comes ahead of the decoration records
 * that refer to it by index. ContentRecordState is shared by the whole process, so it is cleared
 * both before and after the work, also when opening fails.
 */
#include "LevelContentWriter.h"

#include "animation/VisualSource.h"
#include "data/BinaryFile.h"
#include "world/ContentRecordState.h"
#include "world/Element.h"
#include "world/ElementDecoration.h"

namespace {

// The element kinds of a layer's sections, in file order.
const int kSectionKinds[] = {Element::TYPE_WALL,  Element::TYPE_SNOW,         Element::TYPE_DEFINED_AREA,
                             Element::TYPE_PATH,  Element::TYPE_POINT_LIST,   Element::TYPE_ENTITY,
                             Element::TYPE_DECORATION, Element::TYPE_WATER};

// The picture table: the decorations' writers take their indexes from the
// process-wide name index, so it is filled first, in the order they write.
std::vector<std::string> registerPictures(const std::vector<std::vector<Element *>> &layers) {
  // Indexes left from an earlier level would otherwise end up in this file's table.
  ContentRecordState::clearWrittenPictures();
  for (const std::vector<Element *> &layer : layers)
    for (Element *element : layer) {
      if (element->getElementType() != Element::TYPE_DECORATION)
        continue;
      // The cast relies on the type check just above.
      VisualSource source = static_cast<ElementDecoration *>(element)->getVisualSource();
      if (source.kind == VisualSource::KIND_IMAGE)
        ContentRecordState::indexForWrittenPicture(source.getImageName());
    }
  // Turns the name-to-index map round into a list by index. This needs the indexes to run from 0
  // without gaps.
  std::vector<std::string> names(ContentRecordState::writtenPictures.size());
  for (const auto &entry : ContentRecordState::writtenPictures)
    names[entry.second] = entry.first;
  return names;
}

} // namespace

bool writeLevelContent(const std::string &path, int version,
                       const std::vector<std::vector<Element *>> &layers) {
  const std::vector<std::string> pictures = registerPictures(layers);
  BinaryFile file;
  bool ok = file.openForWrite(path);
  if (ok) {
    file.writeInt(version);
    file.writeInt(static_cast<int>(pictures.size()));
    for (const std::string &name : pictures)
      file.writeString(name);
    file.writeInt(0);
    for (const std::vector<Element *> &layer : layers)
      for (int kind : kSectionKinds) {
        // Picking by kind keeps the given order within a section. A kind with no elements still
        // writes a count of 0, so the number of sections per layer stays fixed.
        std::vector<Element *> section;
        for (Element *element : layer)
          if (element->getElementType() == kind)
            section.push_back(element);
        ContentRecordState::resetRunning();
        file.writeInt(static_cast<int>(section.size()));
        for (Element *element : section)
          element->writeBinary(file);
      }
    ok = file.close();
  }
  // Later writers start from an empty index.
  ContentRecordState::clearWrittenPictures();
  ContentRecordState::resetRunning();
  return ok;
}
