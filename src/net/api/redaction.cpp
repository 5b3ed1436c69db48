/*
 * Prepares paths and JSON for the log. RedactJson looks for each quoted key and lets EmptyValue
 * cut out the string behind it, searching rather than parsing. RedactPath swaps a login path for
 * one built with an empty identity.
 */
#include "net/api/redaction.h"

#include "net/records/account.h"

namespace wl {
namespace {

constexpr std::string_view kSecretKeys[] = {R"("session")", R"("account_id")", R"("push_key")"};
constexpr std::string_view kSpace = " \t\r\n";

/// Empties the string that follows the key ending at `at`, if one does.
void EmptyValue(std::string& text, std::size_t at) {
    // A null or a number after the colon fails the quote test and stays as it is.
    for (const char expected : {':', '"'}) {
        at = text.find_first_not_of(kSpace, at);
        if (at == std::string::npos || text[at++] != expected) return;
    }
    // A backslash skips two characters, so an escaped quote does not end the value; without a
    // closing quote, everything up to the end of the text goes.
    std::size_t end = at;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    text.erase(at, end - at);
}

}  // namespace

std::string RedactPath(const std::string& path) {
    return path.starts_with(api::kLoginPathStart) ? api::LoginPath("") : path;
}

std::string RedactJson(std::string text) {
    for (const std::string_view key : kSecretKeys) {
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            EmptyValue(text, at + key.size());
        }
    }
    return text;
}

}  // namespace wl
