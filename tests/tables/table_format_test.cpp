/*
 * Checks the .tbl format on tiny files assembled byte by byte, and then the catalogue that lists
 * and loads the tables. Word and BotRow build the bytes, and Read hands them to a local Copy,
 * whose Encode gives bytes to compare. The tests that go through Loader or LoadTables change the
 * static Data of their tables instead, so they first load the rows they depend on.
 */
#include <climits>
#include <map>
#include <sstream>

#include <gmock/gmock.h>

#include "base/files.h"
#include "core/tables/catalogue.h"
#include "core/tables/table_account.h"
#include "core/tables/table_ai.h"
#include "core/tables/table_loading_tip.h"
#include "core/tables/table_mission.h"
#include "tables/file_layouts.h"

namespace TORVA::TBL {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A row count of 1, then key 3, a one-byte 1 and the text key 250, with the low byte of each
// integer first. The s suffix matters: without it the string would end at the first zero byte.
const std::string kOneTip = "\1\0\0\0\3\0\0\0\1\xFA\0\0\0"s;

std::string Word(int value) {
    TableWriter writer;
    writer.Write(value);
    return writer.Bytes();
}

// A row of table_ai whose text is given as it stands in the file.
std::string BotRow(int key, const std::string& encodedText) { return Word(key) + Word(0) + encodedText; }

void Read(table_ai::Copy& bots, const std::string& bytes) {
    MemoryStream stream(bytes);
    bots.Read(stream);
}

TEST(TableFormat, ReadsAndWritesAFileByteForByte) {
    const wl::TempFolder folder;
    const auto file = folder.Path() / "table_loading_tip.tbl";
    EXPECT_THAT([&] { table_loading_tip::Loader::ReadTbl(folder.Path()); },
                ThrowsMessage<TableError>("File not found, path : " + file.string()));

    // Reading stops after the counted rows, so the extra bytes do no harm, and writing the table
    // back leaves them out.
    wl::WriteFileAtomically(file, kOneTip + "ignored");
    table_loading_tip::Loader::ReadTbl(folder.Path());
    const table_loading_tip::Row tip = table_loading_tip::Data::GetItem(3);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->_available_unread, 1);
    EXPECT_EQ(tip->_text_key, 250);
    EXPECT_FALSE(table_loading_tip::Data::GetItem(4));

    table_loading_tip::Loader::WriteTbl(folder.Path());
    EXPECT_EQ(wl::ReadFile(file), kOneTip);
}

TEST(TableFormat, ATextsPrefixCountsItsBytesSevenBitsAtATime) {
    // The prefix gives the low seven bits first, and a set high bit says that another byte
    // follows. 300 is 2 * 128 + 44, so it becomes 44 + 0x80 = 0xAC and then 2. It counts bytes,
    // not characters: the two Korean letters take six.
    const std::pair<std::string, std::string> cases[] = {{"", "\0"s},
                                                         {"한글", "\6"},
                                                         {std::string(127, 'a'), "\x7F"},
                                                         {std::string(128, 'a'), "\x80\x01"},
                                                         {std::string(300, 'a'), "\xAC\x02"}};
    for (const auto& [text, prefix] : cases) {
        const std::string bytes = Word(1) + BotRow(7, prefix + text);
        table_ai::Copy bots;
        Read(bots, bytes);
        EXPECT_EQ(bots._list.at(0)->_country, text);
        EXPECT_EQ(bots.Encode(), bytes);
    }
}

TEST(TableFormat, BrokenUtf8IsReplacedWhenReadAndRefusedWhenWritten) {
    table_ai::Copy bots;
    Read(bots, Word(1) + BotRow(1, "\x08z\xFFz\xED\xA0z\xEA\xB0"));
    // 0xFF gives one replacement. 0xED 0xA0 gives two, since 0xA0 cannot follow 0xED and each byte
    // is replaced by itself. 0xEA 0xB0 is a valid beginning cut short, and gives one for both.
    EXPECT_EQ(bots._list.at(0)->_country, "z\uFFFDz\uFFFD\uFFFDz\uFFFD");

    // These bytes would encode a lone surrogate, which UTF-8 does not allow.
    bots.Add({._key = 2, ._country = "\xED\xA0\x80"});
    EXPECT_THROW(bots.Encode(), TableError);
}

