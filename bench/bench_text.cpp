// Text drawing and layout on SDL's software renderer: glyphs per second for
// single lines, and the layout of a 2,000-character wrapped paragraph, laid
// out afresh and remembered from the previous frame.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchWindow.h"
#include "KTrueText.h"

namespace {

// Times glyph drawing, paragraph layout and paragraph drawing with one shared face. A single Scene
// opens the window, loads the font and builds the text on first use, and each benchmark skips with
// an error when its ok flag is false. The two paragraph benchmarks take a 0 or 1 argument that
// switches the layout cache, a setting made on the class and not on the face, so they turn it back
// on when their loop ends.
const char *const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Scene {
  // Declared before the face pointer and destroyed after the destructor's body, so the face is
  // deleted while the window still exists.
  BenchWindow bench{"bench_text"};
  KTrueText *face = nullptr;
  std::string paragraph;
  bool ok = false;

  Scene() {
    if (!bench.open(640, 480))
      return;
    KTrueText::prepareCharacterSet(0, nullptr, K_TEXT_UTF8);
    face = new KTrueText(FONT);
    face->setHeightPix(20);
    face->setColor(1, 1, 1, 1);
    const char *words[] = {"munch", "the", "little", "fish", "swims", "through", "a", "sea",
                           "of", "bigger", "ones,", "eating", "what", "it", "can."};
    for (int i = 0; paragraph.size() < 2000; i++) {
      // 7 and 15 share no factor, so the index runs 0, 7, 14, 6, 13 and so on through all 15 words
      // before it repeats.
      paragraph += words[(i * 7) % 15];
      paragraph += ' ';
    }
    // The last word may carry the text past 2,000 characters. The cut makes the length exact, even
    // in the middle of a word.
    paragraph.resize(2000);
    ok = face->isOpen();
  }

  ~Scene() { delete face; }
};

Scene &scene() {
  static Scene s;
  return s;
}

const char LINE[] = "The quick brown fox jumps over the lazy dog 0123456789 ABCDEFGHIJ";

void BM_GlyphsDrawn(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or font");
    return;
  }
  const int lines = (int)state.range(0);
  const long glyphsPerLine = (long)sizeof(LINE) - 1;
  for (auto _ : state) {
    // Lines stand 22 pixels apart from y = 4. With 20 lines the last one lies at 4 + 19 * 22 =
    // 422, so the modulo of 460 wraps only for larger arguments.
    for (int i = 0; i < lines; i++)
      s.face->drawStringLeft(LINE, 4, 4 + (i * 22) % 460);
    s.bench.endFrame();
  }
  // The cast makes the whole product a double, and kIsRate divides it by the elapsed time to give
  // glyphs per second.
  state.counters["glyphs"] = benchmark::Counter((double)glyphsPerLine * lines * state.iterations(),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GlyphsDrawn)->Arg(20)->Unit(benchmark::kMicrosecond);

// Measuring a box is the layout alone: breaking, alignment and justification.
void BM_ParagraphLayout(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or font");
    return;
  }
  KTrueText::setLayoutCacheEnabled(state.range(0) != 0);
  long height = 0;
  for (auto _ : state) {
    height = s.face->measureMultilineBox(s.paragraph.c_str(), 10, 630, 0, 3, 0, -1);
    benchmark::DoNotOptimize(height);
  }
  KTrueText::setLayoutCacheEnabled(true);
  state.counters["chars"] = benchmark::Counter((double)s.paragraph.size() * state.iterations(),
                                               benchmark::Counter::kIsRate);
  state.SetLabel(state.range(0) ? "remembered" : "fresh");
}
BENCHMARK(BM_ParagraphLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole frame's worth: the paragraph laid out and drawn.
void BM_ParagraphDraw(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or font");
    return;
  }
  KTrueText::setLayoutCacheEnabled(state.range(0) != 0);
  for (auto _ : state) {
    // Same box arguments as the measuring benchmark, so the two times can be compared; this one
    // also pays for the glyphs and the flip.
    s.face->drawMultilineBox(s.paragraph.c_str(), 10, 630, 0, 3, 0, -1);
    s.bench.endFrame();
  }
  KTrueText::setLayoutCacheEnabled(true);
  state.SetLabel(state.range(0) ? "remembered" : "fresh");
}
BENCHMARK(BM_ParagraphDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
