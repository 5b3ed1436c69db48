#pragma once

#include "net/records/inventory.h"

// clang-format off
namespace wl {

/// The whole account. "my" is what the player owns, "random" the lent pool, "ready" what goes into battle.
struct ResAccountLogin : ResBase {
    WL_FIELDS_AFTER(ResBase,
        (int64_t, account_sid),
        (std::string, account_id),
        (std::string, nickname),  // empty until one is chosen
        (int32_t, master_level),
        (int32_t, exp_value),
        (std::string, session),
        (int32_t, league_point),
        (std::string, country),
        (int32_t, league_key),
        (int32_t, gold),
        (int32_t, gem),
        (std::string, refresh_date),  // when the pool was last renewed
        (bool, push_agree),
        (bool, tutorial),
        (std::string, ads_free_date),  // the last day without adverts
        (std::vector<AccountDeckVo>, my_decks),
        (std::vector<AccountDeckVo>, random_decks),
        (std::vector<AccountDeckVo>, ready_decks),
        (std::vector<AccountEmoticonVo>, my_emoticons),
        (std::vector<AccountEmoticonVo>, random_emoticons),
        (std::vector<AccountEmoticonVo>, ready_emoticons),
        (std::vector<AccountDeckVo>, decks),
        (std::vector<AccountDeckVo>, all_decks),
        (std::vector<AccountEmoticonVo>, emoticons))
};

struct ResCheckNickname : ResBase {
    WL_FIELDS_AFTER(ResBase,
        (bool, duplication),
        (std::string, nickname))
};

struct ResSetNickname : ResBase {
    WL_FIELDS_AFTER(ResBase, (std::string, nickname))
};

struct ResSetMasterCharacter : ResBase {};

struct ResTutorial : ResBase {};

struct ResPushAgree : ResBase {};

struct ResSetPush : ResBase {};

namespace api {

inline constexpr std::string_view kLoginPathStart = "account/login/";
inline constexpr std::string_view kLoginPathEnd = ".do";

/// The sign-in path of an identity, which is percent-encoded as one segment.
std::string LoginPath(std::string_view accountId);

struct AccountLogin {
    std::string Path() const { return LoginPath(account_id); }
    using Answer = ResAccountLogin;
    WL_FIELDS((std::string, account_id))
};

struct UpdateAccount {
    std::string Path() const { return LoginPath(account_id); }
    using Answer = ResAccountLogin;
    WL_FIELDS(
        (std::string, account_id),
        (std::string, account_name),
        (int32_t, character))
};

/// Also claims a free name for an account that has none.
struct CheckNickname {
    static constexpr const char* kPath = "account/checkNickname.do";
    using Answer = ResCheckNickname;
    WL_FIELDS((std::string, nickname))
};

struct SetNickname {
    static constexpr const char* kPath = "account/setNickname.do";
    using Answer = ResSetNickname;
    WL_FIELDS(
        (std::string, nickname),
        (int32_t, master_character_key))
};

struct SetMasterCharacter {
    static constexpr const char* kPath = "account/setMasterCharacter.do";
    using Answer = ResSetMasterCharacter;
    WL_FIELDS((int32_t, master_character_key))
};

struct Tutorial {
    static constexpr const char* kPath = "account/tutorial.do";
    using Answer = ResTutorial;
    WL_FIELDS()
};

struct PushAgree {
    static constexpr const char* kPath = "account/agreePush.do";
    using Answer = ResPushAgree;
    WL_FIELDS((bool, agree))
};

struct SetPush {
    static constexpr const char* kPath = "account/updatePush.do";
    using Answer = ResSetPush;
    WL_FIELDS((std::string, push_key))
};

}  // namespace api
}  // namespace wl
// clang-format on
