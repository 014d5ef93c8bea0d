/*
 * Gives WritePictures one sound picture and then one that must fail, and checks the error text and
 * that good.bmp was not rewritten.
 */
#include "tools/Letterer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace letterer {
namespace {

TEST(Letterer, AFaultIsNamedAndLeavesTheFilesAsTheyWere) {
  struct Case {
    const char* FontFolder;
    Line Text;
    const char* Message;
  };
  // The temporary stream closes at once, so three bytes are on disk before the first case; a real
  // 40 by 20 bitmap takes 2454.
  std::ofstream("good.bmp") << "old";
  for (const auto& [fontFolder, line, message] : std::initializer_list<Case>{
           {"none", {0, 15, U"кг"}, "cannot read the font none/LiberationSerif-Regular.ttf"},
           {FONT_FOLDER, {0, 15, U"熱"}, "the font has no glyph for U+71B1"},
           {FONT_FOLDER, {35, 15, U"кг"}, "the line at 35, 15 leaves bad.bmp"},
           {FONT_FOLDER, {0, 15, U"{Дж|кг}"}, "the line at 0, 15 leaves bad.bmp"}}) {
    try {
      WritePictures({{"good.bmp", 40, 20, {{0, 15, U"Дж"}}}, {"bad.bmp", 40, 20, {line}}},
                    fontFolder, ".");
      ADD_FAILURE() << "no error: " << message;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), message);
    }
    EXPECT_EQ(std::filesystem::file_size("good.bmp"), 3U);
  }
}

}  // namespace
}  // namespace letterer
