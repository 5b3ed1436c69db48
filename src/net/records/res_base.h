#pragma once

#include <string_view>

#include "base/enum_names.h"
#include "net/records/fields.h"

namespace wl {

enum class eResult : int32_t {
    Success = 0,
    Null = -1,
    Fail = 1,
    NotEnoughGem = -5,
    NotEnoughGold = -6,
    NicknameDuplication = -11,
    NoFindAccount = -12,
    NoRoom = -100,
    NotOnline = -200,
    GamePlaying = -201,
    NoPush = -202,
    DuplicateRequest = -203,
    UnknownError = -900,
};

/// The result's name as declared, or its number when it has none.
std::string EnumName(eResult result);

/// What every answer carries.
struct ResBase {
    // clang-format off
    WL_FIELDS(
        (eResult, result, eResult::Null),
        (int32_t, post_count),
        (int32_t, friend_request_count))
    // clang-format on

    /// Tells the lobby's badges the two counts. Defined by the client, in net/api.
    void ProcessBase() const;
};

/// The envelope's `error` when the request's session is not, or no longer, valid.
inline constexpr int32_t kErrorSessionInvalid = 9999;

/// The envelope of every answer. `app_version` is the oldest client that the server accepts.
template <class Response>
struct ResData {
    // clang-format off
    WL_FIELDS(
        (int32_t, error),
        (bool, sc),
        (std::string, sc_message_code),
        (int32_t, app_version),
        (Response, data))
    // clang-format on

    /// Whether the object has the operation of that name. `ProcessBase` and `SendRequest` are the only
    /// operations that the API's records have.
    template <class Object>
    static bool HasMethod([[maybe_unused]] Object&& objectToCheck, std::string_view methodName) {
        if (methodName == "ProcessBase") return requires {
                objectToCheck.ProcessBase();
            };
        if (methodName == "SendRequest") return requires {
                objectToCheck.SendRequest();
            };
        return false;
    }
};

}  // namespace wl
