#include "base/atlas_index.h"

#include <sstream>

#include <fmt/core.h>

namespace wl {
namespace {

bool ReadEntry(std::istream& line, AtlasEntry& entry) {
    line >> entry.page >> entry.x >> entry.y >> entry.width >> entry.height;
    for (int& side : entry.border) line >> side;
    return static_cast<bool>(std::getline(line >> std::ws, entry.name));
}

}  // namespace

std::string AtlasIndex::PageFile(const std::string& indexFile, int page) {
    return fmt::format("{}.{}.rgba", indexFile, page);
}

AtlasIndex AtlasIndex::FromText(const std::string& text) {
    AtlasIndex index;
    std::istringstream lines(text);
    for (std::string lineText; std::getline(lines, lineText);) {
        std::istringstream line(lineText);
        std::string kind;
        line >> kind;
        if (AtlasPage page; kind == "page" && line >> page.width >> page.height) index.pages.push_back(page);
        if (AtlasEntry entry; kind == "sprite" && ReadEntry(line, entry)) {
            if (entry.page >= 0 && entry.page < std::ssize(index.pages)) index.entries.push_back(entry);
        }
    }
    return index;
}

std::string AtlasIndex::ToText() const {
    std::string text;
    for (const AtlasPage& page : pages) text += fmt::format("page {} {}\n", page.width, page.height);
    for (const AtlasEntry& entry : entries) {
        const auto [left, top, right, bottom] = entry.border;
        text += fmt::format("sprite {} {} {} {} {} {} {} {} {} {}\n", entry.page, entry.x, entry.y,
                            entry.width, entry.height, left, top, right, bottom, entry.name);
    }
    return text;
}

}  // namespace wl
