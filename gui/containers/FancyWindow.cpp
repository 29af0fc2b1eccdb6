/*
 * Draws a dialog's frame, title and rule, then lets Window draw the rest on top. The frame is cut
 * on the first draw and reused afterwards. Measuring and drawing the title share one font and one
 * box width, so the height setTitle reserves fits the text drawn later. An optional back button
 * overhangs the corner, which is why hit testing is extended here.
 */
#include "containers/FancyWindow.h"

#include "text/Font.h"
#include "text/Fonts.h"
#include "widgets/GraphicButton.h"
#include "atlas/ImageMaps.h"
#include "graphics/Shapes.h"
#include "data/Utilities.h"

namespace PGUI {

namespace {
const int TITLE_FONT = 4;
// The title box reaches far past the frame: no width limit in practice.
const int TITLE_BOX_REACH = 1000;
const int TITLE_MARGIN = 40;
const int TITLE_ALIGNMENT = 2;
// The GUI's default text colour and alpha.
const float TEXT_GREY = 1.0f;
const float TEXT_ALPHA = 1.0f;

Font *titleFont() { return Fonts::getInstance()->getFont(TITLE_FONT); }
} // namespace

// The title is stored as given; only setTitle turns it to upper case and measures it, so until
// then the area height stays 60.
FancyWindow::FancyWindow(CanvasScaler *scaler, int style, bool hasTitle, std::string title)
    : Window(scaler), m_style(style), m_hasTitle(hasTitle), m_title(std::move(title)) {}

// Detached before deletion, so the base destructor, which runs afterwards, doesn't meet a dead
// child.
FancyWindow::~FancyWindow() {
  if (m_backButton) {
    Window::removeChild(m_backButton);
    delete m_backButton;
  }
}

// For content from 100 to 700, the box runs from 140 to 660 within margins, otherwise from -900 to
// 1700.
int FancyWindow::titleReach() const { return m_titleWithinMargins ? -TITLE_MARGIN : TITLE_BOX_REACH; }

// The font measures in screen pixels, so the edges are converted on the way in and the height on
// the way out. Without a font the height is 0.
int FancyWindow::measureTitle() {
  Font *font = titleFont();
  if (!font)
    return 0;
  int h = font->measureTextBox(m_title, canvasToScreenX(getContentLeft() - titleReach()),
                               canvasToScreenX(getContentRight() + titleReach()),
                               canvasToScreenY(getContentTop()), TITLE_ALIGNMENT, 0.0f,
                               (float)font->getHeight());
  return screenToCanvasLength(h);
}

// The emptiness test must precede the move, and measuring must follow the assignment because it
// reads m_title. A measured height of 40 reserves 64.
void FancyWindow::setTitle(std::string text) {
  m_hasTitle = !text.empty();
  m_title = toUpperCase(std::move(text));
  if (m_hasTitle)
    m_titleAreaHeight = measureTitle() + 24;
}

void FancyWindow::createBackButton() {
  if (m_backButton)
    return;
  m_backButton = new GraphicButton(m_scaler);
  m_backButton->setBackPriority(5);
  m_backButton->setPictures("gui_goback", "gui_goback", "gui_goback", "gui_goback");
  m_backButton->setPressedColour(0.8f, 0.8f, 0.8f, 1.0f);
  m_backButton->setPixelSize(116, 116);
  // Half of the 116 size is 58, hence the offset below.
  m_backButton->setAlignment(ALIGN_LEFT, ALIGN_TOP);
  // Its centre on the dialog's top-left corner.
  m_backButton->setPixelOffset(-58, -58);
  m_backButton->setAlwaysOnTop(true);
  m_backButton->setHitCircle(58, 58, 80);
  addChild(m_backButton);
}

// The order matters: a modal window claims points anywhere, whatever the coordinates, unless input
// is blocked and it isn't always active. The button is tested before the window's own bounds
// because part of it lies outside them, and it expects local coordinates.
bool FancyWindow::containsPoint(int x, int y) {
  if (m_mouseTransparent)
    return false;
  if (m_modal)
    return m_alwaysActive || !isInputBlocked();
  if (isInputBlocked())
    return false;
  if (m_backButton && m_backButton->containsPoint(parentToLocalX(x), parentToLocalY(y)))
    return true;
  return Window::containsPoint(x, y);
}

bool FancyWindow::containsPointF(double x, double y) {
  // The integer test knows about the overhanging button; coordinates lose their fraction on the
  // way, 10.7 becoming 10.
  if (m_backButton)
    return containsPoint((int)x, (int)y);
  return Window::containsPointF(x, y);
}

void FancyWindow::onMouseDrag(int x, int y, int button, bool moved) {
  Window::onMouseDrag(x, y, button, moved);
}

void FancyWindow::onMouseDown(int x, int y, int button) { Window::onMouseDown(x, y, button); }

void FancyWindow::buildFrame() {
  if (m_frame.isBuilt())
    return;
  m_frame.setPicture(ImageMaps::getInstance()->getNamedCell("slicewindow"), 160, 316, 191, 245,
                     canvasToScreenLengthF(1.0f));
  m_frame.build();
}

void FancyWindow::drawFrame() {
  int l = getContentLeft(), t = getContentTop(), r = getContentRight(), b = getContentBottom();
  double alpha = getEffectiveAlpha();
  if (m_frame.isBuilt()) {
    m_frame.setRect(canvasToScreenX(l), canvasToScreenY(t), canvasToScreenX(r),
                    canvasToScreenY(b));
    m_frame.drawWithAlpha((float)alpha);
  }
  if (!m_hasTitle)
    return;

  Font *font = titleFont();
  if (font) {
    font->setColour(TEXT_GREY, TEXT_GREY, TEXT_GREY, (float)(TEXT_ALPHA * alpha));
    int h = measureTitle();
    // With top 0, area 64 and height 40, the text starts at 21 and ends at 61, three units above
    // the rule.
    font->drawTextBox(m_title, canvasToScreenX(l - titleReach()),
                      canvasToScreenX(r + titleReach()),
                      canvasToScreenY(t + m_titleAreaHeight - 3 - h), TITLE_ALIGNMENT, 0.0f,
                      (float)font->getHeight());
  }

  float x1 = canvasToScreenXf((float)(l + 80));
  float x2 = canvasToScreenXf((float)(r - 80));
  float y1 = canvasToScreenYf((float)(t + m_titleAreaHeight));
  float y2 = canvasToScreenYf((float)(t + m_titleAreaHeight) + canvasToScreenLengthF(2.0f));
  // On a small canvas scale the rule would get thinner than a pixel: at 0.25 its two units make
  // 0.5, raised to 1.
  if (y2 - y1 < 1.0f)
    y2 = y1 + 1.0f;
  Shapes::getInstance()->drawFilledRect(nullptr, x1, y1, x2, y2, TEXT_GREY, TEXT_GREY, TEXT_GREY,
                                        TEXT_ALPHA * 0.5 * alpha);
}

void FancyWindow::draw() {
  buildFrame();
  drawFrame();
  Window::draw();
}

} // namespace PGUI
