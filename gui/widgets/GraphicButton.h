#pragma once

#include <string>

#include "widgets/Button.h"

class NamedCell;

namespace PGUI {

// A button drawn as one atlas picture per visual state, stretched over its
// content rectangle, with an optional drop shadow. Until a size is set from
// outside it takes the size of its picture. The pictures belong to the atlas
// registry; a state whose picture the registry does not know draws nothing.
class GraphicButton : public Button {
public:
  explicit GraphicButton(CanvasScaler *scaler = nullptr);
  ~GraphicButton() override;

  // Picture names for the normal, down, highlighted and disabled states.
  void setPictures(std::string normal, std::string down, std::string highlighted,
                   std::string disabled);
  // Tint of the down state.
  void setPressedColour(float r, float g, float b, float a);
  // Tint of the disabled state.
  void setColour(float r, float g, float b, float a);
  void setShadow(bool on, int offsetX, int offsetY);

  NamedCell *getPicture(int state) const;
  const float *getTint(int state) const;
  bool hasShadow() const { return m_shadow; }
  int getShadowOffsetX() const { return m_shadowOffsetX; }
  int getShadowOffsetY() const { return m_shadowOffsetY; }

  void updateSelf() override;
  void draw() override;

private:
  void sizeToPicture();

  NamedCell *m_pictures[4] = {nullptr, nullptr, nullptr, nullptr};
  float m_tints[4][4] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
  bool m_shadow = false;
  int m_shadowOffsetX = 0;
  int m_shadowOffsetY = 0;
};

} // namespace PGUI
