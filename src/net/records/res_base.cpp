#include "net/records/res_base.h"

namespace wl {
namespace {

// The results lie too far apart for `EnumRange`.
template <eResult... Results>
std::string NameAmong(eResult result) {
    std::string name = std::to_string(static_cast<int>(result));
    ((result == Results ? void(name = detail::SpelledName<Results>()) : void()), ...);
    return name;
}

}  // namespace

std::string EnumName(eResult result) {
    using enum eResult;
    return NameAmong<Success, Null, Fail, NotEnoughGem, NotEnoughGold, NicknameDuplication, NoFindAccount,
                     NoRoom, NotOnline, GamePlaying, NoPush, DuplicateRequest, UnknownError>(result);
}

}  // namespace wl
