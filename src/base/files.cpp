#include "base/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace wl {
namespace fs = std::filesystem;
namespace {

fs::path XdgFolder(const char* variable, const char* belowHome) {
    if (const char* set = std::getenv(variable); set && *set) return fs::path(set) / "wildlanes";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "wildlanes";
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path, ignored)) return std::nullopt;
    // Read at the size that the file gives, so that a large one takes a single block instead of the many,
    // up to twice its size, of a string that doubles as it fills. What lies past it, as in a file that says
    // nothing of its size, is read on to the end.
    const std::uintmax_t size = fs::file_size(path, ignored);
    std::string bytes(ignored ? 0 : static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (file.peek() != std::char_traits<char>::eof()) {
        std::ostringstream rest;
        rest << file.rdbuf();
        bytes += std::move(rest).str();
    }
    return bytes;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    const fs::path draft = path.string() + ".tmp";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    if (std::fclose(file) == 0 && written) {
        fs::rename(draft, path, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path AssetFolder() { return ProgramFolder().parent_path() / "share" / "wildlanes"; }

fs::path UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

fs::path UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "wildlanes-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace wl
