/*
 * Packs files into ZIP bytes, unpacks them under limits, and hashes bundles. Both directions use
 * libzip sources in memory that borrow their input instead of copying it, so the input must
 * outlive the archive. Where libzip takes over a reference to a source, one is added so that the
 * unique_ptr can still release its own. Unsound input gives nothing, while a failure to pack
 * throws. A manifest is JSON inside such a bundle and takes the same two paths.
 */
#include "base/bundle.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <sodium.h>
#include <zip.h>

namespace wl {
namespace {

constexpr const char* kManifestFile = "manifest.json";
constexpr std::size_t kHashBytes = 16;
// An archive without files is only its closing record, which libzip reads but does not write.
constexpr std::string_view kEndRecordMark = "PK\5\6";
constexpr std::size_t kEndRecordBytes = 22;
// 1 January 1980 in the archive's own date format, which no time zone affects.
constexpr zip_uint16_t kFixedDate = (1 << 5) | 1;

// Makes a libzip release function the deleter of a unique_ptr. For an archive that is zip_discard,
// so one dropped before zip_close writes nothing.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
using Source = std::unique_ptr<zip_source_t, Releaser<zip_source_free>>;
using Archive = std::unique_ptr<zip_t, Releaser<zip_discard>>;
using File = std::unique_ptr<zip_file_t, Releaser<zip_fclose>>;

Source SourceOf(std::string_view bytes) {
    // The 0 tells libzip not to free the buffer, which stays the caller's.
    return Source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr));
    // Only a successful open takes a reference; adding one after a failure would leak the source.
    if (archive) zip_source_keep(source.get());  // The archive takes one reference with it.
    return archive;
}

// Reads to the real end, whatever size the archive claims: that is also where the checksum is tested.
std::optional<std::string> Unpack(zip_t* archive, zip_uint64_t index, std::size_t limit) {
    const File file(zip_fopen_index(archive, index, 0));
    if (!file) return std::nullopt;
    std::string contents;
    std::array<char, 16384> chunk;
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        // A negative count is a read error or a wrong checksum. The limit is tested before
        // appending: with 20000 bytes allowed, a second full chunk would make 32768 and is
        // refused.
        if (count < 0 || contents.size() + count > limit) return std::nullopt;
        contents.append(chunk.data(), count);
    }
    return contents;
}

void Require(bool done) {
    if (!done) throw std::runtime_error("cannot pack a bundle");
}

// The contents are read only when the archive is closed, so they must live until then.
void Pack(zip_t* archive, const std::string& name, std::string_view contents) {
    const Source source = SourceOf(contents);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    // This must come before the keep below, since a failed add leaves the reference with this
    // function.
    Require(index >= 0);
    zip_source_keep(source.get());
    // A fixed date keeps the time of packing out of the bytes, so equal files give equal archives.
    Require(zip_file_set_dostime(archive, index, 0, kFixedDate, 0) == 0);
}

std::string ContentsOf(const Source& source) {
    zip_stat_t stat;
    Require(zip_source_stat(source.get(), &stat) == 0 && zip_source_open(source.get()) == 0);
    std::string bytes(stat.size, '\0');
    Require(zip_source_read(source.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

std::optional<Bundle> Bundle::FromBytes(std::string_view bytes, const BundleLimits& limits) {
    if (bytes.size() < kEndRecordBytes) return std::nullopt;
    // The temporary source handle goes at the end of this statement; the archive lives on by its
    // own reference.
    const Archive archive = Open(SourceOf(bytes), ZIP_RDONLY);
    if (!archive) return std::nullopt;
    const zip_uint64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > limits.files) return std::nullopt;

    Bundle bundle;
    // What the files so far leave of the byte limit: after one of 40 MiB, the default 64 MiB leave
    // 24 MiB.
    std::size_t room = limits.bytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        std::optional<std::string> contents = Unpack(archive.get(), index, room);
        if (!name || !contents) return std::nullopt;
        room -= contents->size();
        // Folder entries count towards the limits but are not kept. Of two entries with the same
        // name, emplace keeps the first.
        const bool folder = std::string_view(name).ends_with('/');
        if (!folder) bundle.files.emplace(name, std::move(*contents));
    }
    return bundle;
}

std::string Bundle::ToBytes() const {
    // The mark's 4 bytes and 18 zeros make up the 22 that FromBytes demands at least.
    if (files.empty())
        return std::string(kEndRecordMark).append(kEndRecordBytes - kEndRecordMark.size(), '\0');
    const Source target = SourceOf({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    Require(archive != nullptr);
    for (const auto& [name, contents] : files) Pack(archive.get(), name, contents);
    // If closing fails, the archive still exists, and the throw lets its deleter discard it.
    Require(zip_close(archive.get()) == 0);
    std::ignore = archive.release();  // Closing has freed it.
    return ContentsOf(target);
}

const std::string* Bundle::FindAsset(std::string_view name) const {
    for (const auto& [path, contents] : files) {
        // Without a folder rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
        // Only the last extension is dropped: "ui/a.b.png" matches "a.b".
        const std::string_view fileName = std::string_view(path).substr(path.rfind('/') + 1);
        if (fileName.substr(0, fileName.rfind('.')) == name) return &contents;
    }
    return nullptr;
}

std::string BundleHash(std::string_view bytes) {
    // A result of 1 means that the library was already started, so only a negative one is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
    std::array<unsigned char, kHashBytes> hash;
    crypto_generichash_blake2b(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                               bytes.size(), nullptr, 0);
    // One place more than the 32 digits, for the terminating zero.
    std::array<char, 2 * kHashBytes + 1> hex;
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

std::optional<Manifest> ManifestFromBytes(std::string_view bytes) {
    const std::optional<Bundle> bundle = Bundle::FromBytes(bytes);
    if (!bundle || !bundle->files.contains(kManifestFile)) return std::nullopt;
    try {
        const auto list = nlohmann::json::parse(bundle->files.at(kManifestFile));
        if (!list.is_array()) return std::nullopt;
        Manifest manifest;
        // A missing key or a value that is not a text throws, and the handler below turns that
        // into nothing.
        for (const auto& entry : list) manifest.push_back({entry.at("name"), entry.at("hash")});
        return manifest;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string ManifestToBytes(const Manifest& manifest) {
    auto list = nlohmann::json::array();
    for (const auto& [name, hash] : manifest) list.push_back({{"name", name}, {"hash", hash}});
    Bundle bundle;
    bundle.files[kManifestFile] = list.dump();
    return bundle.ToBytes();
}

}  // namespace wl
