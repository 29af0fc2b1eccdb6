#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class Element;
class ElementEntity;
class ElementPath;
class ElementGooStart;
class ElementWall;
class ElementWater;
class XmlElement;

// What the hand-made demo levels build alike besides their files' rows
// (LevelFiles): the tree they are written into, their walls and placed
// creatures, and whole levels of one sub-level in the views they use.
namespace DemoLevelPieces {

// Points the engine's base path at the tree.
void pointAtTree(const std::string &baseFolder);
// That, and the registries it reads started afresh;
// LevelFiles::releaseRegistries lets go of them again.
void openTree(const std::string &baseFolder);

// A wall filling the box that stops everything.
boost::shared_ptr<ElementWall> wall(double left, double top, double right, double bottom);
// The sea between its sides below its surface, its surface drawn `margin`
// past each side, with its lights and gradients in the look of `style`.
boost::shared_ptr<ElementWater> seaWater(double left, double right, double surface, double bottom, double margin,
                                         double skyGradient, double depthGradient, int style);

// A settings file's background colour, its edges, and the office room's
// growth and the order its layers and water are drawn in.
void setBackground(XmlElement &root, double red, double green, double blue);
void setEdges(XmlElement &root, double left, double top, double right, double bottom);
void setRoomOrder(XmlElement &root);
// A settings file's layer row.
XmlElement layerRow(const std::string &name, bool sortedDraw, bool drawAbove, double parallaxX, double parallaxY,
                    bool horizontalLock);
// The row of the office room's layer of that place (DemoRoom).
XmlElement roomLayerRow(int index);
// The sea levels' layers: the empty back layer, the play layer and the
// front layer drawn above.
const int kSeaLayers = 3, kSeaPlay = 1;
XmlElement seaLayerRow(int index);
// The start as an entry of the layer.
void addStart(XmlElement &layer, ElementGooStart &start);

// A copy of the definition's prototype at that area under the instance
// name; null, with "<level>: no entity definition <name>" in errors, when the
// definition is missing.
boost::shared_ptr<ElementEntity> copyOf(const std::string &level, const std::string &definition,
                                        const std::string &instance, double area, std::vector<std::string> &errors);
// A straight path from (x1, y1) to (x2, y2) named name. The element takes its
// spline only through a reader.
boost::shared_ptr<ElementPath> straightPath(const char *name, double x1, double y1, double x2, double y2);

// One creature or thing of a definition: its centre at (x, y), or, on the
// ground, its bottom resting on y.
struct Placed {
  const char *definition;
  double x, y;
  double area;
  bool onGround;
};
// Their definitions, in file order.
std::vector<std::string> definitions(const std::vector<Placed> &placed);

// The elements of one sub-level, kept until its content is written. Each
// is drawn after the one added before it (priorities 10, 20, ...).
class Elements {
public:
  Elements(std::string level, std::vector<std::string> &errors);

  void add(const boost::shared_ptr<Element> &element);
  void wall(double left, double top, double right, double bottom);
  // A copy of the definition's entity of that area named `instance`;
  // false, the error kept, where the tree has no such definition.
  bool entity(const std::string &definition, const std::string &instance, double x, double y, double area);
  // Each named for its definition, with its place in the list from 1 when
  // `numbered` (a definition placed twice needs it).
  bool place(const std::vector<Placed> &placed, bool numbered);

  std::vector<Element *> list() const;
  // The sub-level's content file: these elements on the play layer, the
  // other layers empty.
  bool save(int layerCount, int playLayer);

private:
  std::string m_level;
  std::vector<std::string> &m_errors;
  std::vector<boost::shared_ptr<Element>> m_elements;
  int m_priority = 10;
};

// The one player's start of a level seen from the side.
struct Start {
  int entityType;
  double area, x, y;
};

// A level seen from the side in the air, its one sub-level of its own
// name, that the player plays from the start: the ground below `ground`
// and a wall up each side, the placed creatures, the start.
struct AirLevel {
  const char *name;
  const char *artType, *worldType;
  double left, top, right, bottom, ground;
  double red, green, blue; // the sky's colour
  const std::vector<Placed> &placed;
  bool numbered;
  Start start;
};

// A level seen from the side in the sea, its one sub-level of its own
// name, that the player plays from the start: the sea below its surface,
// the floor from `floor` down and a wall up each side, the placed
// creatures, the start of one player or the first of two.
struct SeaLevel {
  const char *name;
  const char *artType, *worldType;
  double left, right, surface, floor, bottom;
  const std::vector<Placed> &placed;
  Start start;
};

// A level seen from above in the office room's layers (DemoRoom), a
// multi-level of one sub-level: what `fill` places, the one player's
// start and the two players' either side of it.
struct TopDownLevel {
  const char *multiLevel, *subLevel;
  int triggerArea;
  const char *music;
  const char *worldType;
  double left, top, right, bottom;
  double red, green, blue; // the ground's colour
  int startEntityType;
  double startArea;
};

// Each writes the level's files below the base folder and releases the
// registries it filled; false when a file failed or a definition was
// missing (each in errors).
bool writeAirLevel(const std::string &baseFolder, const AirLevel &level, std::vector<std::string> &errors);
bool writeSeaLevel(const std::string &baseFolder, const SeaLevel &level, std::vector<std::string> &errors);
bool writeTopDownLevel(const std::string &baseFolder, const TopDownLevel &level,
                       const std::function<void(Elements &)> &fill, std::vector<std::string> &errors);

} // namespace DemoLevelPieces