TEST(TableFormat, AReadErrorKeepsTheRowsBeforeIt) {
    // The prefix ending in 0x07 comes to INT_MAX, far more than the data holds; ending in 0x0F it
    // sets all 32 bits and comes to -1. The last case repeats key 1, and the row read first has to
    // stay.
    const std::pair<std::string, const char*> cases[] = {
        {"", "ends too early"},
        {BotRow(2, "\5ab"), "ends too early"},
        {BotRow(2, "\xFF\xFF\xFF\xFF\x07"), "ends too early"},
        {BotRow(2, "\xFF\xFF\xFF\xFF\x0F"), "negative length"},
        {BotRow(2, "\x80\x80\x80\x80\x80\0"s), "more than five bytes"},
        {BotRow(1, "\2US"), "occurs twice"},
    };
    for (const auto& [secondRow, message] : cases) {
        // The count promises far more rows than follow, so reading always goes on to the faulty
        // second row.
        const std::string bytes = Word(INT_MAX) + BotRow(1, "\2KR") + secondRow;
        table_ai::Copy bots;
        EXPECT_THAT([&] { Read(bots, bytes); }, ThrowsMessage<TableError>(HasSubstr(message)));
        ASSERT_EQ(bots._list.size(), 1u);
        EXPECT_EQ(bots.GetItem(1)->_country, "KR");
    }
}

TEST(TableFormat, ARowOutlivesTheReloadThatDropsIt) {
    table_ai::Copy bots;
    Read(bots, Word(1) + BotRow(1, "\2KR"));
    const table_ai::Row held = bots.GetItem(1);
    // A negative count reads as no rows: the table is emptied and the remaining bytes are left
    // alone. The held row lives on because the handle shares its ownership.
    Read(bots, Word(-1) + "ignored");
    EXPECT_TRUE(bots._list.empty());
    EXPECT_FALSE(bots.GetItem(1));
    EXPECT_EQ(held->_country, "KR");
}

TEST(TableCatalogue, TheFilesLayoutsAreComplete) {
    constexpr char kTypeLetters[] = {'i', 'f', 'b', 't'};  // By `ColumnType`.
    std::string layouts = "\n";
    for (const TableInfo& table : AllTables()) {
        layouts += table._fileName + ":";
        for (const Column& column : table.columns) {
            layouts += " " + column.name + ":" + kTypeLetters[static_cast<int>(column.type)];
        }
        layouts += "\n";
    }
    // The expected text is wrapped for reading.
    std::string expected;
    std::istringstream words(kFileLayouts);
    for (std::string word; words >> word;) {
        // A word that ends in a colon names a table and starts a line, while a column such as
        // _key:i has its colon inside and joins the line after one space. This brings the wrapped
        // text into the form built above.
        expected += (word.back() == ':' ? "\n" : " ") + word;
    }
    expected += "\n";
    EXPECT_EQ(layouts, expected);
}

TEST(TableCatalogue, LoadingSkipsAbsentAssetsAndStopsAtTheFirstError) {
    LoadBuiltTables();
    // The tips are valid, the single byte for table_ai is too short even for a row count, and the
    // missions have no rows. Tables not named here count as absent.
    const std::map<std::string, std::string> assets = {
        {"table_loading_tip", kOneTip}, {"table_ai", "\1"}, {"table_mission", Word(0)}};
    const auto error = LoadTables([&](const std::string& name) {
        return assets.contains(name) ? std::optional(assets.at(name)) : std::nullopt;
    });
    EXPECT_EQ(error, "table_ai: the data ends too early");
    EXPECT_FALSE(table_account::Data::_list.empty());
    EXPECT_EQ(table_loading_tip::Data::_list.size(), 1u);
    // The empty mission table would have cleared these rows, so finding them shows that loading
    // stopped at table_ai.
    EXPECT_FALSE(table_mission::Data::_list.empty());
}

}  // namespace
}  // namespace TORVA::TBL
