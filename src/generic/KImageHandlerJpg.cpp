/*
 * Converts between JPEG data in memory and 32-bit pixels through libjpeg, with memory-based source
 * and destination managers in place of files. The library pulls and pushes bytes through the
 * callbacks those managers install. A fatal error, raised by the library or by a callback, jumps
 * back to the setjmp point of the running decode or encode, which frees what was allocated and
 * returns false. Both directions go one scanline at a time through a row buffer, and no state
 * stays in the handler between calls.
 */
#include "KImageHandlerJpg.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

#include "KEngine.h"
#include "KImage.h"

namespace {

// libjpeg's default error exit ends the process; ours logs and jumps back to the caller.
struct JpegError {
  // Must stay the first member: libjpeg only knows this part, and the error callback casts its
  // address back to the whole struct. The source and destination structs below depend on the same
  // layout.
  jpeg_error_mgr pub;
  jmp_buf jump;
};

// Never returns. The jump target is valid only while the function that called setjmp is still
// running.
void jpegErrorExit(j_common_ptr cinfo) {
  JpegError *err = reinterpret_cast<JpegError *>(cinfo->err);
  char message[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, message);
  logMessage("Jpeg: %s", message);
  longjmp(err->jump, 1);
}

// Memory source over the whole file.
struct MemorySource {
  jpeg_source_mgr pub;
  const unsigned char *data;
  size_t size;
  // Kept in the struct because libjpeg goes on reading these bytes after the fill callback has
  // returned.
  JOCTET eoi[2];
};

// Called by libjpeg when header reading starts; until then jmem_src leaves the read pointer null
// and the count zero.
void jmemInitSource(j_decompress_ptr cinfo) {
  MemorySource *src = reinterpret_cast<MemorySource *>(cinfo->src);
  src->pub.next_input_byte = src->data;
  src->pub.bytes_in_buffer = src->size;
}

// Only reached when the file ends early: libjpeg gets an end-of-image marker and finishes the
// picture with what it has.
boolean jmemFillInputBuffer(j_decompress_ptr cinfo) {
  MemorySource *src = reinterpret_cast<MemorySource *>(cinfo->src);
  fprintf(stderr, "jmem_src: fill_input_buffer: should not be called.\n");
  // This is a warning rather than an error, so it doesn't jump and decoding goes on.
  WARNMS(cinfo, JWRN_JPEG_EOF);
  src->eoi[0] = 0xFF;
  src->eoi[1] = JPEG_EOI;
  src->pub.next_input_byte = src->eoi;
  src->pub.bytes_in_buffer = 2;
  return TRUE;
}

void jmemSkipInputData(j_decompress_ptr cinfo, long count) {
  if (count <= 0)
    return;
  jpeg_source_mgr *src = cinfo->src;
  // With 10 bytes left, skipping 10 leaves an empty buffer and the next read asks for more, while
  // skipping 11 supplies the end marker at once.
  if ((size_t)count > src->bytes_in_buffer) {
    // Skipping past the end: what remains is the end-of-image marker.
    src->next_input_byte += src->bytes_in_buffer;
    src->bytes_in_buffer = 0;
    (*src->fill_input_buffer)(cinfo);
    return;
  }
  src->next_input_byte += count;
  src->bytes_in_buffer -= (size_t)count;
}

void jmemTermSource(j_decompress_ptr) {}

void jmem_src(j_decompress_ptr cinfo, MemorySource *src, const unsigned char *data, size_t size) {
  src->data = data;
  src->size = size;
  src->pub.init_source = jmemInitSource;
  src->pub.fill_input_buffer = jmemFillInputBuffer;
  src->pub.skip_input_data = jmemSkipInputData;
  src->pub.resync_to_restart = jpeg_resync_to_restart;
  src->pub.term_source = jmemTermSource;
  src->pub.next_input_byte = nullptr;
  src->pub.bytes_in_buffer = 0;
  cinfo->src = &src->pub;
}

// Memory destination over a buffer sized so that it never fills; filling it is an error.
struct MemoryDestination {
  jpeg_destination_mgr pub;
  unsigned char *buffer;
  size_t size;
};

void jmemInitDestination(j_compress_ptr cinfo) {
  MemoryDestination *dest = reinterpret_cast<MemoryDestination *>(cinfo->dest);
  if (!dest->buffer) {
    fprintf(stderr, "jmem_dest: init_destination: buffer not allocated\n");
    // Jumps out through the error callback, so the lines below don't run with a null buffer.
    ERREXIT(cinfo, JERR_BUFFER_SIZE);
  }
  dest->pub.next_output_byte = dest->buffer;
  dest->pub.free_in_buffer = dest->size;
}

boolean jmemEmptyOutputBuffer(j_compress_ptr cinfo) {
  fprintf(stderr, "jmem_dest: empty_output_buffer: buffer should not ever be full\n");
  ERREXIT(cinfo, JERR_BUFFER_SIZE);
  // Not reached, since the error exit above jumps; it satisfies the callback's return type.
  return FALSE;
}

void jmemTermDestination(j_compress_ptr) {}

// The buffer still belongs to the caller. Its size matters beyond the overflow check, as encode
// works out the output length from the space left.
void jmem_dest(j_compress_ptr cinfo, MemoryDestination *dest, unsigned char *buffer, size_t size) {
  dest->buffer = buffer;
  dest->size = size;
  dest->pub.init_destination = jmemInitDestination;
  dest->pub.empty_output_buffer = jmemEmptyOutputBuffer;
  dest->pub.term_destination = jmemTermDestination;
  cinfo->dest = &dest->pub;
}

// Large progressive files need whole-image coefficient buffers; past this libjpeg fails instead.
const long JPEG_MEMORY_LIMIT = 768L * 1024 * 1024;

} // namespace

