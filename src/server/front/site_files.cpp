/*
 * Turns the target of a request into a file of the site and names its media type. `DecodedPath`
 * must run first, and once, since `Find` judges ".." on decoded text. `Find` checks twice: the
 * text before it touches the disk, then the resolved file against the folders, which the
 * constructor stored in resolved form.
 */
#include "server/front/site_files.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace wl::server {
namespace {

// Gives -1 for any other character, so callers test for `>= 0`: 0 is a valid digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Different lengths never match, as `std::equal` gets both ends. The casts matter: `std::tolower`
// is undefined for most negative values, which a plain char may hold.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<std::string> DecodedPath(std::string_view target) {
    // Cut before decoding, so that an encoded "%3F" stays part of the path.
    target = target.substr(0, target.find('?'));
    std::string path;
    path.reserve(target.size());
    for (size_t i = 0; i < target.size(); ++i) {
        // Both digits must be there: "%2F" gives 2 * 16 + 15 = 47, a slash, while "%2" at the end,
        // or "%zz", is copied as it stands.
        const int high = target[i] == '%' && i + 2 < target.size() ? HexDigit(target[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(target[i + 2]) : -1;
        if (low >= 0) {
            path += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            path += target[i];
        }
    }
    if (path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}

// Counts the depth part by part and fails as soon as it drops below zero: "/a/../../b" goes 1, 0,
// -1.
bool StaysInside(std::string_view path) {
    int depth = 0;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        // With no slash left, `slash + 1` would wrap to 0 and the loop would never end.
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return true;
}

// The file types that the site holds, and a few that it may come to hold.
std::string_view ContentTypeOf(const std::filesystem::path& file) {
    static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".htm", "text/html; charset=utf-8"},
        {".css", "text/css"},
        {".js", "text/javascript"},
        {".json", "application/json"},
        {".txt", "text/plain"},
        {".xml", "application/xml"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".png", "image/png"},
        {".gif", "image/gif"},
        {".webp", "image/webp"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".woff2", "font/woff2"},
        {".ttf", "font/ttf"},
        {".mp3", "audio/mpeg"},
        {".mp4", "video/mp4"},
        {".pdf", "application/pdf"},
        {".zip", "application/zip"},
    };
    const std::string extension = file.extension().string();
    for (const auto& [known, type] : kTypes) {
        if (SameLetters(extension, known)) return type;
    }
    return "application/octet-stream";
}

SiteFiles::SiteFiles(const std::vector<std::filesystem::path>& folders,
                     const std::function<void(std::string_view)>& log) {
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        const std::filesystem::path found = std::filesystem::canonical(folder, error);
        if (error || !std::filesystem::is_directory(found)) {
            log("no site folder at " + folder.string());
        } else {
            m_folders.push_back(found);
        }
    }
}

std::optional<std::filesystem::path> SiteFiles::Find(std::string path) const {
    if (!path.starts_with('/') || !StaysInside(path)) return std::nullopt;
    // This also gives a path of slashes alone a name, so the search below finds a character and
    // `substr` does not throw.
    if (path.ends_with('/')) path += "index.html";
    // Without any of its leading slashes: a path that still began with one would replace the folder's.
    const std::string relative = path.substr(path.find_first_not_of('/'));
    for (const std::filesystem::path& folder : m_folders) {
        std::error_code error;
        const std::filesystem::path file = std::filesystem::canonical(folder / relative, error);
        if (error || !std::filesystem::is_regular_file(file, error)) continue;
        // A link inside the site does not lead out of it.
        const auto [inFolder, inFile] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
        // Compared by whole components: "/srv/site" does not hold "/srv/site2/a.css". A file
        // outside sends the search on to the next folder.
        if (inFolder == folder.end()) return file;
    }
    return std::nullopt;
}

}  // namespace wl::server
