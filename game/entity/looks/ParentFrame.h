#pragma once

#include "maths/FloatMatrix.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A parent's tip frame P, laid out once for the products P x M a bone
// needs (its base and its tip frame). Each product gives exactly the floats
// of FloatMatrix::multiply, and each point those of transformPointF at
// (0, 0): the same products summed in the same order, four at a time. Where
// FloatMatrix adds nothing, a lane adds -0, which leaves every float as it
// is (0 stays 0, -0 stays -0).
//
// A matrix is read as its first four floats (a, b, tx, c) and its last two
// (d, ty), and written the same way, so a child reading what its parent
// wrote a moment ago reads each store whole.
class ParentFrame {
public:
  explicit ParentFrame(const FloatMatrix &p) {
#if defined(__SSE2__)
    m_top = _mm_loadu_ps(&p.a);                                       // a b tx c
    m_rest = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64 *>(&p.d)); // d ty
    m_a = _mm_shuffle_ps(m_top, m_top, _MM_SHUFFLE(3, 0, 0, 0));                // a a a c
    const __m128 bd = _mm_shuffle_ps(m_top, m_rest, _MM_SHUFFLE(0, 0, 1, 1));   // b b d d
    m_b = _mm_shuffle_ps(bd, bd, _MM_SHUFFLE(2, 0, 0, 0));                      // b b b d
    m_c = _mm_shuffle_ps(m_top, m_top, _MM_SHUFFLE(3, 3, 3, 3));                // c c
    m_d = _mm_shuffle_ps(m_rest, m_rest, _MM_SHUFFLE(0, 0, 0, 0));              // d d
    m_t1 = _mm_or_ps(_mm_and_ps(m_top, lane(2)), _mm_andnot_ps(lane(2), negativeZero())); // -0 -0 tx -0
    m_t2 = _mm_or_ps(_mm_and_ps(m_rest, lane(1)), _mm_andnot_ps(lane(1), negativeZero())); // -0 ty
#else
    m_p = p;
#endif
  }

  // out = P.
  void copyTo(FloatMatrix &out) const {
#if defined(__SSE2__)
    store(m_top, m_rest, out);
#else
    out = m_p;
#endif
  }

  // (x, y) = P applied to (0, 0).
  void origin(float &x, float &y) const {
#if defined(__SSE2__)
    pointOf(m_top, m_rest, x, y);
#else
    m_p.transformPointF(0.0f, 0.0f, x, y);
#endif
  }

  // out = P x m, and (x, y) = out applied to (0, 0).
  void times(const FloatMatrix &m, FloatMatrix &out, float &x, float &y) const {
#if defined(__SSE2__)
    const __m128 top = _mm_loadu_ps(&m.a);
    const __m128 rest = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64 *>(&m.d));
    times(top, rest, out, &x, &y);
#else
    out = m_p.multiply(m);
    out.transformPointF(0.0f, 0.0f, x, y);
#endif
  }

  // out = P x R, R the turn of cosine cs and sine sn.
  void timesTurn(float cs, float sn, FloatMatrix &out) const {
#if defined(__SSE2__)
    times(_mm_setr_ps(cs, -sn, 0.0f, sn), _mm_setr_ps(cs, 0.0f, 0.0f, 0.0f), out, nullptr, nullptr);
#else
    out = m_p.multiply(FloatMatrix(cs, -sn, 0.0f, sn, cs, 0.0f));
#endif
  }

  // out = P x T(x, y), and (px, py) = out applied to (0, 0).
  void timesTranslation(float x, float y, FloatMatrix &out, float &px, float &py) const {
#if defined(__SSE2__)
    times(_mm_setr_ps(1.0f, 0.0f, x, 0.0f), _mm_setr_ps(1.0f, y, 0.0f, 0.0f), out, &px, &py);
#else
    out = m_p.multiply(FloatMatrix(1.0f, 0.0f, x, 0.0f, 1.0f, y));
    out.transformPointF(0.0f, 0.0f, px, py);
#endif
  }

private:
#if defined(__SSE2__)
  static __m128 negativeZero() { return _mm_set1_ps(-0.0f); }
  // Every bit of lane i set, the others clear.
  static __m128 lane(int i) {
    return _mm_castsi128_ps(_mm_setr_epi32(i == 0 ? -1 : 0, i == 1 ? -1 : 0, i == 2 ? -1 : 0, i == 3 ? -1 : 0));
  }

  static void store(__m128 top, __m128 rest, FloatMatrix &out) {
    _mm_storeu_ps(&out.a, top);
    _mm_storel_pi(reinterpret_cast<__m64 *>(&out.d), rest);
  }

  // a * 0 + b * 0 + tx and c * 0 + d * 0 + ty, two lanes at once.
  static void pointOf(__m128 top, __m128 rest, float &x, float &y) {
    const __m128 ac = _mm_shuffle_ps(top, top, _MM_SHUFFLE(3, 0, 3, 0));
    const __m128 bd = _mm_unpacklo_ps(_mm_shuffle_ps(top, top, _MM_SHUFFLE(1, 1, 1, 1)), rest);
    const __m128 t = _mm_unpacklo_ps(_mm_shuffle_ps(top, top, _MM_SHUFFLE(2, 2, 2, 2)),
                                     _mm_shuffle_ps(rest, rest, _MM_SHUFFLE(1, 1, 1, 1)));
    const __m128 zero = _mm_setzero_ps();
    const __m128 sum = _mm_add_ps(_mm_mul_ps(ac, zero), _mm_mul_ps(bd, zero));
    const __m128 p = _mm_add_ps(sum, t);
    x = _mm_cvtss_f32(p);
    y = _mm_cvtss_f32(_mm_shuffle_ps(p, p, _MM_SHUFFLE(1, 1, 1, 1)));
  }

  // top = (a, b, tx, c) and rest = (d, ty) of m.
  void times(__m128 top, __m128 rest, FloatMatrix &out, float *x, float *y) const {
    const __m128 m1 = _mm_shuffle_ps(top, top, _MM_SHUFFLE(0, 2, 1, 0));   // a b tx a
    const __m128 cd = _mm_shuffle_ps(top, rest, _MM_SHUFFLE(1, 0, 3, 3));  // c c d ty
    const __m128 m2 = _mm_shuffle_ps(cd, cd, _MM_SHUFFLE(0, 3, 2, 0));     // c d ty c
    const __m128 m3 = _mm_shuffle_ps(top, top, _MM_SHUFFLE(0, 0, 2, 1));   // b tx
    // a' b' tx' c' and d' ty', each as FloatMatrix::multiply sums it.
    const __m128 topSum = _mm_add_ps(_mm_mul_ps(m_a, m1), _mm_mul_ps(m_b, m2));
    const __m128 restSum = _mm_add_ps(_mm_mul_ps(m_c, m3), _mm_mul_ps(m_d, rest));
    const __m128 outTop = _mm_add_ps(topSum, m_t1);
    const __m128 outRest = _mm_add_ps(restSum, m_t2);
    store(outTop, outRest, out);
    if (x)
      pointOf(outTop, outRest, *x, *y);
  }

  __m128 m_top, m_rest;
  __m128 m_a, m_b, m_c, m_d, m_t1, m_t2;
#else
  FloatMatrix m_p;
#endif
};
