#include "entity/control/EntityController.h"

#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/control/AffectEntity.h"
#include "entity/control/SizeCondition.h"

// The export writes a controller as the later levels of the game expect
// it: a few creatures get fixed speeds, extra avoid rules or other names
// there. The tables hold these per-level adjustments.

namespace {

const int ANY_TYPE = -1;

// The first row matching level, owner and type gives both factors.
struct SpeedRow {
  const char *level;
  const char *owner;
  int type;
  double speed;
  double accel;
};

const SpeedRow SPEED_ROWS[] = {
    {"lab2a", "frog_lab1", EntityController::TYPE_EVADE, 0.8, 3.6},
    {"lab2a", "frog_lab1", ANY_TYPE, 0.5, 2.0},
    {"dino4", "bambiraptor_dino1", EntityController::TYPE_ATTACK, 1.0, 4.0},
    {"dino4", "bambiraptor_dino1", ANY_TYPE, 0.9, 3.8},
    {"dinotrex1a", "tyrannosaurus_dino2", ANY_TYPE, 0.65, 2.4},
    {"dinotrex1a", "struthiomimus_dino3", ANY_TYPE, 1.5, 6.0},
};

// Plain affect rules an avoid controller gets on these levels.
struct ExtraAvoidRow {
  const char *level;
  const char *owner;
  std::vector<std::string> names;
};

const ExtraAvoidRow EXTRA_AVOID_ROWS[] = {
    {"lab1b",
     "rat_lab1",
     {"candy_pink", "candy_purple", "candy_orange", "candy_yellow", "candy_brown", "candy_blue",
      "candy_green", "candy_red"}},
    {"dino3", "cimolestes_dino1", {"greygoo"}},
    {"dinotrex1a", "tyrannosaurus_dino2", {"tree_birch"}},
};

bool startsWith(const std::string &text, const char *prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool startsWithAny(const std::string &text, std::initializer_list<const char *> prefixes) {
  for (const char *prefix : prefixes)
    if (startsWith(text, prefix))
      return true;
  return false;
}

// The name a rule is written with on the level; false drops the rule.
bool exportedRuleName(const std::string &level, std::string &name) {
  if (name == "goo")
    name = "greygoo";
  if (level == "lab1c") {
    if (startsWith(name, "rat"))
      name = "rat_lab1";
    else if (startsWith(name, "simon"))
      name = "simon_lab1";
  } else if (level == "dino3") {
    if (startsWith(name, "larva"))
      name = "larva_dino1";
    else if (startsWith(name, "grasshopper"))
      name = "grasshopper_dino2";
    else if (startsWith(name, "shrew"))
      name = "cimolestes_dino1";
    else if (name == "feather2" || name == "leaf")
      return false;
  } else if (level == "dino4") {
    if (startsWith(name, "bambiraptor"))
      name = "bambiraptor_dino1";
    else if (startsWith(name, "shrew_base"))
      name = "cimolestes_dino2";
    else if (startsWithAny(name, {"butterfly1", "butterfly2", "dragonfly"}))
      return false;
  } else if (level == "dinotrex1a") {
    if (startsWith(name, "tyrannosaurus"))
      name = "tyrannosaurus_dino2";
  } else if (level == "dino6") {
    if (startsWithAny(name, {"bambiraptor", "nothronychus", "sheddedskin1", "nanotyrannus"}))
      return false;
    if (startsWith(name, "styracosaurus"))
      name = "styracosaurus_dino1";
  }
  return true;
}

std::string ownerName(const EntityController &controller) {
  const ElementEntity *owner = controller.getEntity();
  return owner ? owner->getDefinitionName() : std::string();
}

} // namespace

void EntityController::writeXML(XmlElement &element, const std::string &levelName) {
  const std::string owner = ownerName(*this);
  const double width = m_entity ? m_entity->getWidth() : 0.0;
  double speed = m_speed;
  double accel = m_accel;
  for (const SpeedRow &row : SPEED_ROWS) {
    if (levelName == row.level && owner == row.owner &&
        (row.type == ANY_TYPE || row.type == getType())) {
      speed = row.speed;
      accel = row.accel;
      break;
    }
  }
  element.setDouble("updateperiod", m_updatePeriod);
  element.setDouble("speed", width * speed);
  element.setDouble("accel", width * accel);
  element.setDouble("affectdist", m_affectDist);
  element.setDouble("firstaffectdist", m_firstAffectDist);
  element.setDouble("priority", m_priority);
  element.setDouble("firstpriority", m_firstPriority);
  writeAffectRulesXML(element, levelName);
}

void EntityController::writeAffectRulesXML(XmlElement &element, const std::string &levelName) {
  // The extra avoid rules go into the written form only: added to the live
  // controller, every export would grow its rules again and change what it
  // avoids in play.
  std::vector<boost::shared_ptr<AffectEntity>> rules = m_rules;
  if (getType() == TYPE_AVOID) {
    const std::string owner = ownerName(*this);
    for (const ExtraAvoidRow &row : EXTRA_AVOID_ROWS) {
      if (levelName != row.level || owner != row.owner)
        continue;
      for (const std::string &name : row.names) {
        boost::shared_ptr<AffectEntity> rule = boost::make_shared<AffectEntity>();
        rule->typeName = name;
        rules.push_back(rule);
      }
    }
  }

  for (const boost::shared_ptr<AffectEntity> &rule : rules) {
    XmlElement child(rule->affect ? "affect" : "dontaffect");
    if (rule->any) {
      child.setBool("all", true);
    } else {
      std::string name = rule->typeName;
      if (!exportedRuleName(levelName, name))
        continue;
      child.setString("entitydef", name);
    }
    child.setString("condition", sizeConditionToName(rule->relation));
    element.addChild(child);
  }
}
