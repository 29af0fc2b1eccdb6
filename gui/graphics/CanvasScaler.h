#pragma once

namespace PGUI {

// Maps a virtual canvas onto the configured display: one uniform scale and an
// offset that centres the canvas on the axis where the aspect ratios differ.
// A new scaler is the identity mapping.
class CanvasScaler {
public:
  CanvasScaler();
  virtual ~CanvasScaler();

  // Fits the canvas into the display size of the installed settings. A canvas
  // or display without area, or no settings, keeps the current mapping.
  virtual void setCanvasSize(int width, int height);

  virtual float toScreenX(float x);
  virtual float toScreenY(float y);
  virtual int toScreenXInt(int x);
  virtual int toScreenYInt(int y);
  virtual float toCanvasX(float x);
  virtual float toCanvasY(float y);
  virtual int toCanvasXInt(int x);
  virtual int toCanvasYInt(int y);
  virtual float toScreenLength(float length);
  virtual int toScreenLengthInt(int length);
  virtual float toCanvasLength(float length);
  virtual int toCanvasLengthInt(int length);
  virtual float getScale();

  int getCanvasWidth() const { return m_canvasWidth; }
  int getCanvasHeight() const { return m_canvasHeight; }
  float getOffsetX() const { return m_offsetX; }
  float getOffsetY() const { return m_offsetY; }

private:
  int m_canvasWidth = 0;
  int m_canvasHeight = 0;
  float m_scale = 1.0f;
  float m_offsetX = 0.0f;
  float m_offsetY = 0.0f;
};

} // namespace PGUI
