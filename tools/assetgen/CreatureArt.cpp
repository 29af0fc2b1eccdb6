#include "CreatureArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Distance.h"

namespace {

// A shape in skeleton units, the picture's centre at (0, 0).
typedef std::function<float(float x, float y)> Shape;

// Draws in skeleton units onto a canvas that holds the picture at `scale`
// pixels per unit.
class Painter {
public:
  Painter(Canvas &canvas, float width, float height, float scale)
      : m_canvas(canvas), m_halfW(width * 0.5f), m_halfH(height * 0.5f), m_scale(scale) {}

  void fill(const Shape &shape, const Rgba &colour) { m_canvas.fill(toPixels(shape), colour); }
  // Shaded from `top` to `bottom` over the picture's height.
  void fill(const Shape &shape, const Rgba &top, const Rgba &bottom) {
    const float f = m_scale, h = m_halfH * 2.0f;
    m_canvas.fill(toPixels(shape), [=](float, float y) { return Rgba::mix(top, bottom, y / f / h); });
  }
  // A dark rim of `width` units round the shape, then the shape.
  void outlined(const Shape &shape, const Rgba &colour, const Rgba &rim, float width = 6.0f) {
    fill([=](float x, float y) { return shape(x, y) - width; }, rim);
    fill(shape, colour);
  }
  void outlined(const Shape &shape, const Rgba &top, const Rgba &bottom, const Rgba &rim, float width = 6.0f) {
    fill([=](float x, float y) { return shape(x, y) - width; }, rim);
    fill(shape, top, bottom);
  }
  // A soft-edged shape: the edge fades over `soft` units.
  void glow(const Shape &shape, const Rgba &colour, float soft) {
    m_canvas.fill(toPixels(shape), colour, std::max(1.0f, soft * m_scale));
  }

private:
  Canvas::Distance toPixels(const Shape &shape) const {
    const float f = m_scale, hw = m_halfW, hh = m_halfH;
    return [=](float px, float py) { return shape(px / f - hw, py / f - hh) * f; };
  }

