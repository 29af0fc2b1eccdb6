#pragma once

// 4 x 4 float matrix, column-major (translation in m[12], m[13], m[14]), y up.
class KMatrix4 {
public:
  float m[16];

  KMatrix4() { setIdentity(); }
  void setIdentity();
  void setTranslation(float x, float y, float z);
  void setScale(float x, float y, float z);
  void setRotationZ(float angle);
  // result[4i + j] = sum_k this[4i + k] * other[4k + j]
  void multiply(KMatrix4 &result, const KMatrix4 &other) const;
};
