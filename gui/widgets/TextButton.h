#pragma once

#include <string>

#include "widgets/Button.h"

class Font;
class ThreeSlice;

namespace PGUI {

// A three-slice picture stretched to the button's width with a centred
// caption and an optional smaller second line. Three kinds with fixed
// heights: normal (116), small (29) and toggle (130, which looks down while
// toggled on). Its height is always its kind's.
class TextButton : public Button {
public:
  enum { KIND_NORMAL = 0, KIND_SMALL = 1, KIND_TOGGLE = 2 };

  // Any kind other than small or toggle is normal.
  TextButton(int kind, CanvasScaler *scaler = nullptr);
  ~TextButton() override;

  void setText(std::string text) { m_caption = text; }
  const std::string &getText() const { return m_caption; }
  // A non-empty text becomes the second line; an empty one removes it.
  void setSubText(std::string text);
  bool hasSubText() const { return m_hasSubText; }
  const std::string &getSubText() const { return m_subText; }
  int getKind() const { return m_kind; }
  int getFixedHeight() const;

  // Ignores the argument: the height is the kind's.
  void setPixelHeight(int height) override;
  void draw() override;

  // The state the look is drawn in: toggle buttons show their toggled value.
  int getLookState();
  // The press shift of the caption in screen pixels for a look state.
  void getPressShift(int lookState, int &dx, int &dy);
  // The caption's top-left corner in canvas units, before the press shift.
  void getCaptionPosition(int &x, int &y);
  ThreeSlice *getSlice(int state) const { return m_slices[state]; }

private:
  void buildSlices();

  int m_kind;
  std::string m_caption;
  bool m_hasSubText = false;
  std::string m_subText;
  Font *m_subFont = nullptr;
  ThreeSlice *m_slices[4] = {nullptr, nullptr, nullptr, nullptr};
  float m_colours[4][4] = {};
};

} // namespace PGUI
