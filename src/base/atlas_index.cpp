/*
 * Converts an atlas index between its text form and its lists of pages and sprites. FromText
 * checks each sprite against the pages read so far, so a page's line must come before those of its
 * sprites, which is the order ToText writes.
 */
#include "base/atlas_index.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

namespace wl {
namespace {

bool IsLoadable(const AtlasPage& page) {
    return std::min(page.width, page.height) >= 1 &&
           std::max(page.width, page.height) <= AtlasIndex::kLargestPage;
}

/// Written without a sum, which could overflow.
bool LiesWithin(const AtlasEntry& entry, const AtlasPage& page) {
    const auto [left, top, right, bottom] = entry.border;
    // The minimum is tested first: once x and y are known not to be negative, the subtractions
    // cannot overflow. On a page 100 wide, a sprite at x 90 may be 10 wide but not 11. An
    // unloadable page is 0 by 0, so no sprite fits on it.
    return std::min({entry.x, entry.y, left, top, right, bottom}) >= 0 && entry.width >= 1 &&
           entry.height >= 1 && entry.width <= page.width - entry.x &&
           entry.height <= page.height - entry.y && left <= entry.width - right &&
           top <= entry.height - bottom;
}

bool ReadEntry(std::istream& line, AtlasEntry& entry) {
    line >> entry.page >> entry.x >> entry.y >> entry.width >> entry.height;
    for (int& side : entry.border) line >> side;
    // The name is the rest of the line and may hold spaces. A number that did not parse leaves the
    // stream failed, so getline fails as well, as it does when the name is missing.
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
        // A page that cannot be loaded keeps its place in the count of page files, but holds no sprite.
        if (AtlasPage page; kind == "page") {
            const bool read = static_cast<bool>(line >> page.width >> page.height);
            index.pages.push_back(read && IsLoadable(page) ? page : AtlasPage{});
        }
        if (AtlasEntry entry; kind == "sprite" && ReadEntry(line, entry)) {
            const bool onPage = entry.page >= 0 && entry.page < std::ssize(index.pages);
            if (onPage && LiesWithin(entry, index.pages[entry.page])) index.entries.push_back(entry);
        }
    }
    return index;
}

std::string AtlasIndex::ToText() const {
    std::string text;
    for (const AtlasPage& page : pages) text += fmt::format("page {} {}\n", page.width, page.height);
    for (const AtlasEntry& entry : entries) {
        const auto [left, top, right, bottom] = entry.border;
        // The name goes last because ReadEntry takes everything after the numbers for it.
        text += fmt::format("sprite {} {} {} {} {} {} {} {} {} {}\n", entry.page, entry.x, entry.y,
                            entry.width, entry.height, left, top, right, bottom, entry.name);
    }
    return text;
}

}  // namespace wl
