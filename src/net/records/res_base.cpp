/*
 * Names server results for display by searching a table built from the enumerators themselves.
 */
#include "net/records/res_base.h"

namespace wl {
namespace {

// The results lie too far apart for `EnumRange`.
template <eResult... Results>
std::string NameAmong(eResult result) {
    static constexpr std::array kNames{std::pair(Results, detail::SpelledName<Results>())...};
    for (const auto& [value, name] : kNames) {
        if (value == result) return std::string(name);
    }
    // Decoding casts any `int32_t` to `eResult`, so undeclared values do get here: -7 comes out as
    // "-7".
    return std::to_string(static_cast<int>(result));
}

}  // namespace

std::string EnumName(eResult result) {
    using enum eResult;
    // A new enumerator must be listed here too, or it prints as its number.
    return NameAmong<Success, Null, Fail, NotEnoughGem, NotEnoughGold, NicknameDuplication, NoFindAccount,
                     NoRoom, NotOnline, GamePlaying, NoPush, DuplicateRequest, UnknownError>(result);
}

}  // namespace wl
