#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/common/enums.h"
#include "net/records/inventory.h"

namespace wl {

struct ResInGameOtherAccount;

/// A player's profile.
struct CUserInfo {
    std::int64_t nSID = 0;  ///< Of the signed-in player only.
    int nLevel = 1;
    int nExp = 0;
    std::string nNickname;
    int point = 0;        ///< League points.
    int account_sid = 0;  ///< Of an opponent only.
    std::string country;
    int league_key = 0;
    int gold = 0;
    int gem = 0;
    int friend_request_count = 0;
    int post_count = 0;
    bool push_agree = false;
    bool tutorial = false;
    std::string refreshTime;  ///< When the lent pool was last renewed.
};

/// The signed-in player: what he owns ("my"), has on loan ("random") and takes into battle ("ready").
struct CAccount : CUserInfo {
    std::vector<AccountDeckVo> my_decks;
    std::vector<AccountDeckVo> random_decks;
    std::vector<AccountDeckVo> ready_decks;
    std::vector<AccountEmoticonVo> my_emoticons;
    std::vector<AccountEmoticonVo> random_emoticons;
    std::vector<AccountEmoticonVo> ready_emoticons;
};

/// The opponent of a battle.
struct CMatchPlayer : CUserInfo {
    void Init(const ResInGameOtherAccount& cRecvData);

    std::vector<int> m_listUnit;
    ETeam m_eTeam = ETeam::Neutral;
};

}  // namespace wl
