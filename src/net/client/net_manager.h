#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/base_singleton.h"

namespace wl {

struct CEventFinishGame;
struct ReqBase;

/// Holds the web API's session, and sends the requests of matches, friends and mail in one call each.
/// Every answer arrives on the event bus.
class NetManager : public BaseSingleton<NetManager> {
public:
    void ShowConnectServer();
    void HideConnectServer();

    void RequestFindRoom(const std::vector<int>& deck_key, bool bRoomClean, const std::string& strRoomName);
    void RequestCreateRoom(const std::string& strRoomName, const std::vector<int>& deck_key);
    void RequestGetRoomPlayer(const std::string& strRoomName);
    void RequestGameStart(const std::string& strRoomName);
    void RequestGameEnd(const CEventFinishGame& cInfo);

    // These raise the blind, which the answer's listener lowers.
    void RequestFriendList();
    void RequestFriendRequestList();
    void RequestFriendSearch(const std::string& strNickname);
    void RequestFriendRequest(std::int64_t nSID);
    void RequestFriendAgree(std::int64_t nSID);
    void RequestFriendCancel(std::int64_t nSID);
    void RequestFriendRemove(std::int64_t nSID);
    void RequestFriendInfo(std::int64_t nSID);
    void RequestFriendCheck(std::int64_t nSID);
    void RequestFriendlyBattle(std::int64_t nSID, const std::string& strRoomName);
    void RequestMailList();
    void RequestMailRecv(std::int64_t nSID);
    void RequestMailRecvAll();

    /// Empty until the first sign-in.
    std::string session;
    /// The blind was raised through this manager.
    bool IsWaiting = false;

private:
    void SendBehindBlind(ReqBase&& request);
};

}  // namespace wl
