#pragma once

#include <vector>

#include "input/Listener.h"
#include "windows/Window.h"

class EatenEntry;
class SubWindow;

namespace PGUI {
class CanvasScaler;
class FancyWindow;
class GraphicButton;
class GraphicGroupBox;
class Label;
} // namespace PGUI

// Orders gallery tiles by the kinds' display names. Kinds whose definition
// or its entity is missing come after all others, by kind index, so that the
// order stays strict.
bool compareGalleryEntries(const EatenEntry *a, const EatenEntry *b);

// One world's gallery of everything eaten, "gallerywindow": every eatable
// kind of the world as a tile, 18 to a page, with arrows that turn the
// pages round in both directions.
class GalleryWindow : public PGUI::Window, public PGUI::Listener {
public:
  explicit GalleryWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~GalleryWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  // Fades the whole display with it.
  void draw() override;
  // The title and the eaten count of the shown world.
  void onActivated() override;
  void onButtonClicked(PGUI::Window *sender) override;

  void setWorld(int world) { m_world = world; }
  int getWorld() const { return m_world; }
  // Deletes the pages and builds them afresh from the gallery's copy of
  // the eaten totals.
  void buildPages();
  void updatePageLabel();
  bool isTurningPage();

  int getPageCount() const { return (int)m_pages.size(); }
  SubWindow *getPage(int index) const;
  int getCurrentPage() const { return m_currentPage; }
  int getPerPage() const { return m_perPage; }
  int getTileSize() const { return m_tileSize; }
  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::Label *getEatenLabel() const { return m_eatenLabel; }
  PGUI::Label *getPageLabel() const { return m_pageLabel; }
  PGUI::GraphicButton *getPreviousButton() const { return m_previousButton; }
  PGUI::GraphicButton *getNextButton() const { return m_nextButton; }
  PGUI::GraphicGroupBox *getPageArea() const { return m_pageArea; }

private:
  void deletePages();
  void turnPage(int direction);

  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::Label *m_eatenLabel = nullptr;
  int m_world = -1;
  PGUI::GraphicButton *m_previousButton = nullptr;
  PGUI::GraphicButton *m_nextButton = nullptr;
  PGUI::Label *m_pageLabel = nullptr;
  PGUI::GraphicGroupBox *m_pageArea = nullptr;
  std::vector<SubWindow *> m_pages;
  int m_currentPage = 0;
  int m_columns = 6;
  int m_rows = 3;
  int m_perPage = 18;
  int m_tileSize = 130;
  int m_marginLeft = 6;
  int m_marginTop = 6;
  int m_gapX = 10;
  int m_gapY = 10;
  int m_areaWidth = 0;
  int m_areaHeight = 0;
  int m_areaTop = 140;
  int m_areaLeft = 30;
  int m_frameWidth = 0;
  int m_frameHeight = 0;
};