  Canvas &m_canvas;
  float m_halfW, m_halfH, m_scale;
};

struct Picture {
  std::string name;
  int width, height; // drawing units
  std::function<void(Painter &)> paint;
};

// A picture and the skeleton whose scale it takes.
struct CreaturePicture {
  Picture picture;
  std::string creature;
};

Shape ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
  };
}
Shape circle(float cx, float cy, float r) {
  return [=](float x, float y) { return distance::circle(x, y, cx, cy, r); };
}
Shape capsule(float ax, float ay, float bx, float by, float r) {
  return [=](float x, float y) { return distance::capsule(x, y, ax, ay, bx, by, r); };
}
Shape box(float x1, float y1, float x2, float y2, float r) {
  return [=](float x, float y) { return distance::roundedRect(x, y, x1, y1, x2, y2, r); };
}
Shape polygon(std::vector<distance::Point> corners) {
  return [=](float x, float y) { return distance::polygon(x, y, corners); };
}
Shape join(const Shape &a, const Shape &b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Shape cut(const Shape &a, const Shape &b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// The colours of one creature.
struct Palette {
  Rgba skin, shade, belly, rim, mouth;
};

const Rgba kWhite(1, 1, 1);
const Rgba kEyeRim = Rgba::hex("20242a");
const Rgba kPupil = Rgba::hex("15181c");

// Eyes by radius: an open white with a dark rim, a pupil, and the closed
// and half-closed lids that a blink shows over the open eye, each covering
// the white and its rim.
const float kEyeRimWidth = 4.0f;
int eyeSide(float radius) { return (int)std::ceil(2.0f * (radius + kEyeRimWidth + 2.0f)); }
Picture eyeWhite(const std::string &name, float r) {
  return {name, eyeSide(r), eyeSide(r), [=](Painter &p) { p.outlined(circle(0, 0, r), kWhite, kEyeRim, kEyeRimWidth); }};
}
Picture pupil(const std::string &name, float r) {
  const int side = (int)std::ceil(2.0f * r + 4.0f);
  return {name, side, side, [=](Painter &p) {
            p.fill(circle(0, 0, r), kPupil);
            p.fill(circle(-r * 0.32f, -r * 0.32f, r * 0.25f), Rgba(1, 1, 1, 0.8f));
          }};
}
Picture lidClosed(const std::string &name, float r, const Palette &c) {
  return {name, eyeSide(r), eyeSide(r), [=](Painter &p) {
            p.outlined(circle(0, 0, r), c.skin, c.shade, c.rim, kEyeRimWidth);
            p.fill(capsule(-r * 0.7f, r * 0.12f, r * 0.7f, r * 0.12f, 3), c.rim);
          }};
}
Picture lidHalf(const std::string &name, float r, const Palette &c) {
  return {name, eyeSide(r), eyeSide(r), [=](Painter &p) {
            Shape lid = cut(circle(0, 0, r), box(-2 * r, 0, 2 * r, 2 * r, 0));
            p.outlined(lid, c.skin, c.shade, c.rim, kEyeRimWidth);
          }};
}

// A jaw drawn along +x from its hinge at the left end, opening downwards.
Picture jaw(const std::string &name, int width, int height, const Palette &c) {
  return {name, width, height, [=](Painter &p) {
            const float w = width * 0.5f - 8, h = height * 0.5f - 8;
            Shape shape = polygon({{-w, -h}, {w, -h * 0.6f}, {w - 10, h * 0.2f}, {-w * 0.2f, h}, {-w, h * 0.5f}});
            p.outlined(shape, c.belly, c.shade, c.rim);
            p.fill(box(-w + 10, -h, w - 14, -h + 10, 4), c.mouth);
            for (int i = 0; i < 4; ++i) {
              const float tx = -w * 0.3f + i * w * 0.35f;
              p.fill(polygon({{tx - 9, -h}, {tx + 9, -h}, {tx, -h - 14}}), kWhite);
            }
          }};
}

// A limb drawn along +x from its joint at the left end.
Picture limb(const std::string &name, int width, int height, const Palette &c) {
  return {name, width, height, [=](Painter &p) {
            const float w = width * 0.5f - 10, r = height * 0.5f - 8;
            p.outlined(capsule(-w + r, 0, w - r, 0, r), c.skin, c.shade, c.rim);
          }};
}

// A foot or a paw, sole down.
Picture foot(const std::string &name, int width, int height, const Palette &c) {
  return {name, width, height, [=](Painter &p) {
            const float w = width * 0.5f - 8, h = height * 0.5f - 8;
            Shape shape = box(-w, -h, w, h, h * 0.9f);
            p.outlined(shape, c.shade, c.rim, c.rim);
            for (int i = 0; i < 3; ++i)
              p.fill(circle(w - 6, -h * 0.6f + i * h * 0.6f, h * 0.28f), c.belly);
          }};
}

const Palette kDragon = {Rgba::hex("86a04e"), Rgba::hex("5c7434"), Rgba::hex("d4cb84"), Rgba::hex("2b3819"),
                         Rgba::hex("9b2f3a")};
const Palette kHippo = {Rgba::hex("9a7b84"), Rgba::hex("6f5660"), Rgba::hex("c9a8b0"), Rgba::hex("3b2a31"),
                        Rgba::hex("c4586a")};
const Palette kCetus = {Rgba::hex("6aa08c"), Rgba::hex("437564"), Rgba::hex("dce6c8"), Rgba::hex("1f3a30"),
                        Rgba::hex("a8424f")};
const Palette kGoo = {Rgba::hex("f4efe8"), Rgba::hex("d3cbbf"), Rgba::hex("fbf8f3"), Rgba::hex("8f8477"),
                      Rgba::hex("6b3a3a")};
const Palette kMetal = {Rgba::hex("b4bec8"), Rgba::hex("6c7782"), Rgba::hex("dfe5ea"), Rgba::hex("2c333a"),
                        Rgba::hex("3a2c33")};
const Palette kClay = {Rgba::hex("c2ab93"), Rgba::hex("8d7660"), Rgba::hex("e3d3bf"), Rgba::hex("4d3d2e"),
                       Rgba::hex("4a2f2f")};

void addDragon(std::vector<Picture> &out) {
  const Palette &c = kDragon;
  out.push_back(
      {"dragon_body", 480, 280, [=](Painter &p) {
         p.outlined(ellipse(0, 0, 225, 125), c.skin, c.shade, c.rim);
         p.fill(cut(ellipse(0, 30, 190, 85), box(-240, -200, 240, 10, 0)), c.belly);
         for (int i = 0; i < 5; ++i)
           p.fill(polygon({{-150.0f + i * 70, -112}, {-120.0f + i * 70, -112}, {-135.0f + i * 70, -138}}), c.shade);
       }});
  out.push_back({"dragon_head", 280, 200, [=](Painter &p) {
                   Shape head = join(ellipse(-30, -10, 100, 80), box(0, -40, 130, 40, 30));
                   p.outlined(head, c.skin, c.shade, c.rim);
                   p.fill(polygon({{-90, -60}, {-130, -95}, {-70, -75}}), c.belly);
                   p.fill(circle(105, -15, 7), c.rim);
                 }});
  out.push_back(jaw("dragon_jaw", 200, 72, c));
  out.push_back({"dragon_wing", 320, 240, [=](Painter &p) {
                   Shape wing = polygon({{-140, 100}, {-60, -110}, {140, -80}, {60, -20}, {80, 40}, {0, 30}, {20, 90}});
                   p.outlined(wing, c.shade, c.rim, c.rim);
                   p.fill(capsule(-140, 100, -60, -110, 8), c.rim);
                 }});
  out.push_back(limb("dragon_leg", 176, 72, c));
  out.push_back(foot("dragon_foot", 96, 48, c));
  // The eyes' outlines reach 161 skeleton units from their centres and keep
  // the pupil 70 to 80 units inside: the whites hold them, pupils 60 wide.
  out.push_back(eyeWhite("dragon_eyeleft", 42));
  out.push_back(eyeWhite("dragon_eyeright", 42));
  out.push_back(pupil("dragon_pupil", 15));
  out.push_back(lidClosed("dragon_eyeleftclosed", 42, c));
  out.push_back(lidHalf("dragon_eyelefthalf", 42, c));
  out.push_back(lidClosed("dragon_eyerightclosed", 42, c));
  out.push_back(lidHalf("dragon_eyerighthalf", 42, c));
  // The tail strip: thick where it leaves the body (left), thin at the tip.
  out.push_back({"dragon_tail", 400, 88, [=](Painter &p) {
                   Shape tail = polygon({{-196, -36}, {150, -8}, {196, 0}, {150, 8}, {-196, 36}});
                   p.outlined(tail, c.skin, c.shade, c.rim, 4);
                 }});
}

void addHippo(std::vector<Picture> &out) {
  const Palette &c = kHippo;
  out.push_back({"hippo_body", 520, 304, [=](Painter &p) {
                   p.outlined(ellipse(0, 0, 245, 135), c.skin, c.shade, c.rim);
                   p.fill(cut(ellipse(0, 40, 200, 80), box(-260, -200, 260, 20, 0)), c.belly);
                 }});
  out.push_back({"hippo_head", 304, 224, [=](Painter &p) {
                   Shape head = join(ellipse(-40, -10, 100, 90), box(-20, -60, 140, 60, 55));
                   p.outlined(head, c.skin, c.shade, c.rim);
                 }});
  out.push_back(jaw("hippo_jaw", 240, 88, c));
  out.push_back({"hippo_ear", 64, 64, [=](Painter &p) {
                   p.outlined(ellipse(0, 0, 20, 26), c.skin, c.rim);
                   p.fill(ellipse(0, 4, 9, 14), c.mouth);
                 }});
  out.push_back(limb("hippo_leg", 152, 88, c));
  out.push_back(foot("hippo_foot", 88, 48, c));
  // The eyes' outlines are circles of 70 skeleton units keeping the pupil
  // 40 inside.
  out.push_back(eyeWhite("hippo_left_eye", 19));
  out.push_back(eyeWhite("hippo_right_eye", 19));
  out.push_back(pupil("hippo_left_pupil", 8.5f));
  out.push_back(pupil("hippo_right_pupil", 8.5f));
  out.push_back(lidClosed("hippo_left_eye_close", 19, c));
  out.push_back(lidClosed("hippo_right_eye_close", 19, c));
  // The nostrils and the cheek, which wander over the snout and the head
  // (30 by 80 and 300 by 200 skeleton units) as the head turns.
  out.push_back({"hippo_overlay_1", 48, 32, [=](Painter &p) {
                   p.fill(ellipse(-12, 0, 8, 11), c.rim);
                   p.fill(ellipse(12, 0, 8, 11), c.rim);
                 }});
  out.push_back(
      {"hippo_overlay_3", 48, 32, [=](Painter &p) { p.fill(ellipse(0, 0, 18, 11), c.mouth.withAlpha(0.45f)); }});
}

void addCetus(std::vector<Picture> &out) {
  const Palette &c = kCetus;
  out.push_back({"cetus_body", 600, 240, [=](Painter &p) {
                   Shape body = join(ellipse(20, 0, 250, 105), ellipse(-200, 0, 90, 50));
                   p.outlined(body, c.skin, c.shade, c.rim);
                   p.fill(cut(ellipse(40, 35, 210, 60), box(-280, -200, 280, 20, 0)), c.belly);
                 }});
  out.push_back(jaw("cetus_jaw", 224, 72, c));
  out.push_back({"cetus_fin", 160, 72, [=](Painter &p) {
                   p.outlined(polygon({{-70, -24}, {70, 6}, {-40, 28}}), c.shade, c.rim, c.rim, 4);
                 }});
  out.push_back(
      {"cetus_tail", 200, 160, [=](Painter &p) {
         Shape fluke = join(polygon({{90, -16}, {-90, -70}, {-50, 0}, {-90, 70}, {90, 16}}), capsule(40, 0, 90, 0, 18));
         p.outlined(fluke, c.skin, c.shade, c.rim, 5);
       }});
  // The eye's outline reaches 50 skeleton units and keeps the pupil 30 to
  // 40 inside.
  out.push_back(eyeWhite("cetus_eye", 30));
  out.push_back(pupil("cetus_pupil", 14));
  out.push_back(lidClosed("cetus_eye_blink", 30, c));
}

// A saucer seen from the side: a hull, a glass dome that its colour index
// tints, white lamps that the light indices colour, and a white marker.
void addSaucer(std::vector<Picture> &out, const std::string &prefix, const Palette &c) {
  out.push_back({prefix + "_hull", 520, 160, [=](Painter &p) {
                   Shape hull = join(ellipse(0, 0, 250, 45), ellipse(0, 20, 150, 50));
                   p.outlined(hull, c.belly, c.shade, c.rim);
                   p.fill(capsule(-230, 0, 230, 0, 6), c.rim);
                 }});
  out.push_back({prefix + "_dome", 224, 144, [=](Painter &p) {
                   Shape dome = cut(ellipse(0, 30, 100, 95), box(-120, 40, 120, 120, 0));
                   p.outlined(dome, Rgba(1, 1, 1, 0.9f), Rgba(0.8f, 0.85f, 0.9f, 0.9f), c.rim, 5);
                   p.fill(ellipse(-35, -20, 18, 30), Rgba(1, 1, 1, 1));
                 }});
  // The trapdoor, drawn from its hinge at the left end, and the opening it
  // covers: a dark slot lit from inside.
  out.push_back({prefix + "_hatch", 144, 32, [=](Painter &p) {
                   p.outlined(box(-62, -7, 62, 7, 6), c.belly, c.shade, c.rim, 4);
                   p.fill(circle(-56, 0, 5), c.rim);
                 }});
  out.push_back({prefix + "_hatch_hole", 144, 32, [=](Painter &p) {
                   p.outlined(box(-60, -6, 60, 6, 6), Rgba::hex("3a3320"), c.rim, 4);
                   p.glow(box(-48, -2, 48, 2, 2), Rgba(1, 1, 0.8f, 0.9f), 4);
                 }});
  // The beam: white, tinted by its colour index, widening and fading
  // downwards from the opening.
  out.push_back({prefix + "_beam", 320, 304, [=](Painter &p) {
                   Shape cone = polygon({{-58, -148}, {58, -148}, {150, 148}, {-150, 148}});
                   p.fill(cone, Rgba(1, 1, 1, 0.6f), Rgba(1, 1, 1, 0.0f));
                 }});
  out.push_back({prefix + "_lamp", 40, 40, [=](Painter &p) { p.outlined(circle(0, 0, 13), kWhite, c.rim, 3); }});
  out.push_back({prefix + "_lamp_glow", 64, 64, [=](Painter &p) {
                   p.glow(circle(0, 0, 14), Rgba(1, 1, 1, 0.6f), 26);
                   p.fill(circle(0, 0, 11), kWhite);
                 }});
  out.push_back(
      {prefix + "_marker", 64, 64, [=](Painter &p) {
         p.fill(
             polygon(
                 {{0, -28}, {8, -8}, {28, -6}, {12, 8}, {18, 28}, {0, 16}, {-18, 28}, {-12, 8}, {-28, -6}, {-8, -8}}),
             kWhite);
       }});
}

void addSaucerTopDown(std::vector<Picture> &out) {
  const Palette &c = kMetal;
  out.push_back({"ufo_topdown_hull", 400, 400, [=](Painter &p) {
                   p.outlined(circle(0, 0, 190), c.belly, c.shade, c.rim);
                   p.fill([](float x, float y) { return std::fabs(distance::circle(x, y, 0, 0, 150)) - 4; }, c.shade);
                 }});
  out.push_back({"ufo_topdown_dome", 176, 176, [=](Painter &p) {
                   p.outlined(circle(0, 0, 80), Rgba::hex("e8f0f6"), Rgba::hex("a9bccb"), c.rim, 5);
                   p.fill(ellipse(-25, -25, 16, 24), kWhite);
                 }});
  // The mouth: an oval opening in the front deck, dark and lit from inside,
  // the light that comes up in it as it opens, and its door, drawn about
  // the opening's centre with its hinge at the top end.
  out.push_back({"ufo_topdown_hatch_hole", 64, 104, [=](Painter &p) {
                   p.outlined(ellipse(0, 0, 24, 44), Rgba::hex("2a2e33"), c.rim, 4);
                   p.glow(ellipse(0, 0, 12, 30), Rgba(1, 1, 0.8f, 0.5f), 6);
                 }});
  out.push_back({"ufo_topdown_beam", 64, 104,
                 [=](Painter &p) { p.glow(ellipse(0, 0, 20, 40), Rgba(1, 1, 0.85f, 0.95f), 10); }});
  out.push_back({"ufo_topdown_hatch", 72, 112, [=](Painter &p) {
                   p.outlined(ellipse(0, 0, 25, 45), c.belly, c.shade, c.rim, 4);
                   p.fill(capsule(0, -30, 0, 30, 2), c.shade);
                   p.fill(circle(0, -40, 5), c.rim);
                 }});
}

void addGoo(std::vector<Picture> &out) {
  const Palette &c = kGoo;
  out.push_back({"clay_goo_body", 400, 336, [=](Painter &p) {
                   Shape blob = join(ellipse(0, 10, 180, 140), join(circle(-110, -60, 60), circle(90, -90, 55)));
                   p.outlined(blob, c.belly, c.shade, c.rim);
                 }});
  out.push_back(
      {"clay_goo_lump", 120, 96, [=](Painter &p) { p.outlined(ellipse(0, 0, 50, 36), c.skin, c.shade, c.rim); }});
  out.push_back(jaw("clay_goo_mouth", 176, 64, c));
  // The eyes' outlines reach 247 skeleton units, the pupil's centre with
  // them: the whites hold that and the pupil's 67.
  out.push_back(eyeWhite("clay_goo_eye", 40.5f));
  out.push_back(pupil("clay_goo_pupil_1", 8.4f));
  out.push_back(pupil("clay_goo_pupil_2", 8.4f));
  // The blink: "_4" pictures close the eyes, "_2" half close them; "h" is the right eye.
  out.push_back(lidClosed("clay_goo_blink_4", 40.5f, c));
  out.push_back(lidClosed("clay_goo_blink_4h", 40.5f, c));
  out.push_back(lidHalf("clay_goo_blink_2", 40.5f, c));
  out.push_back(lidHalf("clay_goo_blink_2h", 40.5f, c));
}

// Each creature's pictures, tagged with its skeleton.
std::vector<CreaturePicture> allPictures() {
  std::vector<CreaturePicture> out;
  const auto add = [&out](void (*adder)(std::vector<Picture> &), const char *creature) {
    std::vector<Picture> pictures;
    adder(pictures);
    for (const Picture &p : pictures)
      out.push_back({p, creature});
  };
  add(addDragon, "dragon");
  add(addHippo, "hippo");
  add(addCetus, "cetus");
  add([](std::vector<Picture> &v) { addSaucer(v, "ufo", kMetal); }, "ufo");
  add([](std::vector<Picture> &v) { addSaucer(v, "clay_ufo", kClay); }, "clay_ufo");
  add(addSaucerTopDown, "ufo_topdown");
  add(addGoo, "clay_goo");
  return out;
}

// The picture's size in skeleton units, rounded up so that every level
// halves exactly and draws at the same size.
void skeletonSize(const CreaturePicture &p, int &width, int &height) {
  const CreatureScale scale = creatureScale(p.creature);
  const int whole = 1 << scale.lastLevel;
  width = (int)std::ceil(p.picture.width * scale.factor / whole) * whole;
  height = (int)std::ceil(p.picture.height * scale.factor / whole) * whole;
}

} // namespace

CreatureScale creatureScale(const std::string &skeleton) {
  // Sized so that each eye's outline, which the eye parts give in skeleton
  // units, fits its white; the mip levels then keep the pixel sizes of the
  // plain scale, less the coarse levels at which the eye parts keep no
  // room for the pupil.
  static const struct {
    const char *skeleton;
    CreatureScale scale;
  } kScales[] = {{"dragon", {4.0f, 3, 4}}, {"hippo", {4.0f, 3, 4}}, {"cetus", {2.0f, 2, 4}}, {"clay_goo", {8.0f, 4, 5}}};
  for (const auto &s : kScales)
    if (skeleton == s.skeleton)
      return s.scale;
  return {1.0f, kCreatureFirstLevel, kCreatureLastLevel};
}

std::vector<ArtCell> drawCreatureArt() {
  std::vector<ArtCell> cells;
  for (const CreaturePicture &tagged : allPictures()) {
    const Picture &picture = tagged.picture;
    const CreatureScale scale = creatureScale(tagged.creature);
    int width = 0, height = 0;
    skeletonSize(tagged, width, height);
    for (int level = scale.firstLevel; level <= scale.lastLevel; ++level) {
      const float pixelsPerUnit = std::ldexp(1.0f, -level);
      Canvas canvas(width >> level, height >> level);
      Painter painter(canvas, width / scale.factor, height / scale.factor, pixelsPerUnit * scale.factor);
      picture.paint(painter);
      cells.push_back({picture.name + "_dip" + std::to_string(level), canvas, pixelsPerUnit});
    }
  }
  return cells;
}

std::vector<std::string> creaturePictureNames() {
  std::vector<std::string> names;
  for (const CreaturePicture &tagged : allPictures())
    names.push_back(tagged.picture.name);
  return names;
}

bool creaturePictureSize(const std::string &name, int &width, int &height) {
  for (const CreaturePicture &tagged : allPictures())
    if (tagged.picture.name == name) {
      skeletonSize(tagged, width, height);
      return true;
    }
  return false;
}
