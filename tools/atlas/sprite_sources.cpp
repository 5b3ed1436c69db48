/*
 * Turns a tree of SVG files into self-contained sprites by searching the text for tags, without an
 * XML parser. A file without symbols gives one sprite, the whole drawing; otherwise each variant
 * of each symbol gives one, plus a dimmed copy where the symbol asks for it. The content of the
 * top folder's shared file is put into every sprite. Helpers throw a bare reason, and the
 * outermost function puts the file's name before it.
 */
#include "sprite_sources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace wl {
namespace {

constexpr std::string_view kSharedFile = "shared.svg";
constexpr auto kNowhere = std::string::npos;

/// An element that holds no other of its own kind, and where it stands in its document.
struct Element {
    std::string tag;
    std::string content;
    std::size_t begin = 0;
    std::size_t end = 0;

    // Gives an empty string for a missing attribute. The leading space in the search keeps "id"
    // from matching inside "data-id". Values must stand in double quotes.
    std::string Attribute(std::string_view name) const {
        const std::string opening = fmt::format(" {}=\"", name);
        const std::size_t found = tag.find(opening);
        if (found == kNowhere) return {};
        const std::size_t value = found + opening.size();
        return tag.substr(value, tag.find('"', value) - value);
    }
};

// Runs from the first tag that starts with the name to the first closing tag after it, which is
// why elements of one kind must not nest. The offsets count from the start of `text`, and `end` is
// one past the closing tag.
Element FirstElement(const std::string& text, std::string_view name) {
    const std::string closing = fmt::format("</{}>", name);
    const std::size_t begin = text.find(fmt::format("<{}", name));
    const std::size_t close = text.find(closing, begin);
    // Without an opening tag `begin` is npos, and a search from there finds no closing tag either,
    // so one test covers both cases.
    if (close == kNowhere) throw std::runtime_error(fmt::format("no complete <{}> element", name));
    const std::size_t content = text.find('>', begin) + 1;
    std::string tag = text.substr(begin, content - begin);
    // Attribute() wants a space before the name and would miss one that starts a line without
    // indentation. One character replaces one, so the tag keeps its length.
    std::replace(tag.begin(), tag.end(), '\n', ' ');
    return {tag, text.substr(content, close - content), begin, close + closing.size()};
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// A missing attribute gives four zeros, that is, no border. "4 6 4 8" gives left 4, top 6, right 4
// and bottom 8.
std::array<int, 4> BorderOf(const Element& element) {
    const auto words = Words(element.Attribute("data-slice"));
    if (words.empty()) return {};
    if (words.size() != 4) throw std::runtime_error("data-slice takes four numbers");
    return {std::stoi(words[0]), std::stoi(words[1]), std::stoi(words[2]), std::stoi(words[3])};
}

/// Puts the first value in the place of "$1", the second in that of "$2", and so on.
std::string Fill(std::string text, const std::vector<std::string>& values) {
    for (std::size_t at = text.find('$'); at != kNowhere; at = text.find('$', at)) {
        // A character below '1', or the end of the text, wraps round to a huge index, so the one
        // comparison below rejects it as well.
        const auto index = static_cast<std::size_t>(text[at + 1] - '1');
        if (index >= values.size()) throw std::runtime_error("no value for " + text.substr(at, 2));
        text.replace(at, 2, values[index]);
        // Steps over the inserted value, so that a "$" inside it is not filled in again.
        at += values[index].size();
    }
    return text;
}

// With data-variants="red 1;blue 2" the symbol comes back twice, first with "$1" as red and "$2"
// as 1, then with blue and 2. The tag is filled in too, so an id that contains "$1" gives each
// variant its own name. A symbol without variants comes back untouched, with any "$" left as it
// is.
std::vector<Element> VariantsOf(const Element& symbol) {
    std::vector<Element> variants;
    std::istringstream rows(symbol.Attribute("data-variants"));
    for (std::string row; std::getline(rows, row, ';');) {
        variants.push_back({Fill(symbol.tag, Words(row)), Fill(symbol.content, Words(row))});
    }
    if (variants.empty()) variants.push_back(symbol);
    return variants;
}

void AddSymbol(const Element& symbol, const std::string& definitions, std::vector<SpriteSource>& sprites) {
    const std::string name = symbol.Attribute("id");
    const std::string viewBox = symbol.Attribute("viewBox");
    const auto box = Words(viewBox);
    if (name.empty() || box.size() != 4) throw std::runtime_error("a symbol needs an id and a viewBox");

    // Width and height are the last two numbers of the viewBox: "0 0 64 32" makes a sprite 64 wide
    // and 32 high. The outer group carries the dimming and the inner one the symbol's own class,
    // so neither replaces the other.
    const auto add = [&](const std::string& suffix, std::string_view styleClass) {
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}">{})"
            R"(<g class="{}"><g class="{}">{}</g></g></svg>)",
            box[2], box[3], viewBox, definitions, styleClass, symbol.Attribute("class"), symbol.content);
        sprites.push_back({name + suffix, svg, BorderOf(symbol)});
    };
    add("", "");
    // The attribute's value is the suffix of the second name: id "bow" with data-dimmed="_off"
    // gives "bow" and "bow_off".
    if (const std::string suffix = symbol.Attribute("data-dimmed"); !suffix.empty()) add(suffix, "dimmed");
}

void AddFile(const std::filesystem::path& file, const std::string& shared,
             std::vector<SpriteSource>& sprites) {
    std::string text = ReadText(file);
    Element root = FirstElement(text, "svg");

    std::vector<Element> symbols;
    // Cutting out each symbol leaves in root.content what the symbols of this file have in common,
    // such as styles and gradients, which then goes into each of their sprites. The offsets hold
    // only for the content as it was searched, so the cut must come before the next search.
    while (root.content.find("<symbol") != kNowhere) {
        symbols.push_back(FirstElement(root.content, "symbol"));
        root.content.erase(symbols.back().begin, symbols.back().end - symbols.back().begin);
    }
    if (symbols.empty()) {
        // Lands right behind the root's opening tag, ahead of the drawing's own content.
        text.insert(root.begin + root.tag.size(), shared);
        sprites.push_back({file.stem(), text, BorderOf(root)});
    }
    for (const Element& symbol : symbols) {
        for (const Element& variant : VariantsOf(symbol)) AddSymbol(variant, shared + root.content, sprites);
    }
}

}  // namespace

std::vector<SpriteSource> ReadSpriteSources(const std::filesystem::path& folder) {
    // The set sorts the paths, which gives the sprites the same order whatever the directory walk
    // yields.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    const auto sharedFile = folder / kSharedFile;
    // erase() tells whether the file was there and also takes it off the list, so it does not
    // become a sprite itself. Only the one directly in the folder counts; a file of that name
    // further down is read like any other.
    const std::string shared =
        files.erase(sharedFile) ? FirstElement(ReadText(sharedFile), "svg").content : "";

    std::vector<SpriteSource> sprites;
    for (const auto& file : files) {
        try {
            AddFile(file, shared, sprites);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    // Names can clash between files as well as between variants and dimmed copies, so they are
    // compared once all are known.
    std::set<std::string> names;
    for (const SpriteSource& sprite : sprites) {
        if (!names.insert(sprite.name).second)
            throw std::runtime_error("two sprites are named " + sprite.name);
    }
    return sprites;
}

}  // namespace wl
