/*
 * Draws comic panels and synthesises short clicks in memory, and holds the texts that go with
 * them. A panel travels from its Canvas through writePng, which encodes it, to writeFile, which
 * puts the bytes on disk; the credits text joins at that last step. Failures are added to the
 * caller's error list and turn the result false, but the remaining panels are still attempted. The
 * sounds and strings are only returned, for the caller to store.
 */
#include "CampaignEndArt.h"

#include "CampaignScripts.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Canvas.h"
#include "Distance.h"
#include "KImage.h"
#include "KImageHandlerPng.h"

namespace campaignend {

namespace {

const int kPanelSide = 256;
const int kRate = 22050;

const Rgba kInk = Rgba::hex("1d2330");

// Writes to a ".tmp" neighbour and renames it over the target once complete, so a failed write
// does not leave a half-written file under the real name.
bool writeFile(const std::string &path, const void *data, size_t size, std::vector<std::string> &errors) {
  std::error_code failed;
  // An error here is not checked by itself: without the folder the fopen below fails, and
  // otherwise the rename overwrites the code.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failed);
  const std::string temp = path + ".tmp";
  FILE *file = std::fopen(temp.c_str(), "wb");
  bool ok = file && std::fwrite(data, 1, size, file) == size;
  // fclose flushes what is still buffered, so a full disk may show only here. It stands before "&&
  // ok" so that the file is closed even after a short write.
  if (file)
    ok = std::fclose(file) == 0 && ok;
  if (ok)
    std::filesystem::rename(temp, path, failed);
  if (!ok || failed) {
    std::filesystem::remove(temp, failed);
    errors.push_back("cannot write " + path);
    return false;
  }
  return true;
}

bool writePng(const Canvas &canvas, const std::string &path, std::vector<std::string> &errors) {
  std::vector<uint32_t> pixels = canvas.toPixels();
  uint32_t *owned = KImage::allocatePixels(canvas.width(), canvas.height());
  if (!owned) {
    errors.push_back("no memory for " + path);
    return false;
  }
  // allocatePixels has to supply at least as many pixels as toPixels returns, since the copy
  // itself has no bound.
  std::copy(pixels.begin(), pixels.end(), owned);
  KImage image;
  image.setPixels(canvas.width(), canvas.height(), true, owned);
  unsigned char *png = nullptr;
  size_t size = 0;
  KImageHandlerPng encoder;
  if (!encoder.encode(&png, &size, &image, 0)) {
    errors.push_back("cannot encode " + path);
    return false;
  }
  const bool ok = writeFile(path, png, size, errors);
  // The encoder hands back an array that is released here, after writeFile has finished with it.
  delete[] png;
  return ok;
}

// One panel of a little story: the goo grows from panel to panel under a
// sky whose colour is the comic's own, and the panel's number stands in
// dots at the bottom.
Canvas panel(int side, int index, int count, const Rgba &sky) {
  Canvas c(side, side);
  // Lengths below are fractions of the side, so the 512 panel is the same picture as the 256 one,
  // only with finer detail.
  const float s = (float)side;
  // A distance of -1 everywhere counts as inside, which fills the whole canvas. The colour runs
  // from the sky at the top to cream at the bottom.
  c.fill([](float, float) { return -1.0f; },
         [&](float, float y) { return Rgba::mix(sky, Rgba::hex("fdf6e3"), y / s); });
  c.fill([s](float x, float y) { return distance::roundedRect(x, y, -s, s * 0.78f, s * 2.0f, s * 2.0f, 0.0f); },
         Rgba::hex("6fae55"));
  // Reaches exactly 1 in the last panel. With three panels the first has grow 1/3 and a radius of
  // 0.14 of the side, about 36 pixels at 256; the last has 0.26, about 67 pixels.
  const float grow = (index + 1.0f) / count;
  const float r = s * (0.08f + 0.18f * grow);
  // The goo moves right as it grows. Its lowest point is 0.78 s + 0.2 r, so it sinks a fifth of
  // its radius into the ground, whose top is at 0.78 s.
  const float cx = s * (0.2f + 0.5f * grow), cy = s * 0.78f - r * 0.8f;
  c.fill([=](float x, float y) { return distance::circle(x, y, cx, cy, r); }, Rgba::hex("8e44ad"));
  c.stroke([=](float x, float y) { return distance::circle(x, y, cx, cy, r); }, s / 128.0f, kInk);
  // Runs twice, for -1 and +1: one eye on each side of the centre.
  for (int eye = -1; eye <= 1; eye += 2) {
    const float ex = cx + eye * r * 0.35f, ey = cy - r * 0.25f;
    c.fill([=](float x, float y) { return distance::circle(x, y, ex, ey, r * 0.18f); }, Rgba(1, 1, 1, 1));
    // Both pupils are shifted right by the same amount, so the goo looks the way it travels.
    c.fill([=](float x, float y) { return distance::circle(x, y, ex + r * 0.05f, ey, r * 0.08f); }, kInk);
  }
  // index counts from 0, so the first panel gets one dot.
  for (int dot = 0; dot <= index; ++dot) {
    const float dx = s * 0.08f + dot * s * 0.07f;
    c.fill([=](float x, float y) { return distance::circle(x, y, dx, s * 0.92f, s * 0.025f); }, kInk);
  }
  return c;
}

// A sine that starts at zero and fades exponentially from a peak level of 0.8. Over 0.15 seconds
// with a decay of 45 it falls to exp(-6.75), about a thousandth, so a repeat starts from near
// silence.
std::vector<float> click(double frequency, double seconds, double decay) {
  std::vector<float> wave((size_t)(kRate * seconds));
  for (size_t i = 0; i < wave.size(); ++i) {
    const double t = (double)i / kRate;
    wave[i] = (float)(0.8 * std::exp(-t * decay) * std::sin(2.0 * M_PI * frequency * t));
  }
  return wave;
}

} // namespace

const std::vector<ComicArt> &comics() {
  static const std::vector<ComicArt> list = {{"pc_paperclip3part1_start", 3}, {"co_goo1_end", 4}};
  return list;
}

bool writeComicPanels(const std::string &baseFolder, std::vector<std::string> &errors) {
  const std::string graphics = baseFolder + "assets/built/graphics/";
  const Rgba skies[] = {Rgba::hex("9fd3f5"), Rgba::hex("f5b97f")};
  bool ok = true;
  int story = 0;
  for (const ComicArt &comic : comics()) {
    for (int n = 1; n <= comic.panels; ++n) {
      const std::string name = graphics + comic.baseName + "_" + std::to_string(n);
      // The write stands before "&& ok" so that it runs even after an earlier failure. Files are
      // numbered from 1 while panel counts from 0.
      ok = writePng(panel(kPanelSide, n - 1, comic.panels, skies[story % 2]), name + ".png", errors) && ok;
      ok = writePng(panel(kPanelSide * 2, n - 1, comic.panels, skies[story % 2]), name + "_big.png", errors) && ok;
    }
    ++story;
  }
  // The generated campaign's world ends.
  for (const std::string &level : CampaignScripts::endComicNames()) {
    for (int n = 1; n <= CampaignScripts::kEndComicPanels; ++n) {
      const std::string name = graphics + level + "_" + std::to_string(n);
      const Canvas small = panel(kPanelSide, n - 1, CampaignScripts::kEndComicPanels, skies[story % 2]);
      ok = writePng(small, name + ".png", errors) && ok;
      ok = writePng(panel(kPanelSide * 2, n - 1, CampaignScripts::kEndComicPanels, skies[story % 2]),
                    name + "_big.png", errors) && ok;
    }
    // The count carries on from the loop above, so the two skies keep alternating from story to
    // story across both lists.
    ++story;
  }
  return ok;
}

const char *creditsText() {
  return "MUNCHORA\n"
         "\n"
         "Game design, code and art\n"
         "The Munchora team\n"
         "\n"
         "Physics\n"
         "Box2D by Erin Catto\n"
         "\n"
         "Scripting\n"
         "Lua by PUC-Rio\n"
         "\n"
         "Windows, sound and input\n"
         "SDL2 and SDL2_mixer\n"
         "\n"
         "Type\n"
         "FreeType and the DejaVu fonts\n"
         "\n"
         "Thank you for playing!\n";
}

bool writeCredits(const std::string &baseFolder, std::vector<std::string> &errors) {
  const std::string text = creditsText();
  // size() leaves out the terminating null, so the file holds the text alone.
  return writeFile(baseFolder + "assets/editabledirect/strings/credits.txt", text.data(), text.size(), errors);
}

std::vector<SoundArt> makeCounterSounds() {
  // Each file a little longer than its click: the tock repeats as it ends.
  return {{"tick", kRate, click(2200.0, 0.12, 160.0), 0.6f}, {"tock", kRate, click(900.0, 0.15, 45.0), 0.5f}};
}

const std::vector<std::pair<const char *, const char *>> &strings() {
  static const std::vector<std::pair<const char *, const char *>> list = {
      // Titles are shown in capitals in font 4: this one fits the 600-unit
      // frame between its rims, "LEVEL COMPLETE!" would not.
      {"victorywindowtitle", "Level won!"},
      {"continue", "Continue"},
      {"victorycontinuetip", "On to the next level"},
      {"totaleaten", "Total eaten: %1%"},
      // Drawn in font 2 beside the total: a short word fits beside any
      // five-digit total inside the 390-unit score box.
      {"newrecord", "Best!"},
      {"nextcomic", "Next"},
      {"skipcredits", "Skip"},
  };
  return list;
}

} // namespace campaignend
