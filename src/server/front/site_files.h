#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wl::server {

/// The target without its query, percent-decoded; a '+' stays what it is. None when it holds a NUL, which
/// would end the name of a file early.
std::optional<std::string> DecodedPath(std::string_view target);

/// Whether a decoded path stays inside the folder it is looked up in: a ".." may not climb above it.
bool StaysInside(std::string_view path);

/// The type of a file of the site, by its extension.
std::string_view ContentTypeOf(const std::filesystem::path& file);

/// The content site: files looked up in folders, from the first that has them.
class SiteFiles {
public:
    /// A folder that is missing is left out, and said in the log.
    SiteFiles(const std::vector<std::filesystem::path>& folders,
              const std::function<void(std::string_view)>& log);

    /// The file that a decoded path names: inside one of the folders, also through links, and a folder's
    /// path ends in its index page. Leading slashes are ignored, however many.
    std::optional<std::filesystem::path> Find(std::string path) const;

private:
    std::vector<std::filesystem::path> m_folders;
};

}  // namespace wl::server
