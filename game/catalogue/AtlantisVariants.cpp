/*
 * Turns the text rows of kVariantRows into prototypes, one for each row. buildAtlantisVariants
 * walks the table in order and hands each row to addVariantCountedAs, which copies the named base
 * and calls back with the copy; the callback applies the settings, the body rules, the mouth rules
 * and the controllers. Those texts are cut by split and their numbers read by number, and an entry
 * whose key or form is not recognised is logged and passed over while the rest of the row still
 * applies. The bases must be registered before this runs.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "catalogue/AtlantisVariantRows.h"
#include "catalogue/CatalogueSupport.h"
#include "data/DebugLog.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/ControllerAttack.h"
#include "entity/control/ControllerAvoid.h"
#include "entity/control/ControllerContinueDirection.h"
#include "entity/control/ControllerEvade.h"
#include "entity/control/ControllerStationary.h"

using namespace catalogue;

namespace {

// A mistyped entry would silently leave a value unset.
void unknownEntry(const std::string &what, const std::string &entry, const char *variant) {
  // Returns normally, so the caller carries on with the next entry; the variant's name in the
  // message points to the row that holds the entry.
  DebugLog::getInstance()->write("Catalogue: unknown " + what + " \"" + entry + "\" in " +
                                 variant);
}

// Strips spaces alone, so a tab stays in the text and would keep a key from matching. Text of
// nothing but spaces comes back empty, which split relies on to drop blank parts.
std::string trim(const std::string &text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Trims the parts and drops the empty ones, so an empty field gives an empty list and "dmg 1;
// repulsor; " gives just "dmg 1" and "repulsor". Quotes are not respected: a quoted name must not
// contain the separator. The separator itself must not be empty, or start would stop advancing.
std::vector<std::string> split(const std::string &text, const std::string &separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos)
      end = text.size();
    std::string part = trim(text.substr(start, end - start));
    if (!part.empty())
      parts.push_back(part);
    // When no separator was left, end is the text's size and this step moves start past it, which
    // ends the loop.
    start = end + separator.size();
  }
  return parts;
}

// Reads the leading number and ignores what follows it, so "2000/-2000" gives 2000. Text that does
// not begin with a number gives 0, without a log line.
double number(const std::string &text) { return std::strtod(text.c_str(), nullptr); }

// "a/b" or "a-b" into its two numbers.
void pair(const std::string &text, char separator, double &a, double &b) {
  // The search starts at index 1 so that a leading minus is not taken for the '-' separator:
  // "-3-5" gives -3 and 5.
  const size_t cut = text.find(separator, 1);
  a = number(text.substr(0, cut));
  b = cut == std::string::npos ? 0.0 : number(text.substr(cut + 1));
}

// Takes what lies between the first and the last quote. With fewer than two quotes the text comes
// back as it is, so an unquoted name works too.
std::string quoted(const std::string &text) {
  const size_t open = text.find('"');
  const size_t close = text.rfind('"');
  return open == std::string::npos || close <= open ? text : text.substr(open + 1, close - open - 1);
}

// A kind named without its "_base" ending; "player" stands for itself.
std::string kindName(const std::string &stem) {
  return stem == "player" ? stem : stem + "_base";
}

// ---- Settings ----

void applySetting(ElementEntity &e, const std::string &entry, const char *variant) {
  // The key runs up to the first space and the rest is the argument: "dmg 1" gives "dmg" and "1".
  // A bare "repulsor" has no space, so the whole entry is the key and the argument is empty.
  const size_t space = entry.find(' ');
  const std::string key = entry.substr(0, space);
  const std::string arg = space == std::string::npos ? std::string() : trim(entry.substr(space));
  // Read ahead of the key tests, so a key that wants a number but has none gets 0: a bare "static"
  // calls setStatic(false), and it takes "static 1" to turn it on.
  const double x = number(arg);
  const float f = static_cast<float>(x);
  if (key == "value")
    e.setFeedFactor(x);
  else if (key == "dmg")
    e.setDamage(x);
  else if (key == "static")
    e.setStatic(x != 0.0);
  else if (key == "repulsor")
    e.createRepulsor();
  else if (key == "density")
    e.setDensity(f);
  else if (key == "friction")
    e.setFriction(f);
  else if (key == "lindamp-water")
    e.setWaterLinearDamping(f);
  else if (key == "lindamp-out")
    e.setAirLinearDamping(f);
  else if (key == "angdamp-water")
    e.setWaterAngularDamping(f);
  else if (key == "kills")
    e.setInstantMeals(true);
  else if (key == "edge-walls")
    e.setGoThroughEdge(x != 0.0);
  else if (key == "pforce") {
    double water, surface;
    // x holds just the first number, so the whole argument is read again: "2000/-2000" gives 2000
    // for water and -2000 for surface.
    pair(arg, '/', water, surface);
    e.addPointForce(water, surface);
  } else if (key == "pointmult")
    e.setPointMult(x);
  else if (key == "penalty")
    e.setGrowthFactor(x);
  else if (key == "coverage")
    e.setCoverageFixed(x);
  else if (key == "shadow")
    e.setShadowType(static_cast<int>(x));
  else if (key == "support")
    e.setMonitorFlag(true);
  else if (key == "burst-mode")
    e.setEatenEffectMode2();
  else if (key == "burst")
    e.setEatenParticleScaleC(x);
  else if (key == "eaten-sound")
    e.setEatenSound(quoted(arg));
  else if (key == "eaten-sound2")
    e.setEatenSound2(quoted(arg));
  else if (key == "fire-sound")
    e.setSpecialSound(quoted(arg));
  // The body's turning: "accel" caps the turning rate, "maxspeed" is its
  // acceleration.
  else if (key == "accel")
    e.setMaxTurnRate(x);
  else if (key == "maxspeed")
    e.setTurnAcceleration(x);
  else if (key == "tilt")
    e.setSideFacing(true, x);
  else if (key == "noturn")
    e.setNoTurnToFace(true);
  else
    unknownEntry("setting", entry, variant);
}

// ---- Rules ----

void applyRules(ElementEntity &e, const std::string &rules, int list, const char *variant) {
  // For "<fish:3!" the target becomes "fish", the condition SMALLER, the code 3 (EAT) and the swap
  // true, and the rule is added for "fish_base".
  for (std::string entry : split(rules, ", ")) {
    const size_t colon = entry.rfind(':');
    if (colon == std::string::npos) {
      unknownEntry("rule", entry, variant);
      continue;
    }
    std::string target = entry.substr(0, colon);
    std::string code = entry.substr(colon + 1);
    const bool swap = !code.empty() && code.back() == '!';
    if (swap)
      code.pop_back();
    int condition = ALL;
    if (!target.empty() && target[0] == '<') {
      condition = SMALLER;
      target.erase(0, 1);
    }
    // Compared after the "<" is gone, so "<any" covers all smaller entities. addEatRuleSimple
    // takes no swap, so a "!" counts only on a rule with a named target.
    if (target == "any")
      e.addEatRuleSimple(condition, static_cast<int>(number(code)), list);
    else
      e.addEatRule(kindName(target), condition, static_cast<int>(number(code)), swap, list);
  }
}

// ---- Controllers ----

EntityController *newController(const std::string &className) {
  // The caller owns the new controller until it is attached. A name not listed here gives null, so
  // a further controller class needs its own line before a row can use it.
  if (className == "Attack")
    return new ControllerAttack();
  if (className == "Avoid")
    return new ControllerAvoid();
  if (className == "Evade")
    return new ControllerEvade();
  if (className == "Stationary")
    return new ControllerStationary();
  if (className == "ContinueDirection")
    return new ControllerContinueDirection();
  return nullptr;
}

// For "<fish,>crab,player" the controller is given "fish_base" with SMALLER, "crab_base" with
// LARGER, and "player" without a size condition. split drops empty parts, so target[0] exists.
void addTargets(EntityController &c, const std::string &targets) {
  for (std::string target : split(targets, ",")) {
    if (target[0] == '<')
      c.addAffect(kindName(target.substr(1)), SMALLER);
    else if (target[0] == '>')
      c.addAffect(kindName(target.substr(1)), LARGER);
    else
      c.addAffectName(kindName(target));
  }
}

void applyValue(EntityController &c, const std::string &entry, const char *variant) {
  const size_t space = entry.find(' ');
  const std::string key = entry.substr(0, space);
  const std::string arg = space == std::string::npos ? std::string() : trim(entry.substr(space));
  const double x = number(arg);
  // Either pointer is null when the controller is not of that class. The keys that need one test
  // it in their condition, so such a key on the wrong controller falls through to the log line at
  // the end instead of calling through null.
  ControllerAttack *attack = dynamic_cast<ControllerAttack *>(&c);
  ControllerEvade *evade = dynamic_cast<ControllerEvade *>(&c);
  if (key == "v")
    c.setSpeed(x);
  else if (key == "a")
    c.setAccel(x);
  else if (key == "d")
    c.setAffectDist(x);
  else if (key == "p")
    c.setPriority(x);
  else if (key == "fp")
    c.setFirstPriority(x);
  else if (key == "fd")
    c.setFirstAffectDist(x);
  else if (key == "var")
    c.setSpeedVariation(x);
  else if (key == "per") {
    double shortest, longest;
    // "0.5-2" gives 0.5 and 2. Both ends must be written, since a lone number would leave longest
    // at 0.
    pair(arg, '-', shortest, longest);
    c.setUpdatePeriod(shortest, longest);
  } else if (key == "grace" && evade)
    evade->setHoldWhileYoung(true, x);
  else if (key == "proj" && attack)
    attack->setProjectileName(quoted(arg));
  else if (key == "ls" && attack)
    attack->setProjectileSpeed(x);
  else if (key == "size" && attack)
    attack->setProjectileSizeFactor(x);
  else if (key == "fire" && attack)
    attack->setFireInterval(x);
  else if (key == "ang" && attack)
    attack->setLaunchAngle(x);
  else if (key == "off" && attack) {
    double ahead, side;
    pair(arg, '/', ahead, side);
    attack->setLaunchOffset(ahead, side);
  } else if (key == "delay" && attack)
    attack->setFireDelay(true, x);
  else if (key == "max" && attack)
    attack->setMaxProjectiles(static_cast<int>(x));
  else if (key == "behind" && attack)
    attack->setLaunchBehind(true);
  else if (key == "fa" && attack)
    attack->setMaxFireAngle(x);
  else
    unknownEntry("controller value", entry, variant);
}

// Each controller is made whole, targets then values, before it is attached.
void applyControllers(ElementEntity &e, const std::string &controllers, const char *variant) {
  // In "Attack <fish,player (v 200, d 400)" the head before the first '(' holds the class name and
  // then the targets; the values stand between the parentheses.
  for (const std::string &entry : split(controllers, " + ")) {
    const size_t open = entry.find('(');
    const size_t close = entry.rfind(')');
    const std::string head = trim(entry.substr(0, open));
    const size_t space = head.find(' ');
    EntityController *c = newController(head.substr(0, space));
    // The parentheses are required even without values: "Stationary" is refused, "Stationary ()"
    // is accepted. The controller may already exist when the entry is refused, so it is deleted
    // here; deleting null does nothing.
    if (!c || open == std::string::npos || close < open) {
      delete c;
      unknownEntry("controller", entry, variant);
      continue;
    }
    if (space != std::string::npos)
      addTargets(*c, trim(head.substr(space)));
    for (const std::string &value : split(entry.substr(open + 1, close - open - 1), ", "))
      applyValue(*c, value, variant);
    // Hands over the raw pointer; this function does not free it afterwards.
    e.addController(c);
  }
}

} // namespace

// Per-level variants of the undersea world, last of the variant builders.
void ElementEntityDefs::buildAtlantisVariants(ElementEntityDefs &registry) {
  // Chosen once ahead of the loop, because rows with a counted kind are then listed in this same
  // EatenEntityDefs instance.
  EatenEntityDefs::getInstance()->setCurrentWorld(1);
  for (size_t i = 0; i < atlantis::kVariantRowCount; ++i) {
    const atlantis::VariantRow &row = atlantis::kVariantRows[i];
    // An empty string means one thing in the row and another to addVariantCountedAs, which takes
    // it as no kind at all. So "" becomes row.copies, and "-" becomes "".
    const std::string countedAs = row.countedAs[0] == '\0'  ? std::string(row.copies)
                                  : row.countedAs == std::string("-") ? std::string()
                                                                       : std::string(row.countedAs);
    // The callback runs within this call, so capturing the loop's row by reference is enough. If
    // the base is not found it does not run, and the loop goes on to the next row.
    addVariantCountedAs(registry, row.name, row.copies, countedAs, [&row](ElementEntity &e) {
      // An empty field adds nothing, but a field must not be null, since each is turned into a
      // std::string.
      for (const std::string &entry : split(row.settings, "; "))
        applySetting(e, entry, row.name);
      applyRules(e, row.bodyRules, BODY, row.name);
      applyRules(e, row.mouthRules, MOUTH, row.name);
      applyControllers(e, row.controllers, row.name);
    });
  }
}
