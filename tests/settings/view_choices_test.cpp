// The reference view's choices file: what its bytes give, what is written, and that a save
// rewrites the file in place (the same file, never emptied) as the formula choice's does.
#include "settings/view_choices.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace humix::settings {
namespace {

struct TBytesCase {
  const char* Name;
  std::string Bytes;
  TViewChoices Expected;
};

class ViewChoicesFromBytesTest : public testing::TestWithParam<TBytesCase> {};

TEST_P(ViewChoicesFromBytesTest, Reads) {
  EXPECT_EQ(ViewChoicesFromBytes(GetParam().Bytes), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ViewChoicesFromBytesTest,
    testing::Values(
        TBytesCase{"Empty", "", {}},
        TBytesCase{"Every line",
                   "formulation=sonntag\nenhancement=wmo\ngas=nitrogen\nbulb=ice\nt-unit=k\n"
                   "p-unit=kPa\n",
                   {"sonntag", "wmo", "nitrogen", "ice", "k", "kPa"}},
        TBytesCase{"CR LF line ends",
                   "formulation=iapws\r\np-unit=mmHg\r\n",
                   {.Formulation = "iapws", .PressureUnit = "mmHg"}},
        TBytesCase{"No final line end", "gas=argon", {.Gas = "argon"}},
        TBytesCase{"Unknown names and lines without = skipped",
                   "colour=red\nnonsense\n=x\ngas=helium\n",
                   {.Gas = "helium"}},
        TBytesCase{"A value with a blank or a control byte skipped",
                   "formulation=hardy 1\ngas=a\tb\nbulb=water\n",
                   {.Bulb = "water"}},
        TBytesCase{"An empty value skipped", "formulation=\n", {}},
        TBytesCase{"A value longer than the limit skipped",
                   "gas=" + std::string(kChoiceValueMaxLength + 1, 'x') + "\nbulb=ice\n",
                   {.Bulb = "ice"}},
        TBytesCase{
            "The last of a repeated line counts", "gas=argon\ngas=helium\n", {.Gas = "helium"}},
        TBytesCase{"The old end of a file rewritten shorter in place",
                   "gas=air\nbulb=autonogen\n",
                   {.Gas = "air", .Bulb = "autonogen"}}),
    [](const testing::TestParamInfo<TBytesCase>& info) {
      std::string name;
      for (const char c : std::string(info.param.Name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      }
      return name;
    });

TEST(ViewChoicesBytesTest, WritesTheChoicesMadeOneLineEachAndReadsThemBack) {
  const TViewChoices choices{"sonntag", "", "nitrogen", "", "k", "kPa"};
  const std::string bytes = ViewChoicesBytes(choices);
  EXPECT_EQ(bytes, "formulation=sonntag\ngas=nitrogen\nt-unit=k\np-unit=kPa\n");
  EXPECT_EQ(ViewChoicesFromBytes(bytes), choices);
}

class ViewChoicesFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("humix-view-choices-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "reference-view.conf").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Bytes() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(ViewChoicesFileTest, NoFileGivesNothingAndASaveCreatesIt) {
  EXPECT_EQ(LoadViewChoices(path_), TViewChoices{});
  SaveViewChoices(path_, {.Formulation = "magnus"});
  EXPECT_EQ(Bytes(), "formulation=magnus\n");
  EXPECT_EQ(LoadViewChoices(path_), TViewChoices{.Formulation = "magnus"});
}

TEST_F(ViewChoicesFileTest, ASaveRewritesTheSameFileInPlaceAndCutsIt) {
  SaveViewChoices(path_, {"murphy-koop", "hardy", "sulfur-hexafluoride", "auto", "c", "hPa"});
  struct stat before {};
  ASSERT_EQ(::stat(path_.c_str(), &before), 0);
  SaveViewChoices(path_, {.Gas = "air"});
  struct stat after {};
  ASSERT_EQ(::stat(path_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // never replaced by another file
  EXPECT_EQ(Bytes(), "gas=air\n");
}

TEST_F(ViewChoicesFileTest, AFolderOfThatNameIsNeitherReadNorReplaced) {
  std::filesystem::create_directory(path_);
  SaveViewChoices(path_, {.Gas = "air"});
  EXPECT_TRUE(std::filesystem::is_directory(path_));
  EXPECT_EQ(LoadViewChoices(path_), TViewChoices{});
}

}  // namespace
}  // namespace humix::settings
