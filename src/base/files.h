#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wl {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file so that a kill or a power cut leaves the old contents or the new, never a mix.
/// Creates missing folders. False when the file could not be written.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// The folder of the built content: sprites, sounds, tables and the site.
std::filesystem::path AssetFolder();

/// The game's folders below the user's XDG data and config folders.
std::filesystem::path UserDataFolder();
std::filesystem::path UserConfigFolder();

/// A new empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace wl
