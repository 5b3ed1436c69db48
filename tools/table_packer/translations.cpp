/*
 * Compares the placeholders in each text column of a row with those of _eng, and throws at the
 * first cell that is empty or differs.
 */
#include "table_packer/translations.h"

#include <set>

namespace wl::packer {
namespace {

/// One that is never closed takes in the rest of the text.
std::set<std::string> Placeholders(const std::string& text) {
    // A set, so order and repeats do not count: "{1} {0} {1}" matches "{0} {1}".
    std::set<std::string> found;
    // The search goes on right after the opening brace, so "{a{0}}" yields both "{a{0}" and "{0}".
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        found.insert(close == std::string::npos ? text.substr(open) : text.substr(open, close + 1 - open));
    }
    return found;
}

}  // namespace

void CheckTranslations(const Sheet& strings) {
    for (const Record& row : strings.Rows()) {
        const std::set<std::string> english = Placeholders(strings.CellOf(row, "_eng").text);
        // _eng is not skipped: it matches itself, but must not be empty either.
        for (const auto& column : strings.Columns()) {
            if (column.type != TORVA::TBL::ColumnType::Text) continue;
            const Cell& cell = strings.CellOf(row, column.name);
            if (cell.text.empty()) throw SourceError(cell.place, column.name + ": the text is missing");
            if (Placeholders(cell.text) != english) {
                throw SourceError(cell.place, column.name + ": the placeholders differ from those of _eng");
            }
        }
    }
}

}  // namespace wl::packer
