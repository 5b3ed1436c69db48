/*
 * Command-line front end that turns a folder of SVG files into a packed atlas. The first argument
 * picks the reader: that for sprites, which sets no common width, or that for flags, whose
 * drawings are all scaled to one width. Both lists go to the same writer. The exit code is 2 for
 * wrong usage and 1 for a failure that threw.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "atlas/atlas_writer.h"
#include "base/files.h"

namespace {

constexpr int kFlagWidth = 96;

/// The folder's "xx.svg" files as sprites named "XX".
std::vector<wl::SpriteSource> ReadFlags(const std::filesystem::path& folder) {
    std::vector<wl::SpriteSource> flags;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        std::string code = file.stem().string();
        if (code.size() != 2 || file.extension() != ".svg") continue;
        for (char& letter : code) letter = static_cast<char>(std::toupper(letter));
        flags.push_back({code, wl::ReadFile(file).value_or("")});
    }
    // A directory is walked in no set order, so sorting keeps the result independent of the file
    // system.
    std::sort(flags.begin(), flags.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return flags;
}

}  // namespace

int main(int argc, char** argv) {
    // Any other argument count leaves this empty, so argv[2] and argv[3] are read only when they
    // exist.
    const std::string_view kind = argc == 4 ? argv[1] : "";
    try {
        if (kind == "sprites") {
            wl::WriteAtlas(wl::ReadSpriteSources(argv[2]), argv[3]);
        } else if (kind == "flags") {
            wl::WriteAtlas(ReadFlags(argv[2]), argv[3], kFlagWidth);
        } else {
            fmt::print(stderr, "usage: wildlanes-pack-sprites sprites|flags SVG_FOLDER INDEX_FILE\n");
            return 2;
        }
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return 1;
    }
}
