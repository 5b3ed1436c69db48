/*
 * Copies the server's answer into an opponent's profile; units are appended, so a repeated call
 * adds to those already listed.
 */
#include "core/player/user_info.h"

#include "net/records/match.h"

namespace wl {

void CMatchPlayer::Init(const ResInGameOtherAccount& cRecvData) {
    account_sid = cRecvData.account_sid;
    nNickname = cRecvData.nickname;
    nLevel = cRecvData.master_level;
    country = cRecvData.country;
    point = cRecvData.league_point;
    m_listUnit.insert(m_listUnit.end(), cRecvData.decks.begin(), cRecvData.decks.end());
}

}  // namespace wl
