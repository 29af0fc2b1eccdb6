// A list box of 1,000 rows and a text box of 10,000 characters, each updated
// and drawn once per frame on SDL's software renderer. The "layouts" counter
// is how often per frame the text box laid its text out to measure it: 0 while
// the text stays the same.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BenchWindow.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "widgets/ListBox.h"
#include "shell/SettingsAccess.h"
#include "widgets/TextBox.h"
#include "shell/Timer.h"
#include "windows/Window.h"

namespace {

// Times a long list box and a long text box, each at rest and while scrolling. A single Scene
// builds both under one root window and runs a first frame before timing. The benchmarks call
// frame() to advance a hand-fed clock and update the root, then draw just their own widget and
// flip. Both text benchmarks also report layouts per frame, taken from the text box's running
// count.
const char *const FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The sizes here must agree with the window opened in Scene and with the root's pixel size, both
// also 1280 by 720.
struct BenchSettings : PGUI::SettingsAccess {
  int getWidth() const override { return 1280; }
  int getHeight() const override { return 720; }
  int getActiveWidth() const override { return 1280; }
  int getActiveHeight() const override { return 720; }
};

struct Scene {
  BenchWindow bench{"bench_widgets"};
  BenchSettings settings;
  std::unique_ptr<Font> font;
  PGUI::Window *root = nullptr;
  PGUI::ListBox *list = nullptr;
  PGUI::TextBox *text = nullptr;
  // Fed to the Timer in place of a real clock. Each frame adds 16, so every step has the same
  // length however long the drawing takes.
  uint32_t now = 1000;
  bool ok = false;

  Scene() {
    // Checks for the font before anything is set up. Returning here leaves all the widget pointers
    // null, which the destructor allows for.
    FILE *f = fopen(FONT_FILE, "rb");
    if (!f)
      return;
    fclose(f);
    PGUI::setSettings(&settings);
    if (!bench.open(1280, 720))
      return;

    font.reset(new Font());
    font->loadTrueTypeFont(FONT_FILE, 0);
    font->setPixelHeight(18);

    root = new PGUI::Window();
    root->setParentPixelSize(1280, 720);
    root->setRelativeSize(1, 1);

    list = new PGUI::ListBox();
    list->setFont(font.get());
    list->setPixelOffset(20, 20);
    list->setPixelSize(500, 680);
    list->addColumn(10, 300, 0);
    list->addColumn(300, 400, 1);
    list->addColumn(400, 480, 4);
    for (int i = 0; i < 1000; i++)
      list->addRow({"Display mode " + std::to_string(i), std::to_string(640 + i) + " x 480",
                    std::to_string(i % 3 ? 32 : 16)});
    root->addChild(list);

    text = new PGUI::TextBox(nullptr, 0, 2);
    text->setFont(font.get());
    text->setPixelOffset(560, 20);
    text->setPixelSize(700, 680);
    std::string body;
    const char *words[] = {"level ", "monster ", "eats ", "the ", "paperclip ", "ball ",
                           "and ", "grows.\n", "Hippo ", "dragon "};
    // The index runs 0, 7, 4, 1, 8, 5, 2, 9, 6, 3 and so uses all ten words before repeating. One
    // round is 62 characters with one line break, so the text has many short lines.
    for (int i = 0; body.size() < 10000; i++)
      body += words[(i * 7) % 10];
    body.resize(10000);
    text->setText(body);
    root->addChild(text);

    list->select(500);
    // The first update happens here, outside any timed loop.
    frame();
    ok = true;
  }

  // The children leave the root before they are deleted, so the root does not hold dead pointers
  // when its turn comes. The font goes after the widgets that were given it, and the settings
  // pointer is cleared while the member it points to still exists.
  ~Scene() {
    if (root) {
      root->removeChild(list);
      root->removeChild(text);
    }
    delete list;
    delete text;
    delete root;
    font.reset();
    Fonts::deleteInstance();
    PGUI::setSettings(nullptr);
    Timer::deleteInstance();
  }

  void frame() {
    // The clock moves first, so that the widgets' update sees this frame's time and not the last
    // one's.
    now += 16;
    Timer::getInstance()->update(now);
    root->update();
  }
};

Scene &scene() {
  static Scene s;
  return s;
}

void BM_ListBoxOf1000RowsFrame(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or no font");
    return;
  }
  for (auto _ : state) {
    s.frame();
    s.list->draw();
    s.bench.endFrame();
  }
  // Counts all 1,000 rows as processed, including those outside the visible part of the list.
  state.SetItemsProcessed(state.iterations() * s.list->getRowCount());
}
BENCHMARK(BM_ListBoxOf1000RowsFrame);

// The selection walks down the list, so the view scrolls every frame.
void BM_ListBoxOf1000RowsScrolling(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or no font");
    return;
  }
  int row = 0;
  for (auto _ : state) {
    s.list->select(row);
    // Moves 7 rows a frame and wraps at the end, from row 994 to row 1. As 7 and 1,000 share no
    // factor, each row gets its turn.
    row = (row + 7) % s.list->getRowCount();
    s.frame();
    s.list->draw();
    s.bench.endFrame();
  }
  state.SetItemsProcessed(state.iterations() * s.list->getRowCount());
}
BENCHMARK(BM_ListBoxOf1000RowsScrolling);

void BM_TextBoxOf10000CharactersFrame(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or no font");
    return;
  }
  // The count runs on over the widget's whole life, so the difference from here isolates this run.
  int before = s.text->getMeasureCount();
  for (auto _ : state) {
    s.frame();
    s.text->draw();
    s.bench.endFrame();
  }
  // kAvgIterations divides by the number of iterations: 5 layouts in 1,000 frames would show as
  // 0.005.
  state.counters["layouts"] = benchmark::Counter((double)(s.text->getMeasureCount() - before),
                                                 benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(state.iterations() * (int64_t)s.text->getText().size());
}
BENCHMARK(BM_TextBoxOf10000CharactersFrame);

// Scrolled by the wheel every frame: the layout is kept all the same.
void BM_TextBoxOf10000CharactersScrolling(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or no font");
    return;
  }
  int before = s.text->getMeasureCount();
  int y = 0;
  for (auto _ : state) {
    // The + 1 lets y reach the content height itself and keeps the divisor above zero for empty
    // content. With a height of 100, y goes 40, 80, then 120 % 101 = 19.
    y = (y + 40) % (s.text->getContentHeight() + 1);
    s.text->setScrollY(y);
    s.frame();
    s.text->draw();
    s.bench.endFrame();
  }
  state.counters["layouts"] = benchmark::Counter((double)(s.text->getMeasureCount() - before),
                                                 benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(state.iterations() * (int64_t)s.text->getText().size());
}
BENCHMARK(BM_TextBoxOf10000CharactersScrolling);

} // namespace
