/*
 * Encodes mono samples into a complete Ogg Vorbis file held in memory. Samples go through the
 * Vorbis analysis into packets, the packets into an Ogg stream, and its finished pages onto the
 * output. The three header packets come first, then the audio, then an end mark that releases what
 * the encoder still holds.
 */
#include "OggVorbisWriter.h"

#include <algorithm>
#include <cstring>

#include <vorbis/vorbisenc.h>

namespace {

void appendPage(std::vector<unsigned char> &out, const ogg_page &page) {
  // The page only points into the stream's own buffers, which later calls reuse, so its bytes are
  // copied out at once.
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<unsigned char> OggVorbisWriter::encode(const std::vector<float> &wave, int rate, float quality) {
  std::vector<unsigned char> out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "munch assetgen");
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // A fixed serial keeps the files the same from run to run.
  ogg_stream_init(&stream, 0x6d756e63);

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  // Decoders need these three packets first and in this order: identification, comment, setup.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  // The audio starts on a page of its own.
  while (ogg_stream_flush(&stream, &page) != 0)
    appendPage(out, page);

  // Takes out every block that is ready. A block needs enough samples gathered, so a call may
  // yield nothing, and pageout gives a page only once enough data has built up.
  auto drain = [&]() {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0)
          appendPage(out, page);
      }
    }
  };
  const size_t chunk = 1024;
  for (size_t at = 0; at < wave.size(); at += chunk) {
    // The last chunk may be shorter: 2500 samples go in as 1024, 1024 and 452.
    const size_t count = std::min(chunk, wave.size() - at);
    float **buffer = vorbis_analysis_buffer(&dsp, (int)count);
    std::memcpy(buffer[0], wave.data() + at, count * sizeof(float));
    vorbis_analysis_wrote(&dsp, (int)count);
    drain();
  }
  // Zero samples tells the encoder that the input has ended. The drain after it fetches the
  // remaining blocks, and the flush writes out the last, partly filled page.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0)
    appendPage(out, page);

  // Torn down in reverse order of setup, since the block refers to the dsp state and that to the
  // info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}
