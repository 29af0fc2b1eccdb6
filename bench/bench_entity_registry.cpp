// Building the entity registry as start-up does: generated base builders,
// their geometry file, variants copied from the bases, the eatable kinds and
// the final pass. 600 and 1,200 definitions: two thirds bases with an entry
// each, one third variants. Budget: 600 in 50 ms, 1,200 in 2.5 times that.
#include "data/DebugLog.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace {

// The one place base names are made: the geometry entries, the eat rules, the definitions and the
// variants' lookups all have to agree on them.
std::string baseName(int i) { return "gen_kind_" + std::to_string(i) + "_base"; }

// Corners at tenths of a pixel, as an editor places them.
boost::shared_ptr<ShapeDef> ellipse(double halfWidth, double halfHeight, int corners) {
  // Corners run from angle 0 in equal steps. Half sizes 43.2 and 21.6 with 8 corners put corner 1,
  // at 45 degrees, at (30.5, 15.3) after rounding from (30.55, 15.27).
  boost::shared_ptr<ShapeDefConPoly> poly(new ShapeDefConPoly());
  for (int i = 0; i < corners; ++i) {
    double a = 2.0 * M_PI * i / corners;
    poly->addPoint(Point2D(std::round(halfWidth * std::cos(a) * 10.0) / 10.0,
                           std::round(halfHeight * std::sin(a) * 10.0) / 10.0),
                   false);
  }
  return poly;
}

boost::shared_ptr<ShapeDef> circle(double x, double radius) {
  boost::shared_ptr<ShapeDefCircle> shape(new ShapeDefCircle());
  shape->setCentre(Point2D(x, 0.0));
  shape->setRadius(radius);
  return shape;
}

void addList(XmlElement &entry, const char *name, const ShapeDefs &shapes) {
  XmlElement list(name);
  shapes.writeXml(list);
  entry.addChild(list);
}

// An entry with every key and four lists, as the asset tool writes them.
XmlElement entry(int i) {
  // Widths cycle through 9 values, 96 to 224, and height ratios through 10, 0.5 to 0.95, so a
  // pairing repeats only after 90 bases. Base 13 is 160 wide and 104 high.
  double w = 96 + 16 * (i % 9), h = std::round(w * (0.5 + 0.05 * (i % 10)));
  XmlElement e("entitydef");
  e.setString("name", baseName(i));
  e.setDouble("coverage", 0.5);
  e.setInt("natwidth", (int)w);
  e.setInt("natheight", (int)h);
  e.setDouble("ar", h / w);
  // The diagonal of the natural size: 160 by 104 gives 191.
  e.setDouble("natdiam", std::round(std::sqrt(w * w + h * h)));
  e.setInt("skelextcheck", 32);
  e.setDouble("stomachx", -0.05);
  e.setDouble("stomachy", 0.05);
  e.setDouble("mouthentryx", 0.4);
  e.setDouble("mouthentryy", 0.0);
  e.setBool("overret", i % 4 == 0);
  // Same test as the flag above, so the four rectangle keys appear exactly in the entries that set
  // it.
  if (i % 4 == 0) {
    e.setDouble("retleft", 0.1);
    e.setDouble("rettop", 0.1);
    e.setDouble("retright", 0.9);
    e.setDouble("retbottom", 0.8);
  }
  e.setString("shadowtype", i % 3 == 0 ? "none" : i % 3 == 1 ? "shape" : "self");
  e.setString("shadowshape", "");
  e.setDouble("shadopacity", 0.3);
  e.setDouble("shadsourceoffx", 0.0);
  e.setDouble("shadsourceoffy", 0.3);
  e.setDouble("shadoffx", 0.02);
  e.setDouble("shadoffy", 0.08);
  e.setDouble("shadwidth", 1.0);
  e.setDouble("shadheight", 0.35);
  e.setBool("shadowstretch", false);
  e.setDouble("shadstretchoffx", 0.0);
  e.setDouble("shadstretchoffy", 0.1);
  e.setBool("rotshadwithent", true);
  // Shapes are in natural pixels, not fractions. For base 0, 96 by 48, the collision outline is
  // 43.2 by 21.6 in half sizes, the small circle has radius 19, and the mouth is a circle of
  // radius 12 centred at x 38.
  ShapeDefs collision, mouth, ground, helper;
  collision.addShape(ellipse(0.45 * w, 0.45 * h, 8));
  collision.setSmallShape(circle(0.0, std::round(0.4 * h)));
  mouth.addShape(circle(std::round(0.4 * w), std::round(0.12 * w)));
  // Four corners at 0, 90, 180 and 270 degrees make this a flat diamond.
  ground.addShape(ellipse(0.4 * w, 0.05 * h, 4));
  helper.addShape(ellipse(0.55 * w, 0.55 * h, 8));
  addList(e, "collisionshapes", collision);
  addList(e, "mouthshapes", mouth);
  addList(e, "groundshapes", ground);
  addList(e, "helperarrowshapes", helper);
  return e;
}

