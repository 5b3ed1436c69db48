/*
 * Checks that the keys held in cells of one table exist as rows of another. CheckReferences first
 * walks the fixed list in kReferences, then CheckCards handles the links whose target varies from
 * row to row. Both go through CheckCell, which throws, so the first key without a row ends the
 * check.
 */
#include "table_packer/references.h"

#include <fmt/core.h>

namespace wl::packer {
namespace {

constexpr int kMinionCard = 0;
constexpr int kSkillCard = 2;

// One rule: each of the columns in the table holds a key of the target. The names are looked up
// only at run time, and an unknown one makes at() throw std::out_of_range, which carries no place
// in a source file. For a column that takes a row to show, and for a target a row with a key other
// than 0.
struct Reference {
    const char* table;
    std::vector<const char*> columns;
    const char* target;
};

const Reference kReferences[] = {
    {"table_ai", {"_name"}, "table_string"},
    {"table_ai_deck",
     {"_deck_card1", "_deck_card2", "_deck_card3", "_deck_card4", "_deck_card5"},
     "table_card_deck"},
    {"table_card_deck", {"_name_key", "_dec_key"}, "table_string"},
    {"table_emoticon", {"_key"}, "table_shop"},
    {"table_emoticon", {"_name_string", "_descript_string"}, "table_string"},
    {"table_loading_tip", {"_text_key"}, "table_string"},
    {"table_master_set", {"_default_master_skill"}, "table_master_skill"},
    {"table_master_set", {"_default_unit"}, "table_unit"},
    {"table_master_set", {"_name_string", "_descript_string"}, "table_string"},
    {"table_master_skill",
     {"_effect_name1", "_effect_name2", "_effect_name3", "_effect_name4", "_effect_name5"},
     "table_string"},
    {"table_master_skill", {"_key"}, "table_card_deck"},
    {"table_master_skill", {"_skill_name_key", "_skill_dec_key", "_skill_attribute"}, "table_string"},
    {"table_mission", {"_dec_key1", "_dec_key2", "_dec_key3", "_dec_key4", "_dec_key5"}, "table_card_deck"},
    {"table_mission", {"_name_key"}, "table_string"},
    {"table_shop", {"_name_key", "_dec_key1", "_dec_key2"}, "table_string"},
    {"table_unit", {"_name_key", "_dec_key"}, "table_string"},
    {"table_unit_level", {"_key"}, "table_card_deck"},
    {"table_unit_skill", {"_skill_name_key", "_skill_dec_key"}, "table_string"},
};

void CheckCell(const Sheets& sheets, const Sheet& sheet, const Record& row, const char* column,
               const char* target) {
    const int key = sheet.Integer(row, column);
    // An empty cell parses as 0 too, so both pass before the target is looked up.
    if (key == 0 || sheets.at(target).HasKey(key)) return;
    throw SourceError(sheet.CellOf(row, column).place,
                      fmt::format("{}: {} has no row {}", column, target, key));
}

// Which tables share a card's key depends on the card's type.
void CheckCards(const Sheets& sheets) {
    const Sheet& cards = sheets.at("table_card_deck");
    for (const Record& card : cards.Rows()) {
        const int type = cards.Integer(card, "_type");
        // The card's own key is the link here, so the row in the other table must have the same
        // number.
        CheckCell(sheets, cards, card, "_key", type == kSkillCard ? "table_master_skill" : "table_unit");
        // A card with _key 7 and _type 2 needs a row 7 in both table_master_skill and table_shop.
        // With _type 0, or an empty one, row 7 of table_unit is enough.
        if (type != kMinionCard) CheckCell(sheets, cards, card, "_key", "table_shop");
    }
}

}  // namespace

void CheckReferences(const Sheets& sheets) {
    for (const auto& [table, columns, target] : kReferences) {
        const Sheet& sheet = sheets.at(table);
        for (const Record& row : sheet.Rows()) {
            for (const char* column : columns) CheckCell(sheets, sheet, row, column, target);
        }
    }
    CheckCards(sheets);
}

}  // namespace wl::packer
