/*
 * Replaces numbered placeholders in one pass; inserted arguments are not scanned again, so braces
 * inside them stay as they are.
 */
#include "core/common/text_format.h"

#include <charconv>

namespace wl {

std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string> arguments) {
    std::string text;
    const char* const end = format.data() + format.size();
    for (const char* at = format.data(); at != end; ++at) {
        if (*at == '{') {
            std::size_t index = 0;
            const auto [after, error] = std::from_chars(at + 1, end, index);
            if (error == std::errc() && after != end && *after == '}') {
                if (index < arguments.size()) text += arguments.begin()[index];
                // Moves onto the closing brace, which the loop's increment then skips. Forms such
                // as "{}", "{x}" or an unclosed "{1" never get here and are copied character by
                // character.
                at = after;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

}  // namespace wl