// The geometry file of `bases` bases, written once per size; it and its
// folder go at exit.
class GeometryFiles {
public:
  GeometryFiles() {
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    // mkdtemp writes the folder's real name over the X's, so the pattern has to be a writable
    // string. If it fails, m_folder stays empty and path() returns an empty name.
    std::string pattern = ((error ? "/tmp" : temp) / "bench_entity_registry_").string() + "XXXXXX";
    if (mkdtemp(&pattern[0]))
      m_folder = pattern;
  }
  ~GeometryFiles() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    if (!m_folder.empty())
      std::filesystem::remove_all(m_folder, error);
  }

  // Empty when it could not be written.
  std::string path(int bases) {
    auto found = m_paths.find(bases);
    if (found != m_paths.end())
      return found->second;
    XmlElement root("entityintersections");
    for (int i = 0; i < bases; ++i) {
      XmlElement e = entry(i);
      root.addChild(e);
    }
    XmlDocument doc;
    doc.setRoot(root);
    std::string file = m_folder + "/entityintersections_" + std::to_string(bases) + ".xml";
    // The folder is tested first, so without one nothing is written to the root directory. The
    // empty result is remembered too, and later calls do not try again.
    if (m_folder.empty() || !doc.saveFile(file))
      file.clear();
    m_paths[bases] = file;
    return file;
  }

private:
  std::string m_folder;
  std::map<int, std::string> m_paths;
};

GeometryFiles &files() {
  // Made on first use and shared by both benchmarks, so a size written for one is reused by the
  // other.
  static GeometryFiles instance;
  return instance;
}

void registryBuild(benchmark::State &state) {
  const int definitions = (int)state.range(0);
  // 600 definitions give 400 bases and 200 variants. Taking the variants as the remainder keeps
  // the sum exact for any count.
  const int bases = definitions * 2 / 3, variants = definitions - bases;
  // Fetched before the loop, so writing the file is never timed.
  std::string path = files().path(bases);
  if (path.empty()) {
    state.SkipWithError("the geometry file could not be written");
    return;
  }
  DebugLog::setVerbose(true);
  auto buildBases = [bases](ElementEntityDefs &registry) {
    EatenEntityDefs::getInstance()->setCurrentWorld(bases % 7);
    for (int i = 0; i < bases; ++i) {
      boost::shared_ptr<ElementEntity> def(new ElementEntity());
      def->setName(baseName(i), true);
      def->setBehaviourClass(2);
      def->setDensity(1.0f);
      def->addEatRule("player", 2, 3, false, 1);
      // Each base eats the next and the last wraps round to base 0, so every rule names a base of
      // this run, though usually one not yet added.
      def->addEatRule(baseName((i + 1) % bases), 2, 3, false, 1);
      EatenEntityDefs::getInstance()->addBase(baseName(i), def);
      registry.add(def);
    }
  };
  auto buildVariants = [bases, variants](ElementEntityDefs &registry) {
    for (int i = 0; i < variants; ++i) {
      std::string base = baseName(i % bases);
      // The lookup's result is dereferenced at once, so the bases must already be in the registry
      // when this builder runs.
      boost::shared_ptr<ElementEntity> def(new ElementEntity(*registry.findPointer(base)));
      // The copy carries its base's name until this line gives it its own.
      def->setName("gen_variant_" + std::to_string(i), false);
      def->setVariant(true);
      def->setEatRatio(300.0);
      EatenEntityDefs::getInstance()->addVariant(base, def);
      registry.add(def);
    }
  };
  for (auto _ : state) {
    {
      ElementEntityDefs registry({buildBases}, {buildVariants}, path);
      benchmark::DoNotOptimize(registry.getCount());
      // Timing stops before the closing brace, which leaves the registry's destruction out of the
      // measurement.
      state.PauseTiming();
    }
    // The builders fill this shared instance, so it is dropped between passes, or each pass would
    // add to the last one's entries.
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    state.ResumeTiming();
  }
  state.counters["definitions"] = definitions;
}

// The XML reader's share: the same file read into a document, nothing more.
void geometryParseOnly(benchmark::State &state) {
  // The argument counts definitions, as in registryBuild: 600 reads the same 400-entry file.
  std::string path = files().path((int)state.range(0) * 2 / 3);
  for (auto _ : state) {
    XmlDocument doc;
    doc.loadFile(path);
    benchmark::DoNotOptimize(doc.isLoaded());
  }
}

} // namespace

BENCHMARK(registryBuild)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);
// Same arguments as above, so rows with equal numbers can be compared directly.
BENCHMARK(geometryParseOnly)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);
