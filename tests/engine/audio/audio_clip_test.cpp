/*
 * Checks that AudioClip turns WAV, Ogg and MP3 bytes into a clip of the right type and length, and
 * gives no clip for bytes it cannot decode. The parameterized suites run each test once with a
 * device and once with silent output, since loading must behave alike in both. The output is state
 * shared by the whole process, so OpenIn sets the mode before each test loads anything and
 * TearDown closes it again. Expected lengths come from a figure measured by sox, not from the
 * engine.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/audio/audio_output.h"
#include "tests/engine/audio/audio_test_support.h"

namespace engine {
namespace AudioOutput {
// googletest finds PrintTo through the namespace of the argument's type, so this has to sit beside
// Mode; otherwise a failing parameter prints as raw bytes.
void PrintTo(Mode mode, std::ostream* os) { *os << (mode == Mode::Silent ? "silent" : "device"); }
}  // namespace AudioOutput

namespace {

using audio_test::Fixture;
using audio_test::ReadBytes;
using Mode = AudioOutput::Mode;

void OpenIn(Mode mode) {
  AudioOutput::Close();
  if (mode == Mode::Silent) {
    AudioOutput::OpenSilent();
  } else {
    // A fatal failure here only returns from OpenIn, but as it happens during SetUp, googletest
    // skips the test body.
    ASSERT_EQ(AudioOutput::Open(), Mode::Device) << "the dummy driver should always open";
  }
}

const char* ModeName(Mode mode) { return mode == Mode::Silent ? "Silent" : "Device"; }

struct DecodeCase {
  const char* name;
  const char* file;
  AudioType type;
  double tolerance;  // MP3 frames pad the end of the speech
};
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.file; }

class ClipDecodeTest : public testing::TestWithParam<std::tuple<DecodeCase, Mode>> {
 protected:
  void SetUp() override { OpenIn(std::get<1>(GetParam())); }
  void TearDown() override { AudioOutput::Close(); }
};

TEST_P(ClipDecodeTest, LengthMatchesTheSpeech) {
  const DecodeCase& c = std::get<0>(GetParam());
  double expected = audio_test::SoxSeconds();
  // SoxSeconds returns 0 when its file cannot be read, so this stops the test before it compares
  // against a meaningless length.
  ASSERT_GT(expected, 1.0);

  auto clip = AudioClip::Load(Fixture(c.file));
  ASSERT_TRUE(clip) << c.file;
  EXPECT_EQ(clip->type, c.type);
  EXPECT_NEAR(clip->length, expected, c.tolerance);
  EXPECT_GT(clip->frequency, 0);
  EXPECT_GT(clip->channels, 0);
  // Decoded samples for the mixer exist only with a device; a silent clip carries its type and
  // length but no chunk.
  EXPECT_EQ(clip->chunk() != nullptr, AudioOutput::GetMode() == Mode::Device);
}

TEST_P(ClipDecodeTest, FormatComesFromTheBytesNotTheName) {
  const DecodeCase& c = std::get<0>(GetParam());
  auto bytes = ReadBytes(Fixture(c.file));
  // The names have no extension or one that may be wrong for the bytes. WAV data called
  // "CLIP.MP3", for example, must still load as WAV.
  for (const char* name : {"clip", "CLIP.MP3", "clip.wav", "d41d8cd98f00b204e9800998ecf8427e"}) {
    auto clip = AudioClip::FromMemory(bytes, name);
    ASSERT_TRUE(clip) << c.file << " as " << name;
    EXPECT_EQ(clip->type, c.type);
    EXPECT_EQ(clip->name, name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ClipDecodeTest,
    testing::Combine(testing::Values(DecodeCase{"Wav", "speech.wav", AudioType::WAV, 0.01},
                                     DecodeCase{"Ogg", "speech.ogg", AudioType::OGGVORBIS, 0.01},
                                     DecodeCase{"Mp3", "speech.mp3", AudioType::MPEG, 0.1}),
                     testing::Values(Mode::Device, Mode::Silent)),
    [](const testing::TestParamInfo<std::tuple<DecodeCase, Mode>>& info) {
      // Joins the two parts into a name such as "WavDevice". Test names must be unique and may not
      // contain dots, which rules out using the file name.
      return std::string(std::get<0>(info.param).name) + ModeName(std::get<1>(info.param));
    });

class ClipRejectTest : public testing::TestWithParam<Mode> {
 protected:
  void SetUp() override { OpenIn(GetParam()); }
  void TearDown() override { AudioOutput::Close(); }
};

TEST_P(ClipRejectTest, UndecodableBytesGiveNoClip) {
  auto mp3 = ReadBytes(Fixture("speech.mp3"));
  auto wav = ReadBytes(Fixture("speech.wav"));
  std::vector<std::byte> noise(4096);
  // A formula instead of a random source gives the same bytes on every run. For i = 1, 7919 >> 3
  // is 989, and the cast keeps the low byte, 221.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::byte>((i * 7919) >> 3);

  struct Case {
    const char* what;
    std::vector<std::byte> bytes;
  };
  std::vector<Case> cases = {
      {"HTML error page", ReadBytes(audio_test::SourceFixture("not_found.mp3"))},
      {"empty", {}},
      {"noise", noise},
      {"WAV header only", {wav.begin(), wav.begin() + 20}},
      {"first MP3 bytes only", {mp3.begin(), mp3.begin() + 3}},
      {"RIFF that is not WAVE", [&] {
         auto b = wav;
         // Bytes 8 to 11 of a RIFF file name its form, so this turns "WAVE" into "AAVE" and leaves
         // the leading "RIFF" intact.
         b[8] = std::byte{'A'};
         return b;
       }()},
  };
  // Each case is tried with the MPEG hint, the more lenient path, because the hint lets the loader
  // search beyond the first bytes for audio.
  for (const auto& c : cases)
    EXPECT_FALSE(AudioClip::FromMemory(c.bytes, "x.mp3", AudioType::MPEG)) << c.what;

  EXPECT_FALSE(AudioClip::Load(audio_test::SourceFixture("not_found.mp3")));
  EXPECT_FALSE(AudioClip::Load(Fixture("no_such_file.mp3")));
}

TEST_P(ClipRejectTest, MpegHintSkipsLeadingJunk) {
  auto mp3 = ReadBytes(Fixture("speech.mp3"));
  std::vector<std::byte> junk(300, std::byte{'x'});
  junk.insert(junk.end(), mp3.begin(), mp3.end());

  // Without the hint, 300 bytes of junk in front hide the format. With it the same bytes load at
  // full length, so the junk adds nothing to the duration.
  EXPECT_FALSE(AudioClip::FromMemory(junk, "junk"));
  auto clip = AudioClip::FromMemory(junk, "junk", AudioType::MPEG);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length, audio_test::SoxSeconds(), 0.1);
}

TEST_P(ClipRejectTest, TruncatedMp3KeepsItsWholeFrames) {
  auto mp3 = ReadBytes(Fixture("speech.mp3"));
  std::vector<std::byte> half(mp3.begin(), mp3.begin() + mp3.size() / 2);
  auto clip = AudioClip::FromMemory(half, "half.mp3");
  ASSERT_TRUE(clip);
  // Half the bytes should hold about half the speech. The tolerance is wider than for a whole file
  // because the cut can fall inside a frame.
  EXPECT_NEAR(clip->length, audio_test::SoxSeconds() / 2, 0.25);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClipRejectTest, testing::Values(Mode::Device, Mode::Silent),
                         [](const testing::TestParamInfo<Mode>& info) { return std::string(ModeName(info.param)); });

}  // namespace
}  // namespace engine
