#pragma once

#include <cstdint>
#include <vector>

// PNG encoding for the large atlas page: every row unfiltered. On mostly flat
// art this is no larger than adaptive filtering and decodes in well under the
// time (no per-byte prediction to undo), and the start-up waits for that page.
// Pixels as Canvas::toPixels gives them (red in the low byte); true with the
// file's bytes in out.
bool encodeUnfilteredPng(const std::vector<uint32_t> &pixels, int width, int height,
                         std::vector<unsigned char> &out);
