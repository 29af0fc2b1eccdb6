#pragma once

#include "containers/GroupBox.h"
#include "pictures/NineSlice.h"

namespace PGUI {

// A group box framed by the "slicegroupboxdark" picture instead of a border
// line. The frame is cut at its first draw, at the canvas scale of that moment.
class GraphicGroupBox : public GroupBox {
public:
  explicit GraphicGroupBox(CanvasScaler *scaler = nullptr);
  ~GraphicGroupBox() override;

  void draw() override;

  const NineSlice &getFrame() const { return m_frame; }

private:
  NineSlice m_frame;
};

} // namespace PGUI
