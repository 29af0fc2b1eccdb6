/*
 * Fills and multiplies 4x4 float matrices stored row by row, with the translation in elements 12
 * to 14, so points are row vectors on the left.
 */
#include "KMatrix4.h"

#include <cmath>

void KMatrix4::setIdentity() {
  for (int i = 0; i < 16; i++)
    m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void KMatrix4::setTranslation(float x, float y, float z) {
  setIdentity();
  m[12] = x;
  m[13] = y;
  m[14] = z;
}

void KMatrix4::setScale(float x, float y, float z) {
  for (float &v : m)
    v = 0.0f;
  m[0] = x;
  m[5] = y;
  m[10] = z;
  m[15] = 1.0f;
}

void KMatrix4::setRotationZ(float angle) {
  for (float &v : m)
    v = 0.0f;
  float c = std::cos(angle), s = std::sin(angle);
  m[0] = m[5] = c;
  m[1] = s;
  m[4] = -s;
  m[10] = m[15] = 1.0f;
}

void KMatrix4::multiply(KMatrix4 &result, const KMatrix4 &other) const {
  // Collected apart so that result may be this matrix or other. With row vectors, this matrix acts
  // first.
  float r[16];
  for (int i = 0; i < 4; i++)
    for (int j = 0; j < 4; j++) {
      float sum = 0.0f;
      for (int k = 0; k < 4; k++)
        sum += m[4 * i + k] * other.m[4 * k + j];
      r[4 * i + j] = sum;
    }
  for (int i = 0; i < 16; i++)
    result.m[i] = r[i];
}
