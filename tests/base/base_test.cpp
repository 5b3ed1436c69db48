#include <gtest/gtest.h>

#include "base/dates.h"
#include "base/enum_names.h"
#include "base/files.h"

namespace wl {
namespace {

enum class Fruit { Apple, Game_pear = 5 };

TEST(EnumName, GivesTheNameOrElseTheNumber) {
    EXPECT_EQ(EnumName(Fruit::Apple), "Apple");
    EXPECT_EQ(EnumName(Fruit::Game_pear), "Game_pear");
    for (int unnamed : {2, -100, 4000}) EXPECT_EQ(EnumName(Fruit{unnamed}), std::to_string(unnamed));
}

TEST(Dates, ReadsWhatItWritesAndNothingElse) {
    EXPECT_EQ(ParseLocalTime(FormatLocalTime(1'700'000'000)), 1'700'000'000);
    for (const char* text : {"", "2024-01-02", "2024-01-02 03:04:05 pm"}) EXPECT_FALSE(ParseLocalTime(text));
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const TempFolder folder;
    const auto file = folder.Path() / "new" / "file";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    std::filesystem::create_directory(file.string() + ".tmp");

    EXPECT_FALSE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_FALSE(ReadFile(folder.Path()));
}

}  // namespace
}  // namespace wl
