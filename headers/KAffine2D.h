#pragma once

// 2D affine transform: (x, y) -> (a x + b y + tx, c x + d y + ty), y down.
struct KAffine2D {
  float a = 1.0f, b = 0.0f, tx = 0.0f;
  float c = 0.0f, d = 1.0f, ty = 0.0f;

  void setIdentity() { *this = KAffine2D(); }

  // this x g: g is applied first, then this.
  KAffine2D operator*(const KAffine2D &g) const {
    KAffine2D r;
    r.a = a * g.a + b * g.c;
    r.b = a * g.b + b * g.d;
    r.tx = a * g.tx + b * g.ty + tx;
    r.c = c * g.a + d * g.c;
    r.d = c * g.b + d * g.d;
    r.ty = c * g.tx + d * g.ty + ty;
    return r;
  }

  void apply(float x, float y, float &outX, float &outY) const {
    outX = a * x + b * y + tx;
    outY = c * x + d * y + ty;
  }
};
