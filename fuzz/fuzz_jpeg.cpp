// Decodes arbitrary bytes as a JPEG file; a decoded picture must survive our encoder. With
// MUNCH_FUZZ_SEEDS=<dir> it writes a seed corpus made by our encoder and by libjpeg, then exits.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "ImageFuzzSupport.h"
#include "ImageTestSupport.h"
#include "KImage.h"
#include "KImageHandlerJpg.h"

using namespace imagetest;

namespace {

// Colour spaces and modes our encoder doesn't write.
Bytes libjpegFile(int w, int h, int components, J_COLOR_SPACE space, bool progressive) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  // The error manager has to be set before the create call, which may already report through it.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  // A null buffer of size zero makes libjpeg allocate the memory itself. The caller owns it, hence
  // the free below.
  unsigned char *mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = components;
  c.in_color_space = space;
  // The defaults depend on the input colour space, so that is set before, and quality and
  // progression, which change the defaults, after.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 50, TRUE);
  if (progressive)
    jpeg_simple_progression(&c);
  c.restart_interval = progressive ? 0 : 2;
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row((size_t)w * components);
  // Writing a line advances next_scanline, which ends the loop.
  while (c.next_scanline < c.image_height) {
    for (size_t i = 0; i < row.size(); i++)
      row[i] = (unsigned char)(i * 13 + c.next_scanline * 29);
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  // Finishing flushes the last data and settles mem and size, so the copy must come after it.
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  Bytes out(mem, mem + size);
  free(mem);
  return out;
}

void writeSeeds(const char *dir) {
  KImageHandlerJpg jpg;
  KImage img;
  fillPattern(img, 16, 8, false);
  writeSeed(dir, "q90.jpg", encodeWith(jpg, img, 90));
  writeSeed(dir, "q10.jpg", encodeWith(jpg, img, 10));
  // Sides of 9 and 17 are no multiple of 8, so these files have partly filled blocks at their
  // edges.
  writeSeed(dir, "grey.jpg", libjpegFile(9, 9, 1, JCS_GRAYSCALE, false));
  writeSeed(dir, "progressive.jpg", libjpegFile(17, 9, 3, JCS_RGB, true));
  writeSeed(dir, "cmyk.jpg", libjpegFile(8, 8, 4, JCS_CMYK, false));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  imagefuzz::start(writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  KImageHandlerJpg jpg;
  checkDecode(K_IMAGE_JPG, data, size, jpg, K_IMAGE_JPG, true);
  return 0;
}
