/*
 * Converts between UTF-8 bytes and code points with GLib, one character at a time.
 */
#include "engine/ui/utf8.h"

#include <glib.h>

namespace wl {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        // For a broken or cut-off sequence GLib returns values beyond the Unicode range, which the
        // validation turns down.
        const bool valid = character != 0 && g_unichar_validate(character);
        characters += valid ? character : kReplacementMark;
        // Only one bad byte is dropped, so decoding resumes at the very next one.
        text.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        char bytes[6];
        text.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    return text;
}

}  // namespace wl
