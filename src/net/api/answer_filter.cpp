/*
 * Trims decoded fields in place: texts are cut and, under names ending in _date, moved to local
 * time, and numbers are clamped. The constructor works out the time shift once.
 */
#include "net/api/answer_filter.h"

#include <algorithm>
#include <charconv>

#include "base/time_zone.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

// Backs up to the first byte of a UTF-8 character: with a limit of 512 and a three-byte character
// at 510 to 512, the text ends at 510 bytes.
void Shorten(std::string& text, std::size_t size) {
    if (text.size() <= size) return;
    while (size > 0 && ContinuesCharacter(text[size])) --size;
    text.resize(size);
}

}  // namespace

AnswerFilter::AnswerFilter(std::string_view serverUtcOffset) {
    const int ours = UtcOffset(Clock::Now());
    // from_chars leaves this untouched when it finds no number, which makes the shift 0.
    int theirs = ours;
    std::from_chars(serverUtcOffset.data(), serverUtcOffset.data() + serverUtcOffset.size(), theirs);
    m_secondsAheadOfServer = std::int64_t{ours} - theirs;
}

void AnswerFilter::operator()(std::string_view name, std::string& text) const {
    Shorten(text, kMaxTextBytes);
    if (m_secondsAheadOfServer == 0 || !name.ends_with("_date")) return;
    if (const auto time = ParseLocalTime(text)) text = FormatLocalTime(*time + m_secondsAheadOfServer);
}

void AnswerFilter::operator()(std::string_view /*name*/, std::int32_t& number) const {
    // Two numbers at the limit add up to 1,999,999,998, which still fits in 32 bits.
    number = std::clamp(number, -kMaxNumber, kMaxNumber);
}

}  // namespace wl
