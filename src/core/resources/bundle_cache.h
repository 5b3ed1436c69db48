#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/bundle.h"

namespace wl {

/// The profile's copies of the content server's bundles, and the index of their hashes.
class BundleCache {
public:
    static constexpr const char* kPlatform = "Android";

    /// Creates the folder when it is missing, and reads the index.
    BundleCache();

    /// Whether a name from the server is safe as a file in the folder and as an entry of the index.
    static bool IsValidName(std::string_view name);
    /// Whether a hash from the server is one that `BundleHash` could have printed.
    static bool IsValidHash(std::string_view hash);

    std::string PathOf(const std::string& name) const { return m_folder + name; }
    /// Whether the index says that this version was downloaded.
    bool IsCurrent(const ManifestEntry& entry) const;
    /// Nothing when the file is missing, damaged or not the one that the manifest means.
    std::optional<Bundle> Open(const ManifestEntry& entry) const;

    void WriteIndex(const Manifest& manifest) const;
    /// Makes the next run download everything.
    void DeleteIndex() const;

    /// Image targets are unpacked into files, for a component outside the game.
    static bool IsImageTarget(std::string_view name);
    static void UnpackImageTargets(const Bundle& bundle);

private:
    std::string m_folder;
    std::map<std::string, std::string> m_hashes;
};

}  // namespace wl
