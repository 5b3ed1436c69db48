/*
 * Checks the packer from both ends: CSV sources written to a temporary folder go through
 * PackTables, and the resulting bytes are read back with the tables' own reader. Faulty sources
 * must raise a SourceError whose message opens with the file, line and column of the mistake. The
 * last test writes nothing itself: it compares the already built site with the already built
 * tables, so both must exist before it runs.
 */
#include "table_packer/packer.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "core/tables/catalogue.h"
#include "core/tables/table_string.h"
#include "table_packer/csv.h"

namespace wl::packer {
namespace {

using namespace TORVA::TBL;

/// A string file of one row, of which the other twelve languages have the same text.
std::string StringFile(const std::string& columns, const std::string& cells, const std::string& others) {
    std::string text =
        columns + ",_jpn,_chn1,_chn2,_fra,_ger,_rus,_tha,_viet,_ita,_por,_spa,_idn\r\n\r\n" + cells;
    for (int i = 0; i < 12; ++i) text += "," + others;
    return text;
}

TEST(TablePacker, JoinsTopicFiles) {
    const TempFolder folder;
    WriteFileAtomically(folder.Path() / "table_string/b.csv",
                        StringFile("_key,_eng,_kor", "1,{0} of {1},{1} 중 {0}", "{0}/{1}"));
    // This file also covers a byte order mark before the header, and a quoted cell that holds
    // doubled quotes, a comma and a line break.
    WriteFileAtomically(folder.Path() / "table_string/a.csv",
                        StringFile("\uFEFF_kor,_key,_eng", "예,2,Yes", "\"Say \"\"yes\"\",\nplease\""));
    const Bundle tables = PackTables(folder.Path());

    table_string::Copy strings;
    MemoryStream stream(tables.files.at("table_string.tbl"));
    strings.Read(stream);
    ASSERT_EQ(strings._list.size(), 2u);
    // Row 2 comes first because it stands in a.csv: files are joined by name, not by key or by the
    // order in which they were written.
    EXPECT_EQ(strings._list[0]->_kor, "예");
    EXPECT_EQ(strings._list[0]->_idn, "Say \"yes\",\nplease");
    EXPECT_EQ(strings._list[1]->_kor, "{1} 중 {0}");
}

TEST(TablePacker, PointsAtEachMistake) {
    struct Case {
        const char* file;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"table_unit.csv", "_key,_base_hp\n1,1.5", ":2:3: error: _base_hp: \"1.5\" is not"},
        {"table_unit.csv", "_key,_base_hp\n1,3000000000", ":2:3: error: _base_hp"},
        {"table_unit.csv", "_key,_range\n1,nan", ":2:3: error: _range"},
        {"table_unit.csv", "_key,_attack_type\n1,256", ":2:3: error: _attack_type"},
        {"table_unit.csv", "_key,_name\n1,\xFF", ":2:3: error: _name: a text is not UTF-8"},
        {"table_unit.csv", "_key,_name\n1,\"a\nb\"\n1,c", ":4:1: error: _key: 1 is already used at"},
        {"table_unit.csv", "_name\na", ":2:1: error: _key: the key is missing"},
        {"table_unit.csv", "_key,_hp", ":1:6: error: _hp: there is no such column"},
        {"table_unit.csv", "_key,_key", ":1:6: error: _key: named twice"},
        {"table_unit.csv", "_key,_name\n1,a,b", ":2:5: error: the row has 3 cells"},
        {"table_unit.csv", "_key,_name\n1,\"a", ":2:3: error: this quote is never closed"},
        {"table_unit.csv", "_key,_name\n1,\"a\"b", ":2:6: error: text follows"},
        {"table_unit_skill.csv", "_key,_skill_name_key\n1,9",
         ":2:3: error: _skill_name_key: table_string has no row 9"},
        {"table_card_deck.csv",
         "_key,_type,_attack_type,_card_icon,_cost,_lvup_cost,_max_lv,_name_key,_spawn_cooltime,_max_atk,"
         "_max_atkspeed,_max_DPS,_max_move,_max_range,_max_HP\n7,2,,,,,,,,,,,,,",
         ":2:1: error: _key: table_master_skill has no row 7"},
        {"table_string/a.csv", StringFile("_key,_eng,_kor", "1,,예", "x"),
         ":3:3: error: _eng: the text is missing"},
        {"table_unit.csv", "_key,_name\n1,a", ":1:1: error: _name_key: the game reads this column"},
        {"table_string/a.csv", "_key,_eng,_kor\n1,Yes,예", ":1:1: error: _jpn: the game reads this column"},
        {"table_string/a.csv", StringFile("_key,_kor,_eng", "1,{1},{0}", "{0}"),
         ":3:3: error: _kor: the placeholders"},
        {"table_string/a.csv", StringFile("_key,_kor,_eng", "1,{0,{0}!", "{0}"),
         ":3:3: error: _kor: the placeholders"},
        {"table_units.csv", "_key", ":1:1: error: there is no table named table_units"},
    };
    for (const Case& mistake : cases) {
        // A new folder for each case leaves its one file as the sole source, so no other file can
        // cause the error.
        const TempFolder folder;
        const std::string file = folder.Path() / mistake.file;
        WriteFileAtomically(file, mistake.text);
        EXPECT_THAT([&] { PackTables(folder.Path()); },
                    testing::ThrowsMessage<SourceError>(testing::StartsWith(file + mistake.error)));
    }
}

TEST(TablePacker, TheBuiltSiteOffersEveryTableUnderItsHash) {
    for (const char* platform : {"Android", "iOS"}) {
        const auto folder = AssetFolder() / "site/QEL/211" / platform;
        const std::string bytes = ReadFile(folder / "textassets.vbnd").value();
        // The manifest bears the platform's name inside the folder of the same name. It must list
        // this one bundle and nothing else, under the hash of the bytes just read.
        EXPECT_EQ(ManifestFromBytes(ReadFile(folder / platform).value()),
                  (Manifest{{"textassets.vbnd", BundleHash(bytes)}}));

        const Bundle bundle = Bundle::FromBytes(bytes).value();
        for (const TableInfo& table : LoadedTables()) {
            const std::string file = table._fileName + ".tbl";
            // A table absent from the bundle makes at() throw, which fails the test as well.
            EXPECT_EQ(bundle.files.at(file), ReadTableFile(BuiltTablesFolder(), file.c_str()));
        }
    }
}

}  // namespace
}  // namespace wl::packer
