/*
 * Turns a nickname into the key by which names are compared, or into nothing if the name is not
 * acceptable; the length is checked before case folding, which can make a name longer.
 */
#include "server/api/nicknames.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace wl::server {
namespace {

constexpr int kMaxCharacters = 12;
constexpr UChar32 kReplacesBadUtf8 = 0xFFFD;

bool IsAcceptable(const icu::UnicodeString& name) {
    if (name.isEmpty() || name.countChar32() > kMaxCharacters) return false;
    // Steps by whole code points, as a character outside the basic plane fills two UTF-16 units.
    for (int32_t i = 0; i < name.length(); i = name.moveIndex32(i, 1)) {
        if (u_iscntrl(name.char32At(i)) || name.char32At(i) == kReplacesBadUtf8) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> NameKey(std::string_view nickname) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::nullopt;
    // Counted as composed, since a keyboard may send a syllable or an accented letter in pieces.
    icu::UnicodeString name = composer->normalize(icu::UnicodeString::fromUTF8(nickname), status);
    if (U_FAILURE(status) || !IsAcceptable(name)) return std::nullopt;

    std::string key;
    // Folding can leave text that is no longer composed, so it is normalized a second time.
    composer->normalize(name.foldCase(), status).toUTF8String(key);
    return key;
}

}  // namespace wl::server
