/*
 * Registers the walking, flying, drifting and hovering base kinds of the farm world by handing
 * addKind an identity and a settings lambda for each. Helpers such as animal, person and drifter
 * build that lambda from a few parameters, so kinds of one sort share one order of setters:
 * sounds, then movement, then colour and look. addCreatures is the entry point and calls addKind
 * directly where a kind fits no helper. The lambdas copy bare text pointers, so the texts given to
 * a helper must still exist when the lambda runs.
 */
#include "catalogue/FarmKinds.h"
#include "entity/ElementEntity.h"
#include "maths/Colour.h"
#include "maths/Point2D.h"

using catalogue::hex;

namespace farm {

namespace {

// The sounds of a kind, in the order the setters run; a volume below 0
// leaves the sound's volume alone.
struct Sound {
  const char *name;
  float volume;
};
const Sound kNone = {nullptr, -1};
// Leaving out the volume gives -1, so s("crow") sets a name only, while s("goldeneagle", 0.8f)
// sets the name and then 0.8.
Sound s(const char *name, float volume = -1) { return {name, volume}; }

// Each slot is handled by itself, and an empty one leaves whatever the entity already had there.
// For the biplane, eat is metalcrunch, eat2 planecrash, eaten explosion, eaten2 kNone, loop prop
// and fire bullet, so setEatenSound2 is not called. The fire sound is a plain name and takes no
// volume.
void sounds(ElementEntity &e, Sound eat, Sound eat2, Sound eaten, Sound eaten2 = kNone,
            Sound loop = kNone, const char *fire = nullptr) {
  if (eat.name) {
    e.setEatSound(eat.name);
    // Zero passes this test, so a volume of 0 is set as 0; only a negative value leaves the volume
    // as it is.
    if (eat.volume >= 0)
      e.setEatSoundVolume(eat.volume);
  }
  if (eat2.name) {
    e.setEatSound2(eat2.name);
    if (eat2.volume >= 0)
      e.setEatSound2Volume(eat2.volume);
  }
  if (eaten.name) {
    e.setEatenSound(eaten.name);
    if (eaten.volume >= 0)
      e.setEatenSoundVolume(eaten.volume);
  }
  if (eaten2.name) {
    e.setEatenSound2(eaten2.name);
    if (eaten2.volume >= 0)
      e.setEatenSound2Volume(eaten2.volume);
  }
  if (loop.name) {
    e.setLoopSound(loop.name);
    if (loop.volume >= 0)
      e.setLoopSoundVolume(loop.volume);
  }
  if (fire)
    e.setSpecialSound(fire);
}

// A farm animal that walks: its two sounds, the walk rates, colour, look.
void animal(ElementEntityDefs &registry, const Identity &id, const char *sound, float volume,
            bool eatenToo, double rate, double maximum, const char *colour, const char *skeleton,
            const char *blink) {
  addKind(registry, id, [=](ElementEntity &e) {
    // The volume goes to the eat sound alone. The eaten sound is built by s(sound), so it gets -1
    // and keeps its own volume.
    sounds(e, s(sound, volume), kNone, eatenToo ? s(sound) : kNone);
    walker(e, [=](ElementEntity &w) { walk(w, rate, 0.2, maximum); });
    e.setBodyColour(hex(colour));
    skeletonLook(e, skeleton, blink);
  });
}

// A farmer or cowboy: colourised, walking and running.
void person(ElementEntityDefs &registry, const Identity &id, const char *sound, int colourize,
            double walkFactor, double runFactor, const char *colour, const char *skeleton,
            const char *blink) {
  addKind(registry, id, [=](ElementEntity &e) {
    sounds(e, s(sound), kNone, s(sound));
    e.setColourizeKind(colourize);
    walker(e, [=](ElementEntity &w) { walkRun(w, walkFactor, runFactor); });
    e.setBodyColour(hex(colour));
    skeletonLook(e, skeleton, blink);
  });
}

// Birds and the gliding chicken. Unlike animal(), the one Sound goes to both slots with its
// volume, so the golden eagle's 0.8 is set for the eat and the eaten sound alike.
void flyer(ElementEntityDefs &registry, const Identity &id, Sound sound, const char *colour,
           const char *skeleton, const char *blink) {
  addKind(registry, id, [=](ElementEntity &e) {
    sounds(e, sound, kNone, sound);
    bird(e);
    e.setBodyColour(hex(colour));
    skeletonLook(e, skeleton, blink);
  });
}

void hoverer(ElementEntityDefs &registry, const Identity &id, const char *colour,
             const char *skeleton) {
  addKind(registry, id, [=](ElementEntity &e) {
    sounds(e, s("squish"), kNone, kNone);
    hover(e, false);
    e.setBodyColour(hex(colour));
    skeletonLook(e, skeleton);
  });
}

// The planes share their first sounds, the loop and the fire sound; only the second eat and eaten
// sounds differ by kind. pointForce is handed on to plane(), and cowplane is the one kind that
// sets it.
void aircraft(ElementEntityDefs &registry, const Identity &id, Sound eat2, Sound eaten2,
              bool pointForce, const char *colour, const char *skeleton) {
  addKind(registry, id, [=](ElementEntity &e) {
    sounds(e, s("metalcrunch"), eat2, s("explosion"), eaten2, s("prop"), "bullet");
    plane(e, pointForce);
    e.setBodyColour(hex(colour));
    skeletonLook(e, skeleton);
  });
}

// A drifter of its own settings; noHold keeps the prey where it was caught.
void drifter(ElementEntityDefs &registry, const Identity &id, bool noHold, Sound eat, Sound eat2,
             Sound eaten, Sound eaten2, const catalogue::Settings &own,
             const catalogue::Settings &afterSet, const char *colour, const char *picture) {
  addKind(registry, id, [=](ElementEntity &e) {
    if (noHold)
      e.setSwallowThroughMouth(0);
    sounds(e, eat, eat2, eaten, eaten2);
    e.setFloating(true);
    e.setGripEnabled(false);
    // own and afterSet may be null, and an empty one is skipped instead of called. own runs before
    // the shared turning and damping, so a damping pair A set there would be overwritten by the
    // 0.5. What must come later belongs in afterSet, as with the crop dust's damping pair B.
    if (own)
      own(e);
    turning(e, 300, 1200);
    e.setDampingPairA(0.5);
    if (afterSet)
      afterSet(e);
    e.setBodyColour(hex(colour));
    e.setBlockImageA(picture);
  });
}

void drone(ElementEntityDefs &registry, const Identity &id, const char *skeleton) {
  addKind(registry, id, [=](ElementEntity &e) {
    sounds(e, s("metalcrunch"), kNone, s("explosion"), kNone, s("drone", 0.63f));
    e.setEatenEffectMode2();
    e.setEatenParticleScaleC(0.7);
    e.setFloating(true);
    e.setIdleRate(0.5);
    e.setGripEnabled(false);
    e.setFixedRotation(true);
    turning(e, 300, 1200);
    e.setDampingPairA(0.5);
    e.setBodyColour(hex("b50c0c"));
    skeletonLook(e, skeleton);
  });
}

// The animal's voice takes the second eat slot, behind metalcrunch, and the eaten sound is the
// explosion. The true given to hover asks for its jetpack form.
void jetpack(ElementEntityDefs &registry, const Identity &id, const char *animalSound,
             const char *colour, const char *skeleton, const char *blink) {
  addKind(registry, id, [=](ElementEntity &e) {
    sounds(e, s("metalcrunch"), s(animalSound), s("explosion"), kNone, s("drone", 1));
    hover(e, true);
    e.setBodyColour(hex(colour));
    skeletonLook(e, skeleton, blink);
  });
}

} // namespace

// Kinds 1 to 31: the walkers, the birds and fireflies, the drifters, the
// aircraft, the alien craft and the jetpack animals.
void addCreatures(ElementEntityDefs &registry) {
  addKind(registry, {"ufo_top_down_load_base", "ufoplayer_disp", NONE, nullptr, nullptr},
          [](ElementEntity &e) {
            walker(e, [](ElementEntity &w) { walk(w, 1.5, 0.2, 3.0); });
            e.setBodyColour(hex("ffffff"));
            skeletonLook(e, "ufo_topdown");
          });
  animal(registry, {"uf_pig_base", "pig_disp", OWN, nullptr, nullptr}, "snort", -1, true, 1.5, 3.0,
         "ffb0a4", "uf_pig", "uf_pig_eye_blink");
  animal(registry, {"uf_chicken_base", "chicken_disp", OWN, nullptr, nullptr}, "chickenhurt", -1,
         true, 1.5, 3.0, "cfa15e", "uf_chicken", "uf_chicken_eye_blink");
  // AS makes this count as uf_chicken_base, so a gliding and a walking chicken are one eatable
  // kind; only the movement set and the skeleton differ.
  flyer(registry, {"uf_chicken_glide_base", "chicken_disp", AS, "uf_chicken_base", nullptr},
        s("chickenhurt"), "cfa15e", "uf_chicken_glide", "uf_chicken_eye_blink");
  animal(registry, {"goat_base", "goat_disp", OWN, nullptr, nullptr}, "goat", 0.9f, false, 2.5, 4.0,
         "c6c6c6", "goat", "goat_eye_blink");
  animal(registry, {"uf_cow_base", "cow_disp", OWN, nullptr, nullptr}, "cow", -1, true, 2.0, 4.0,
         "c9ae91", "uf_cow", "uf_cow_eye_blink");
  person(registry, {"farmer_base", "farmer_disp", OWN, nullptr, nullptr}, "ladydeath", 16, 0.7, 0.4,
         "4e5993", "farmer", "farmer_eye_blink");
  // The milking farmer counts as the farmer but has its own factors, 0.9 and 0.478 instead of 0.7
  // and 0.4.
  person(registry, {"farmer_milking_base", "farmer_disp", AS, "farmer_base", nullptr}, "ladydeath",
         16, 0.9, 0.478, "4e5993", "farmer_milking", "farmer_eye_blink");
  person(registry, {"cowboy_base", "cowboy_disp", OWN, nullptr, nullptr}, "death", 17, 0.8, 0.4,
         "636d83", "cowboy", "cowboy_eye_blink");
  flyer(registry, {"golden_eagle_base", "golden_eagle_disp", OWN, nullptr, nullptr},
        s("goldeneagle", 0.8f), "7e5e43", "golden_eagle", "golden_eagle_eye_blink");
  flyer(registry, {"crow_base", "crow_disp", OWN, nullptr, nullptr}, s("crow"), "2c3140", "crow",
        "crow_eye_blink");
  // The five fireflies are one eatable kind, named by no definition.
  hoverer(registry, {"firefly_quick_base", "firefly_disp", KIND, "firefly_base", nullptr},
          "fee373", "firefly_quick");
  // These four are counted under firefly_base, the name the quick one registers through KIND just
  // above. A further firefly look belongs in this list if it is to share that count.
  for (const char *name : {"firefly_long", "firefly_glow", "firefly_on", "firefly_single"}) {
    // The identity only borrows this string's characters, so definition must stay alive through
    // the hoverer call. "firefly_long" becomes "firefly_long_base" for the kind, while the bare
    // name serves as the skeleton.
    const std::string definition = std::string(name) + "_base";
    hoverer(registry, {definition.c_str(), "firefly_disp", AS, "firefly_base", nullptr}, "fee373",
            name);
  }
  hoverer(registry, {"maize_weevil_base", "maize_weevil_disp", OWN, nullptr, nullptr}, "8e7551",
          "maize_weevil");
  drifter(registry, {"hot_air_balloon_base", "hot_air_balloon_disp", OWN, nullptr, nullptr}, true,
          s("balloonpop"), s("rip"), s("balloonpop"), s("rip"),
          [](ElementEntity &e) {
            e.setFixedRotation(true);
            e.setEatenParticleScaleAB(2.0);
          },
          nullptr, "f5f5f5", "hot_air_balloon");
  drifter(registry, {"mail_parachute_base", "mail_parachute_disp", OWN, nullptr, nullptr}, true,
          s("woodlarge"), kNone, s("woodlarge"), kNone,
          [](ElementEntity &e) {
            e.setEatenParticleScaleAB(1.7);
            // A pull below and a push above: no net force, but it hangs upright.
            e.addPointForceAt(Point2D(0, 0.8), 1500, 0);
            e.addPointForceAt(Point2D(0, -0.6), -1500, 0);
          },
          nullptr, "a99675", "mail_parachute");
  drifter(registry, {"bomb_base", "bomb_disp", OWN, nullptr, nullptr}, true, s("metalcrunch"),
          kNone, s("explosion"), kNone,
          [](ElementEntity &e) {
            e.setEatenEffectMode2();
            e.setEatenParticleScaleC(1.0);
          },
          nullptr, "669a4c", "bomb");
  drifter(registry, {"crop_duster_dust_base", "crop_duster_dust_disp", OWN, nullptr, nullptr},
          true, kNone, kNone, s("puff"), kNone,
          [](ElementEntity &e) { e.setEatenParticleScaleAB(2.2); },
          [](ElementEntity &e) { e.setDampingPairB(0); }, "ffffff", "crop_duster_dust");
  aircraft(registry, {"biplane_base", "biplane_disp", OWN, nullptr, nullptr}, s("planecrash"),
           kNone, false, "366ccd", "biplane");
  aircraft(registry, {"cowplane_base", "cowplane_disp", OWN, nullptr, nullptr}, s("cow", 0.8f),
           s("cow", 0.8f), true, "bc0000", "cowplane");
  aircraft(registry, {"military_plane_base", "military_plane_disp", OWN, nullptr, nullptr},
           s("planecrash"), kNone, false, "60823a", "military_plane");
  drone(registry, {"alien_drone_base", "alien_drone_disp", OWN, nullptr, nullptr}, "alien_drone");
  // The second drone shares the first one's display key but is a kind of its own, so the two are
  // counted apart.
  drone(registry, {"alien_drone_trac_base", "alien_drone_disp", OWN, nullptr, nullptr},
        "alien_drone_trac");
  // Written out because drone() would add an idle rate and an eaten particle scale and set its own
  // loop at 0.63. The mothership has none of these, and has a laser as its fire sound.
  addKind(registry, {"alien_mothership_base", "alien_mothership_disp", OWN, nullptr, nullptr},
          [](ElementEntity &e) {
            sounds(e, s("metalcrunch"), kNone, s("explosion"), kNone, s("ufoloop"), "laser");
            e.setEatenEffectMode2();
            e.setFloating(true);
            e.setGripEnabled(false);
            e.setFixedRotation(true);
            turning(e, 300, 1200);
            e.setDampingPairA(0.5);
            e.setBodyColour(hex("b98dd5"));
            skeletonLook(e, "alien_mothership");
          });
  // The jetpack animals are kinds of their own, not counted with the walking ones, though they use
  // the same colours and blink links.
  jetpack(registry, {"uf_chicken_jet_base", "chicken_jet_disp", OWN, nullptr, nullptr},
          "chickenhurt", "cfa15e", "uf_chicken_jet", "uf_chicken_eye_blink");
  jetpack(registry, {"uf_pig_jet_base", "pig_jet_disp", OWN, nullptr, nullptr}, "snort", "ffb0a4",
          "uf_pig_jet", "uf_pig_eye_blink");
  jetpack(registry, {"goat_jet_base", "goat_jet_disp", OWN, nullptr, nullptr}, "goat", "c6c6c6",
          "goat_jet", "goat_eye_blink");
  jetpack(registry, {"uf_cow_jet_base", "cow_jet_disp", OWN, nullptr, nullptr}, "cow", "c9ae91",
          "uf_cow_jet", "uf_cow_eye_blink");
}

} // namespace farm
