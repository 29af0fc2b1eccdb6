/*
 * Paints a stretchable picture with one or two centred lines of text over it, taking its measures
 * from one table row per kind. The constructor copies the row's colours and fixes the height. Each
 * draw first makes sure the pictures are built, then reduces the button's condition to a look
 * index that selects the picture, the tint and the caption shift together. Layout is worked out in
 * canvas units and converted to screen pixels at the draw calls, where the press shift is added
 * already in pixels.
 */
#include "widgets/TextButton.h"

#include "text/Font.h"
#include "text/Fonts.h"
#include "atlas/ImageMaps.h"
#include "pictures/ThreeSlice.h"

namespace PGUI {

namespace {

struct KindLook {
  int fontIndex;
  int height;
  float colours[4][4];
  float pictureScale;
  int leftCut, rightCut;
  // Caption offset from the vertical centre, in canvas units.
  int captionOffset;
};

// Indexed by m_kind, so the rows must stay in the order of the KIND_ values. Within a row the four
// colours are indexed by look state; a toggle only reaches the first two.
const KindLook kLooks[3] = {
    {7, 116, {{1, 1, 1, 1}, {0.8f, 0.8f, 0.8f, 1}, {1, 1, 1, 1}, {1, 1, 1, 0.7f}}, 0.5f, 249, 388, -4},
    {6, 29, {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0.7f}}, 0.125f, 249, 388, -1},
    {7, 130, {{0.7f, 0.7f, 0.7f, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0.7f}}, 1.0f, 130, 200, -5},
};

// A kind-0 caption moves up to make room for a second line.
const int kCaptionOffsetWithSubText = -12;

// The result indexes kLooks, so it has to be 0, 1 or 2; a kind of 7 becomes 0.
int validKind(int kind) {
  return kind == TextButton::KIND_SMALL || kind == TextButton::KIND_TOGGLE ? kind
                                                                            : TextButton::KIND_NORMAL;
}

// A shift that the scaling rounds away still moves the caption one pixel.
int shiftToScreen(Window *window, int canvasShift) {
  int s = window->canvasToScreenLength(canvasShift);
  return canvasShift != 0 && s == 0 ? 1 : s;
}

} // namespace

TextButton::TextButton(int kind, CanvasScaler *scaler) : Button(scaler), m_kind(validKind(kind)) {
  const KindLook &look = kLooks[m_kind];
  setFontByIndex(look.fontIndex);
  m_subFont = Fonts::getInstance()->getFont(2);
  for (int s = 0; s < 4; s++)
    for (int c = 0; c < 4; c++)
      m_colours[s][c] = look.colours[s][c];
  // The argument has no effect here, since the override reads the height from the table again.
  setPixelHeight(look.height);
}

TextButton::~TextButton() {
  for (ThreeSlice *&slice : m_slices) {
    delete slice;
    slice = nullptr;
  }
}

void TextButton::setSubText(std::string text) {
  m_hasSubText = !text.empty();
  m_subText = text;
}

int TextButton::getFixedHeight() const { return kLooks[m_kind].height; }

void TextButton::setPixelHeight(int) { Window::setPixelHeight(kLooks[m_kind].height); }

void TextButton::buildSlices() {
  const KindLook &look = kLooks[m_kind];
  ImageMaps *maps = ImageMaps::getInstance();
  for (int state = 0; state < 4; state++) {
    // A built picture is kept, while one that did not build is tried again at the next draw, with
    // the scaling of that moment.
    if (m_slices[state] && m_slices[state]->isBuilt())
      continue;
    if (!m_slices[state])
      m_slices[state] = new ThreeSlice();
    // A toggle uses the plain picture in both looks and tells them apart by tint alone: 0.7 grey
    // when off, full white when on.
    bool down = state == STATE_DOWN && m_kind != KIND_TOGGLE;
    m_slices[state]->setPicture(maps->getNamedCell(down ? "gui_button_down" : "gui_button"),
                                look.leftCut, look.rightCut,
                                canvasToScreenLengthF(look.pictureScale));
    m_slices[state]->build();
  }
}

