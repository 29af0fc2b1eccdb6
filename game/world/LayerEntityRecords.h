#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

class BinaryFile;
class Element;
class Layer;
class Level;

// What a layer's file reader asks of the entity room: to read the record of
// an entity of a named definition, to let scripts know an entity placed in
// play, and to let a read layer's spawners take over what was placed for
// them. The entity room installs its reader before main runs, wherever the
// entity code is linked; with none installed a layer's entities cannot be
// read, and the file reads as cut short there.
class LayerEntityRecords {
public:
  virtual ~LayerEntityRecords() {}

  // False when the file ran short. Otherwise entity is the entity to place,
  // or empty when the record is dropped: an unknown definition (with a log
  // line) or a record the entity refuses.
  virtual bool readEntity(BinaryFile &file, int version, Level *level, const std::string &name,
                          boost::shared_ptr<Element> &entity) = 0;
  // The entity joins a layer in play, not in editing: scripts may name it.
  virtual void enterPlay(const boost::shared_ptr<Element> &entity) = 0;
  // Spawners set to adopt take over the placed entities they would spawn.
  virtual void linkEmitters(const Layer &layer) = 0;

  // Null while none is installed. Not owned.
  static LayerEntityRecords *get();
  static void install(LayerEntityRecords *records);
  // Clears it only when it is the installed one.
  static void remove(LayerEntityRecords *records);

private:
  static LayerEntityRecords *s_records;
};
