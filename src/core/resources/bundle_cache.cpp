/*
 * Stores downloaded bundles in a folder beside an index that maps each name to its hash. The index
 * is read once on construction and answers whether a download is needed. Opening a bundle hashes
 * the actual file again, so a matching index entry alone is not enough.
 */
#include "core/resources/bundle_cache.h"

#include <sstream>

#include "base/files.h"
#include "engine/world/application.h"
#include "engine/world/log.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIndexName = "local.bundle";

bool IsPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero character in the searched set; a plain C string would end
    // just before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

void Write(const fs::path& file, std::string_view bytes) {
    if (!WriteFileAtomically(file, bytes)) Log::Error("Cannot write {}", file.string());
}

}  // namespace

BundleCache::BundleCache()
    : m_folder(fmt::format("{0}/AssetBundles/{1}/", Application::DataFolder(), kPlatform)) {
    std::error_code ignored;
    fs::create_directories(m_folder, ignored);

    // A missing index reads as an empty one, so no bundle counts as current.
    std::istringstream index(ReadFile(PathOf(kIndexName)).value_or(""));
    for (std::string entry; std::getline(index, entry, '|');) {
        const auto caret = entry.find('^');
        if (caret == entry.npos) continue;
        const auto [stored, bFirstTime] = m_hashes.emplace(entry.substr(0, caret), entry.substr(caret + 1));
        // A name that is listed twice is ambiguous; its hash is emptied so that the bundle is
        // downloaded again.
        if (!bFirstTime) stored->second.clear();
    }
}

bool BundleCache::IsValidName(std::string_view name) {
    return IsPlainFileName(name) && name != kIndexName && name.find_first_of("^|") == name.npos;
}

bool BundleCache::IsValidHash(std::string_view hash) {
    // The expected length is measured on a hash that `BundleHash` makes itself. Upper-case digits
    // are refused.
    return hash.size() == BundleHash("").size() && hash.find_first_not_of("0123456789abcdef") == hash.npos;
}

bool BundleCache::IsCurrent(const ManifestEntry& entry) const {
    const auto stored = m_hashes.find(entry.name);
    return stored != m_hashes.end() && stored->second == entry.hash;
}

std::optional<Bundle> BundleCache::Open(const ManifestEntry& entry) const {
    const auto bytes = ReadFile(PathOf(entry.name));
    if (!bytes || BundleHash(*bytes) != entry.hash) return std::nullopt;
    return Bundle::FromBytes(*bytes);
}

void BundleCache::WriteIndex(const Manifest& manifest) const {
    std::string index;
    for (const ManifestEntry& entry : manifest) {
        // Two bundles give "a^h1|b^h2", the form that the constructor splits.
        index += fmt::format("{}{}^{}", index.empty() ? "" : "|", entry.name, entry.hash);
    }
    Write(PathOf(kIndexName), index);
}

void BundleCache::DeleteIndex() const {
    std::error_code ignored;
    fs::remove(PathOf(kIndexName), ignored);
}

bool BundleCache::IsImageTarget(std::string_view name) {
    return name == "imgtargetxmls.vbnd" || name.find("imgtargetdat_") != name.npos;
}

void BundleCache::UnpackImageTargets(const Bundle& bundle) {
    for (const auto& [asset, bytes] : bundle.files) {
        // Without a separator the search yields `npos`, and adding 1 wraps to 0, so the whole name
        // is kept.
        const std::string name = asset.substr(asset.find_last_of("/\\") + 1);
        if (!IsPlainFileName(name)) continue;
        fs::path file = fs::path(Application::DataFolder()) / "QCAR" / name;
        // "x.bytes" is written as "x.dat"; other extensions stay.
        if (file.extension() == ".bytes") file.replace_extension(".dat");
        Write(file, bytes);
    }
}

}  // namespace wl
