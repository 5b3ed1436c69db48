/*
 * Checks the small helpers for enum names, local times and files, mostly at their edges: values
 * without a name, text that is nearly a date, writes that fail and files of unknown size.
 */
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
    // Any int is a valid Fruit, as int is the enum's underlying type. 2 lies in the gap between
    // the names, and the others lie far outside them.
    for (int unnamed : {2, -100, 4000}) EXPECT_EQ(EnumName(Fruit{unnamed}), std::to_string(unnamed));
}

TEST(Dates, ReadsWhatItWritesAndNothingElse) {
    // Going out and back through local time keeps the check free of the machine's time zone.
    EXPECT_EQ(ParseLocalTime(FormatLocalTime(1'700'000'000)), 1'700'000'000);
    for (const char* text : {"", "2024-01-02", "2024-01-02 03:04:05 pm"}) EXPECT_FALSE(ParseLocalTime(text));
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const TempFolder folder;
    const auto file = folder.Path() / "new" / "file";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    // A folder under the temporary file's name makes the next write fail before it can touch the
    // old file. This relies on that name being the path with ".tmp" added.
    std::filesystem::create_directory(file.string() + ".tmp");

    EXPECT_FALSE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_FALSE(ReadFile(folder.Path()));
}

TEST(Files, AFileIsReadWholeWhetherOrNotItsSizeIsKnown) {
    const TempFolder folder;
    const auto file = folder.Path() / "bytes";
    std::string bytes(300'000, '\0');
    // The pattern repeats every 251 bytes, which fits no power-of-two buffer, so a block lost or
    // read twice would show.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    ASSERT_TRUE(WriteFileAtomically(file, bytes));
    EXPECT_TRUE(ReadFile(file) == bytes);

    ASSERT_TRUE(WriteFileAtomically(file, ""));
    // An empty file gives an empty string, unlike one that cannot be read, which gives no value.
    EXPECT_EQ(ReadFile(file), "");

    // The system's own files give no size, yet have something to read.
    const std::optional<std::string> status = ReadFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Pid:"), std::string::npos);
}

}  // namespace
}  // namespace wl
