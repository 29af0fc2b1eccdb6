#pragma once

#include <string>

#include "pictures/NineSlice.h"
#include "windows/Window.h"

namespace PGUI {

class GraphicButton;

// The framed window of the game's dialogs: a nine-slice frame from the
// picture "slicewindow", an optional upper-case title centred at the top with
// a thin rule under it, and an optional round back button over the top-left
// corner that also answers the gamepad's back action.
class FancyWindow : public Window {
public:
  // Every dialog passes style 1.
  FancyWindow(CanvasScaler *scaler, int style, bool hasTitle, std::string title);
  // Deletes the back button.
  ~FancyWindow() override;

  // The back button sticks out over the corner: a point on it is inside.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  void draw() override;
  void onMouseDrag(int x, int y, int button, bool moved) override;
  void onMouseDown(int x, int y, int button) override;

  // Cut at the first draw, at the canvas scale of that moment.
  virtual void buildFrame();
  // Frame, title and rule.
  virtual void drawFrame();

  // An empty text keeps the previous title area height and hides the title.
  void setTitle(std::string text);
  std::string getTitle() const { return m_title; }
  bool hasTitle() const { return m_hasTitle; }
  int getTitleHeight() const { return m_titleAreaHeight; }
  // The height kept at the top for the title.
  int getHeaderHeight() const { return m_titleAreaHeight; }
  // Lays the title out between the side margins, wrapping it there, instead
  // of in a band far wider than the frame.
  void setTitleWithinMargins(bool within) { m_titleWithinMargins = within; }
  bool isTitleWithinMargins() const { return m_titleWithinMargins; }
  int getStyle() const { return m_style; }
  // The owner sets its listener and reacts to its click.
  void createBackButton();
  GraphicButton *getBackButton() const { return m_backButton; }
  const NineSlice &getFrame() const { return m_frame; }

private:
  // The title's height in canvas units.
  int measureTitle();
  // How far the title's box reaches past each side of the content.
  int titleReach() const;

  int m_style;
  bool m_hasTitle;
  std::string m_title;
  int m_titleAreaHeight = 60;
  bool m_titleWithinMargins = false;
  NineSlice m_frame;
  GraphicButton *m_backButton = nullptr;
};

} // namespace PGUI
