/*
 * Turns a folder of CSV sources into encoded tables and writes them out twice, as loose files and
 * as a bundle for each platform. ReadSheets starts from the catalogue, so a table without a source
 * file still gets a sheet with no rows. PackTables encodes and checks those sheets, and
 * PublishTables takes only its finished result.
 */
#include "table_packer/packer.h"

#include <set>

#include "base/files.h"
#include "base/version.h"
#include "table_packer/references.h"
#include "table_packer/translations.h"

namespace wl::packer {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTableBundle = "textassets.vbnd";
constexpr const char* kPlatforms[] = {"Android", "iOS"};

// Sorted, so that the rows come in the same order on every machine.
std::set<fs::path> SourceFiles(const fs::path& folder) {
    std::set<fs::path> files;
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        if (path.extension() == ".csv") files.insert(path);
    }
    return files;
}

Sheets ReadSheets(const fs::path& folder) {
    Sheets sheets;
    for (const auto& table : TORVA::TBL::AllTables()) sheets.emplace(table._fileName, table.columns);

    for (const fs::path& file : SourceFiles(folder)) {
        // The first path component below the folder names the table, less its extension:
        // table_unit.csv and table_unit/a.csv both give table_unit.
        const std::string table = file.lexically_relative(folder).begin()->stem();
        if (!sheets.contains(table)) throw SourceError({file}, "there is no table named " + table);
        const std::optional<std::string> text = ReadFile(file);
        if (!text) throw SourceError({file}, "the file cannot be read");
        sheets.at(table).AddFile(file, *text);
    }
    return sheets;
}

void Write(const fs::path& path, std::string_view bytes) {
    if (!WriteFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

Bundle PackTables(const fs::path& sourceFolder) {
    const Sheets sheets = ReadSheets(sourceFolder);
    Bundle tables;
    // Encoding parses every cell, so a malformed number is reported before a left-out column or a
    // missing key.
    for (const auto& [name, sheet] : sheets) tables.files[name + ".tbl"] = sheet.Encode();
    for (const auto& [name, sheet] : sheets) sheet.CheckColumns();
    CheckReferences(sheets);
    CheckTranslations(sheets.at("table_string"));
    return tables;
}

void PublishTables(const Bundle& tables, const fs::path& assetFolder) {
    for (const auto& [name, bytes] : tables.files) Write(assetFolder / "tables" / name, bytes);

    const std::string bundle = tables.ToBytes();
    const std::string manifest = ManifestToBytes({{kTableBundle, BundleHash(bundle)}});
    for (const char* platform : kPlatforms) {
        const fs::path folder = assetFolder / "site" / "QEL" / kAppVersion / platform;
        // The bundle goes before the manifest that holds its hash. If writing it throws, this
        // platform's manifest is not replaced.
        Write(folder / kTableBundle, bundle);
        Write(folder / platform, manifest);
    }
}

}  // namespace wl::packer
