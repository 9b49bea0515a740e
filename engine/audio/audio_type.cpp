/*
 * Tells WAV, Ogg Vorbis and MPEG audio apart by their bytes and reads channels, sample rate and
 * length without decoding. ProbeAudio tries the formats in turn, and a probe returns nothing when
 * the bytes do not fit it. WAV length comes from the size of the data chunk, Ogg length from the
 * position on the last usable page, and MPEG length from walking the frames.
 */
#include "engine/audio/audio_type.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace engine {

std::string ToString(AudioType type) {
  switch (type) {
    case AudioType::WAV: return "WAV";
    case AudioType::MPEG: return "MPEG";
    case AudioType::OGGVORBIS: return "OGGVORBIS";
    case AudioType::Unknown: break;
  }
  return "Unknown";
}

namespace {

using Bytes = std::span<const std::byte>;

std::uint8_t At(Bytes b, std::size_t i) { return static_cast<std::uint8_t>(b[i]); }

std::uint32_t Le32(Bytes b, std::size_t i) {
  return At(b, i) | (At(b, i + 1) << 8) | (At(b, i + 2) << 16) |
         (static_cast<std::uint32_t>(At(b, i + 3)) << 24);
}
std::uint16_t Le16(Bytes b, std::size_t i) {
  return static_cast<std::uint16_t>(At(b, i) | (At(b, i + 1) << 8));
}
bool Tag(Bytes b, std::size_t i, const char* tag) {
  std::size_t n = std::strlen(tag);
  return i + n <= b.size() && std::memcmp(b.data() + i, tag, n) == 0;
}

std::optional<AudioProbe> ProbeWav(Bytes b) {
  if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
  AudioProbe p{AudioType::WAV};
  std::uint32_t byteRate = 0;
  for (std::size_t i = 12; i + 8 <= b.size();) {
    std::uint32_t size = Le32(b, i + 4);
    std::size_t body = i + 8;
    if (Tag(b, i, "fmt ") && size >= 16 && body + 16 <= b.size()) {
      p.channels = Le16(b, body + 2);
      p.frequency = static_cast<int>(Le32(b, body + 4));
      byteRate = Le32(b, body + 8);
    } else if (Tag(b, i, "data")) {
      // Without an earlier fmt chunk there is no byte rate to divide by, so the data cannot be
      // timed.
      if (byteRate == 0 || p.channels == 0 || p.frequency == 0) return std::nullopt;
      // A streamed WAV may declare more data than it holds: count what is there.
      std::size_t have = std::min<std::size_t>(size, b.size() - body);
      p.seconds = static_cast<double>(have) / byteRate;
      return p;
    }
    // Chunks are padded to an even size: after a body of 5 bytes, the next header lies 14 bytes on
    // from this one.
    i = body + size + (size & 1);
  }
  return std::nullopt;
}

struct MpegFrame {
  int frequency = 0;
  int channels = 0;
  int samples = 0;
  std::size_t length = 0;
};

std::optional<MpegFrame> ParseMpegFrame(Bytes b, std::size_t i) {
  if (i + 4 > b.size()) return std::nullopt;
  std::uint32_t h = (At(b, i) << 24) | (At(b, i + 1) << 16) | (At(b, i + 2) << 8) | At(b, i + 3);
  if ((h >> 21) != 0x7FF) return std::nullopt;
  int version = (h >> 19) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
  int layer = (h >> 17) & 3;    // 1: III, 2: II, 3: I
  int bitrateIndex = (h >> 12) & 15;
  int rateIndex = (h >> 10) & 3;
  int padding = (h >> 9) & 1;
  // Bitrate index 0 leaves the bitrate open, so no frame length could be worked out; the other
  // values refused here are reserved or invalid.
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return std::nullopt;
  static constexpr std::array<std::array<int, 15>, 5> kKbps{{
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // V1 L1
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // V1 L2
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // V1 L3
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // V2 L1
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // V2 L2/L3
  }};
  static constexpr std::array<int, 3> kRates{44100, 48000, 32000};
  bool v1 = version == 3;
  // Layer codes run backwards, so for version 1 code 1 (III) gives row 2 and code 3 (I) gives row
  // 0. The lower versions share row 4 for II and III.
  int table = v1 ? 3 - layer : (layer == 3 ? 3 : 4);
  MpegFrame f;
  int bitrate = kKbps[table][bitrateIndex] * 1000;
  // Version 2 halves the rate and 2.5 quarters it: 44100 becomes 22050 or 11025.
  f.frequency = kRates[rateIndex] >> (v1 ? 0 : (version == 2 ? 1 : 2));
  f.channels = ((h >> 6) & 3) == 3 ? 1 : 2;
  if (layer == 3) {
    f.samples = 384;
    f.length = static_cast<std::size_t>((12 * bitrate / f.frequency + padding) * 4);
  } else {
    f.samples = (layer == 1 && !v1) ? 576 : 1152;
    // For 1152 samples at 128 kbit/s and 44100 Hz, 144 * 128000 / 44100 gives 417 bytes, or 418
    // with padding.
    f.length = static_cast<std::size_t>(f.samples / 8 * bitrate / f.frequency + padding);
  }
  if (f.length < 4) return std::nullopt;
  return f;
}

// A frame start is believed when the next frame follows it (or it ends the data).
bool MpegSyncAt(Bytes b, std::size_t i) {
  auto first = ParseMpegFrame(b, i);
  if (!first) return false;
  std::size_t next = i + first->length;
  if (next == b.size()) return true;
  auto second = ParseMpegFrame(b, next);
  return second && second->frequency == first->frequency;
}

bool IsInfoFrame(Bytes b, std::size_t i, std::size_t length) {
  // The tag's place depends on the version and channel mode, so the start of the frame is searched
  // instead of one offset.
  for (std::size_t k = i + 4; k + 4 <= i + std::min<std::size_t>(length, 48); ++k)
    if (Tag(b, k, "Xing") || Tag(b, k, "Info")) return true;
  return false;
}

std::optional<AudioProbe> ProbeMpeg(Bytes b, bool hinted) {
  std::size_t start = 0;
  if (Tag(b, 0, "ID3") && b.size() >= 10) {
    // The size holds 7 bits per byte: 0, 0, 2, 1 is 2 * 128 + 1 = 257, so the audio starts at 267,
    // or at 277 when the footer flag is set.
    std::size_t size = ((At(b, 6) & 0x7F) << 21) | ((At(b, 7) & 0x7F) << 14) |
                       ((At(b, 8) & 0x7F) << 7) | (At(b, 9) & 0x7F);
    start = 10 + size + ((At(b, 5) & 0x10) ? 10 : 0);
  }
  constexpr std::size_t kJunkLimit = 64 * 1024;
  // Without the hint a frame must sit exactly at start, which keeps other data from passing
  // because of stray sync bits.
  std::size_t limit = hinted ? std::min(b.size(), start + kJunkLimit) : start + 1;
  while (start < limit && !MpegSyncAt(b, start)) ++start;
  if (start >= limit) return std::nullopt;

  AudioProbe p{AudioType::MPEG, start};
  long long samples = 0;
  std::size_t i = start;
  bool firstFrame = true;
  while (auto f = ParseMpegFrame(b, i)) {
    if (i + f->length > b.size()) break;  // a cut-off last frame holds no full audio
    if (firstFrame) {
      p.frequency = f->frequency;
      p.channels = f->channels;
    }
    // An info frame describes the stream and holds no sound, so it adds no length.
    if (!(firstFrame && IsInfoFrame(b, i, f->length))) samples += f->samples;
    firstFrame = false;
    i += f->length;
  }
  if (samples == 0) return std::nullopt;
  p.seconds = static_cast<double>(samples) / p.frequency;
  return p;
}

std::optional<AudioProbe> ProbeOgg(Bytes b) {
  // First page: 27-byte header, segment table, then the Vorbis identification packet.
  if (!Tag(b, 0, "OggS") || b.size() < 28) return std::nullopt;
  // Byte 26 counts the entries of the segment table, one byte each: with 1 entry the packet starts
  // at 28.
  std::size_t packet = 27 + At(b, 26);
  if (packet + 16 > b.size() || At(b, packet) != 1 || !Tag(b, packet + 1, "vorbis"))
    return std::nullopt;
  AudioProbe p{AudioType::OGGVORBIS};
  p.channels = At(b, packet + 11);
  p.frequency = static_cast<int>(Le32(b, packet + 12));
  if (p.channels == 0 || p.frequency == 0) return std::nullopt;
  // The last page's granule position is the stream's length in samples.
  for (std::size_t i = b.size() - 4; i > 0; --i) {
    if (Tag(b, i, "OggS") && i + 14 <= b.size()) {
      std::uint64_t granule = Le32(b, i + 6) | (static_cast<std::uint64_t>(Le32(b, i + 10)) << 32);
      // All bits set means that no packet ends on this page, so the search goes on to an earlier
      // one.
      if (granule == ~std::uint64_t{0}) continue;
      p.seconds = static_cast<double>(granule) / p.frequency;
      return p;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<AudioProbe> ProbeAudio(Bytes bytes, AudioType hint) {
  if (bytes.size() < 4) return std::nullopt;
  // WAV and Ogg carry fixed tags at the start, so they go first; the MPEG sync bits are a much
  // weaker mark.
  if (auto p = ProbeWav(bytes)) return p;
  if (auto p = ProbeOgg(bytes)) return p;
  return ProbeMpeg(bytes, hint == AudioType::MPEG);
}

}  // namespace engine
