/*
 * Checks how resource paths without an extension become sprites or text, and what happens when a
 * file is absent or broken. The fixture points the global resource root at a fresh folder, fills
 * it with small files and collects log lines through a sink, so tests can also check how often a
 * problem is reported. TearDown undoes both settings, because they outlast the fixture object. The
 * last test covers the check of font files.
 */
#include "engine/resources/resources.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/fonts.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Naming the folder after the test keeps tests apart; it is emptied first because files of an
    // earlier run may still be there.
    root = std::filesystem::path(WORDTRAIL_BINARY_DIR) / "resources_test" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Images" / "Ui");
    std::filesystem::create_directories(root / "Data");
    Resources::SetRoot(root.string());
    sink = Log::AddSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    // The sink writes into a member of this fixture, so it must go before the object is destroyed.
    Log::RemoveSink(sink);
    Resources::SetRoot(WORDTRAIL_SOURCE_DIR);
  }
  void Write(const std::string& relative, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is on disk before a
    // test loads it.
    std::ofstream(root / relative, std::ios::binary) << content;
  }
  std::filesystem::path root;
  std::vector<std::string> lines;
  int sink = 0;
};

TEST_F(ResourcesTest, MissingPictureLogsOnceAndDrawsAsNothing) {
  Sprite a = Resources::LoadSprite("Images/Ui/nothing_here");
  Sprite b = Resources::LoadSprite("Images/Ui/nothing_here");
  EXPECT_FALSE(a.valid());
  EXPECT_TRUE(a.missing());
  EXPECT_TRUE(b.missing());
  // Two loads of the same absent picture give one line, so the miss is remembered after the first.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Images/Ui/nothing_here"), std::string::npos);
  // Garbage where a picture should be: also missing, not a crash.
  Write("Images/Ui/broken.png", "not a png");
  EXPECT_TRUE(Resources::LoadSprite("Images/Ui/broken").missing());
  // Well-formed SVG, but without width, height or viewBox there is no size to draw it at, so it
  // counts as missing.
  Write("Images/Ui/nosize.svg", "<svg xmlns='http://www.w3.org/2000/svg'></svg>");
  EXPECT_TRUE(Resources::LoadSprite("Images/Ui/nosize").missing());
}

TEST_F(ResourcesTest, SvgAndPngAreFoundByPathWithoutExtension) {
  Write("Images/Ui/badge.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 120 80\" data-border=\"4 6 8 10\"><rect width=\"120\" "
        "height=\"80\"/></svg>");
  Sprite svg = Resources::LoadSprite("Images/Ui/badge");
  ASSERT_TRUE(svg.valid());
  EXPECT_TRUE(svg.source()->isSvg());
  // There is no width attribute; the size comes from the last two numbers of the viewBox.
  EXPECT_EQ(svg.width(), 120);
  EXPECT_EQ(svg.height(), 80);
  EXPECT_EQ(svg.border, (SpriteBorder{4, 6, 8, 10}));
  // Comparing the sources shows that both loads share one decoded picture and did not just read
  // equal files.
  EXPECT_EQ(Resources::LoadSprite("Images/Ui/badge").source(), svg.source());  // cached

  SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  // SDL writes a BMP, and the rename below gives it a .png ending. It still loads with its width
  // of 3, so the ending helps to find the file but does not choose the decoder.
  ASSERT_EQ(SDL_SaveBMP(px, (root / "Images/Ui/photo.bmp").c_str()), 0);
  SDL_FreeSurface(px);
  std::filesystem::rename(root / "Images/Ui/photo.bmp", root / "Images/Ui/photo.png");  // decoded by content
  Sprite png = Resources::LoadSprite("Images/Ui/photo");
  ASSERT_TRUE(png.valid());
  EXPECT_FALSE(png.source()->isSvg());
  EXPECT_EQ(png.width(), 3);
  EXPECT_TRUE(lines.empty());
}

TEST_F(ResourcesTest, TextPrefersJsonThenTxt) {
  Write("Data/word_list.txt", "txt");
  EXPECT_EQ(Resources::LoadText("Data/word_list"), "txt");
  Write("Data/other.json", "{\"a\":1}");
  Write("Data/other.txt", "ignored");
  EXPECT_EQ(Resources::LoadText("Data/other"), "{\"a\":1}");
  EXPECT_EQ(Resources::LoadText("Data/absent"), std::nullopt);
  // The single line belongs to the absent name; finding word_list as .txt without a .json beside
  // it logs nothing.
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(ResourcesTest, DownloadedBytesBecomeSprites) {
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'/>";
  Sprite s = Sprite::FromEncoded(svg.data(), svg.size(), "remote");
  EXPECT_TRUE(s.valid());
  EXPECT_EQ(s.width(), 8);
  // An error page can arrive in place of a picture, and its bytes must give a missing sprite.
  const std::string html = "<html>502 Bad Gateway</html>";
  EXPECT_TRUE(Sprite::FromEncoded(html.data(), html.size()).missing());
  EXPECT_TRUE(Sprite::FromSurface(nullptr).missing());
}

TEST(Fonts, DefaultFamilyFilesExistAndMissingOnesAreNamed) {
  // An empty result means no problem was found; otherwise the text names the file that could not
  // be used.
  EXPECT_EQ(Fonts::CheckFiles(), std::nullopt);
  FontFamily bad{"Broken", {{"/no/such/font.ttf", 0, false}}, {}};
  Fonts::Register(bad);
  std::optional<std::string> error = Fonts::CheckFiles();
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("/no/such/font.ttf"), std::string::npos);
  // Registration outlasts the test, so the name is registered again without the bad path.
  Fonts::Register({"Broken", {}, {}});
}

}  // namespace
}  // namespace engine
