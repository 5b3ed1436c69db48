#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

/// Bounds on what a bundle from the network may unpack to.
struct BundleLimits {
    std::size_t files = 4096;
    std::size_t bytes = std::size_t{64} << 20;  ///< Of all its files together.
};

/// The files of an asset bundle, which is a ZIP archive. Their names are whatever the archive says:
/// check one before using it as a path.
struct Bundle {
    /// Nothing when the bytes are not a sound archive, or it exceeds the limits.
    static std::optional<Bundle> FromBytes(std::string_view bytes, const BundleLimits& limits = {});

    /// The same files always give the same bytes. Throws `std::runtime_error` when packing fails.
    std::string ToBytes() const;

    /// The contents of the file that has this name once its folder and extension are dropped, or null.
    const std::string* FindAsset(std::string_view name) const;

    std::map<std::string, std::string> files;  ///< Contents by file name.
};

/// BLAKE2b-128 of the bytes, as 32 lower-case hexadecimal digits.
std::string BundleHash(std::string_view bytes);

struct ManifestEntry {
    std::string name;
    std::string hash;

    bool operator==(const ManifestEntry&) const = default;
};

/// The bundles that a content site offers. It travels as a bundle holding "manifest.json".
using Manifest = std::vector<ManifestEntry>;

/// Nothing when the bytes are not such a bundle or an entry lacks its name or its hash.
std::optional<Manifest> ManifestFromBytes(std::string_view bytes);
std::string ManifestToBytes(const Manifest& manifest);

}  // namespace wl