int TextButton::getLookState() {
  int state = m_kind == KIND_TOGGLE ? (Button::isToggledOn() ? 1 : 0) : m_visualState;
  // The result indexes m_slices and m_colours, so a state outside 0..3 falls back to normal.
  return state < 0 || state > 3 ? STATE_NORMAL : state;
}

void TextButton::getPressShift(int lookState, int &dx, int &dy) {
  int cx = 0, cy = 0;
  if (m_kind == KIND_NORMAL) {
    cy = lookState == STATE_DOWN ? 1 : 0;
  } else if (m_kind == KIND_SMALL) {
    cx = lookState == STATE_DOWN ? 1 : 0;
    // A small button's caption sits one unit low even at rest, so pressing it moves the text down
    // by one further unit.
    cy = lookState == STATE_DOWN ? 2 : 1;
  }
  dx = shiftToScreen(this, cx);
  dy = shiftToScreen(this, cy);
}

void TextButton::getCaptionPosition(int &x, int &y) {
  int fh = m_font ? screenToCanvasLength(m_font->getHeight()) : 0;
  int tw = m_font ? screenToCanvasLength(m_font->getTextWidth(m_caption)) : 0;
  int k = kLooks[m_kind].captionOffset;
  if (m_kind == KIND_NORMAL && m_hasSubText)
    k = kCaptionOffsetWithSubText;
  x = getContentLeft() + (m_pixelWidth - tw) / 2;
  // With a font 40 canvas units high, a normal button gives (116 - 40) / 2 - 4 = 34 below the top,
  // or 38 - 12 = 26 once there is a second line.
  y = getContentTop() + (m_pixelHeight - fh) / 2 + k;
}

void TextButton::draw() {
  buildSlices();
  int look = getLookState();
  double alpha = getEffectiveAlpha();

  ThreeSlice *slice = m_slices[look];
  if (slice && slice->isBuilt()) {
    const float *c = m_colours[look];
    slice->setPosition(canvasToScreenXf((float)getContentLeft()),
                       canvasToScreenYf((float)getContentTop()),
                       canvasToScreenXf((float)getContentRight()));
    slice->setColour(c[0], c[1], c[2], (float)(c[3] * alpha));
    slice->draw();
  }

  if (m_font) {
    int dx, dy;
    getPressShift(look, dx, dy);
    int x, y;
    getCaptionPosition(x, y);

    float text[4] = {1, 1, 1, 1};
    // The caption follows the picture's tint only in the normal and down looks. Otherwise it stays
    // white, at half opacity when disabled.
    if (look == STATE_NORMAL || look == STATE_DOWN)
      for (int i = 0; i < 4; i++)
        text[i] = m_colours[look][i];
    else if (look == STATE_DISABLED)
      text[3] = 0.5f;
    float textAlpha = (float)(text[3] * alpha);

    if (m_hasSubText && m_subFont) {
      m_subFont->setColour(text[0], text[1], text[2], textAlpha);
      int subX = getContentLeft() +
                 (m_pixelWidth - screenToCanvasLength(m_subFont->getTextWidth(m_subText))) / 2;
      // Font heights are screen pixels, so this offset is added after the conversion from canvas
      // units. Heights of 40 and 24 give 40 + 3.6, cut to 43.
      int lineOffset = (int)(m_font->getHeight() + 0.15 * m_subFont->getHeight());
      m_subFont->drawText(m_subText, canvasToScreenX(subX) + dx, canvasToScreenY(y) + dy + lineOffset);
    }
    m_font->setColour(text[0], text[1], text[2], textAlpha);
    m_font->drawText(m_caption, canvasToScreenX(x) + dx, canvasToScreenY(y) + dy);
  }
  Window::draw();
}

} // namespace PGUI
