/*
 * Encodes a 440 Hz sine wave into a complete Ogg Vorbis stream in memory. Samples become analysis
 * blocks, then packets, then pages, then bytes, and each stage is drained before more samples go
 * in. WriteOgg puts the same bytes into a file; a rate and channel count the encoder refuses give
 * an empty result.
 */
#pragma once
// Ogg Vorbis files made at test time (libvorbisenc, which the mixer's own
// Vorbis support brings along): a quiet tone of a given length, rate and
// channel count, so decoding tests need no sound file in the repository.
#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace audiotest {

inline std::vector<uint8_t> EncodeOgg(float seconds, int rate, int channels) {
  std::vector<uint8_t> out;
  auto write = [&out](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  vorbis_info info;
  vorbis_info_init(&info);
  // Only the info exists at this point, so it is all there is to clear on a refusal.
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.1f) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_packet header, commentPacket, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebooks);
  // Flushing closes the page after the three headers, because Vorbis audio has to begin on a fresh
  // page.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) write(page);

  const long frames = static_cast<long>(std::lround(seconds * static_cast<float>(rate)));
  const long chunk = 1024;
  // With <= one more pass runs after the last samples, with a count of 0. 4000 frames go in as
  // 1024, 1024, 1024, 928 and then 0.
  for (long done = 0; done <= frames;) {
    long count = std::min(chunk, frames - done);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (long i = 0; i < count; ++i) {
        float sample =
            0.2f * std::sin(static_cast<float>(done + i) * 440.0f * 6.2831853f / static_cast<float>(rate));
        for (int c = 0; c < channels; ++c) buffer[c][i] = sample;
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));  // 0: the end of the stream
    done += count;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) write(page);
      }
    }
    // done no longer grows on the zero pass, so without this the loop would not end.
    if (count == 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) write(page);
  // The block and the analysis state were set up on the info, so the info goes last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

inline void WriteOgg(const std::string& path, float seconds, int rate, int channels) {
  std::vector<uint8_t> bytes = EncodeOgg(seconds, rate, channels);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace audiotest