bool KImageHandlerJpg::decode(const unsigned char *data, size_t size, KImage *image) {
  if (!data || !image)
    return false;

  jpeg_decompress_struct cinfo;
  JpegError err;
  MemorySource source;
  // Touched after setjmp, so kept volatile for the jump back.
  unsigned char *volatile row = nullptr;
  uint32_t *volatile pixels = nullptr;

  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = jpegErrorExit;
  if (setjmp(err.jump)) {
    free(row);
    KImage::freePixels(pixels);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  // The memory manager exists only once the decompressor has been created, so the limit can't be
  // set earlier.
  cinfo.mem->max_memory_to_use = JPEG_MEMORY_LIMIT;
  jmem_src(&cinfo, &source, data, size);
  jpeg_read_header(&cinfo, TRUE);
  // Checked before decompression starts, so an oversized image is refused before libjpeg allocates
  // its working buffers.
  if (!KImage::isValidSize(cinfo.image_width, cinfo.image_height)) {
    logMessage("Jpeg: unsupported image size of %ux%u", (unsigned)cinfo.image_width, (unsigned)cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_start_decompress(&cinfo);

  const int components = cinfo.output_components;
  const int width = (int)cinfo.output_width, height = (int)cinfo.output_height;
  // Greyscale gives 1 component and ordinary colour files give 3 as RGB; CMYK files come out with
  // 4 and are refused here.
  if (components != 1 && components != 3) {
    logMessage("Jpeg: unsupported number of color components (%d)", components);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  pixels = KImage::allocatePixels(width, height);
  row = static_cast<unsigned char *>(malloc((size_t)width * components));
  if (!pixels || !row) {
    logMessage("Jpeg: out of memory for %dx%d pixels", width, height);
    free(row);
    KImage::freePixels(pixels);
    jpeg_destroy_decompress(&cinfo);
    return false;
  }

  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = (int)cinfo.output_scanline;
    JSAMPROW rows[1] = {row};
    // The source never suspends, so one row is expected each time. Leaving early makes
    // jpeg_finish_decompress raise an error for the missing rows, which ends in the cleanup above.
    if (jpeg_read_scanlines(&cinfo, rows, 1) != 1)
      break;
    uint32_t *dst = pixels + (size_t)y * width;
    const unsigned char *s = row;
    if (components == 1) {
      for (int x = 0; x < width; x++)
        dst[x] = KImage::makePixel(s[x], s[x], s[x]);
    } else {
      for (int x = 0; x < width; x++, s += 3)
        dst[x] = KImage::makePixel(s[0], s[1], s[2]);
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  free(row);
  // Handed over after the last libjpeg call: a jump once the image holds the array would free it
  // in the cleanup above.
  image->setPixels(width, height, false, pixels);
  return true;
}

bool KImageHandlerJpg::encode(unsigned char **outData, size_t *outSize, const KImage *image, int quality) {
  if (!outData || !outSize || !canEncode(image)) {
    logMessage("Jpeg: nothing to encode");
    return false;
  }
  const int width = image->m_width, height = image->m_height;
  // Zero and negative values become 1 and anything above 100 becomes 100.
  const int clampedQuality = quality <= 0 ? 1 : (quality > 100 ? 100 : quality);
  // Never fills: JPEG stays well under 6 bytes a pixel even at quality 100.
  const size_t capacity = (size_t)width * (size_t)height * 6 + 4096;

  jpeg_compress_struct cinfo;
  JpegError err;
  MemoryDestination dest;
  unsigned char *volatile buffer = nullptr;
  unsigned char *volatile row = nullptr;

  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = jpegErrorExit;
  if (setjmp(err.jump)) {
    delete[] buffer;
    free(row);
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);

  // Handed to the caller on success, who must release it with delete[] because it comes from
  // new[]. The row comes from malloc and needs free.
  buffer = new (std::nothrow) unsigned char[capacity];
  row = static_cast<unsigned char *>(malloc((size_t)width * 3));
  if (!buffer || !row) {
    logMessage("Jpeg: out of memory for %zu bytes", capacity);
    delete[] buffer;
    free(row);
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jmem_dest(&cinfo, &dest, buffer, capacity);

  cinfo.image_width = (JDIMENSION)width;
  cinfo.image_height = (JDIMENSION)height;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults are derived from the input colour space, so that must be set first. They also
  // reset the quality, so the quality call has to follow.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, clampedQuality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);

  while (cinfo.next_scanline < cinfo.image_height) {
    const uint32_t *src = image->m_pixels + (size_t)cinfo.next_scanline * width;
    unsigned char *d = row;
    for (int x = 0; x < width; x++) {
      // Red sits in the lowest byte: 0xFF332211 is written as 0x11, 0x22, 0x33, and the top byte,
      // alpha, is dropped.
      uint32_t v = src[x];
      *d++ = (unsigned char)v;
      *d++ = (unsigned char)(v >> 8);
      *d++ = (unsigned char)(v >> 16);
    }
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  // Flushes the remaining bytes, so the free space gives the final length only after this call.
  // The outputs are set below it, which leaves them untouched on failure.
  jpeg_finish_compress(&cinfo);

  *outData = buffer;
  *outSize = capacity - dest.pub.free_in_buffer;
  jpeg_destroy_compress(&cinfo);
  free(row);
  return true;
}
