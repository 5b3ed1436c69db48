#pragma once

#include <string>
#include <string_view>

#include "core/framework/scene_base.h"
#include "engine/world/callback.h"

namespace wl {

struct CEventConfirmFrieldlyBattle;
struct CResCheckMatchFriend;
struct CResFriendAgree;
struct CResFriendCancel;
struct CResFriendInfo;
struct CResFriendRemove;
struct CResFriendRequest;
struct CResGetFriendList;
struct CResGetFriendRequestList;
struct CResGetSearchFriend;
struct CResPostList;
struct CResPostReceive;
struct CResPostReceiveAll;
struct ResBase;

/// Opens the main page, tells how the last match ended, and hands the friend and mail answers to their
/// popups.
class SceneLobby : public SceneBase {
public:
    void Initialize() override;
    Routine CoInitialize() override;
    void InitEvent() override;
    void Clear() override;

private:
    void OnFrame() override;
    void OnExit();
    void ShowLevelReward();
    void AskForReview();
    void ShowMessage(const std::string& strText, Callback<> onOk = {});

    /// Lowers the blind. False, with a line in the error log, when the server refused.
    bool Accept(std::string_view strHandler, const ResBase& cAnswer);

    void OnRecvFriendList(const CResGetFriendList& cRes);
    void OnRecvFriendReqList(const CResGetFriendRequestList& cRes);
    void OnRecvFriendFind(const CResGetSearchFriend& cRes);
    void OnRecvFriendReqeust(const CResFriendRequest& cRes);
    void OnRecvFriendAgree(const CResFriendAgree& cRes);
    void OnRecvFriendCancel(const CResFriendCancel& cRes);
    void OnRecvFriendRemove(const CResFriendRemove& cRes);
    void OnRecvFriendInfo(const CResFriendInfo& cRes);
    void OnRecvFriendCheck(const CResCheckMatchFriend& cRes);
    void OnRecvMailList(const CResPostList& cRes);
    void OnRecvMailRecv(const CResPostReceive& cRes);
    void OnRecvMailRecvAll(const CResPostReceiveAll& cRes);
    void OnEventFriendBattleConfirm(const CEventConfirmFrieldlyBattle& cEvent);
    void OnCallbackFriendRoom(const std::string& strRoomName);
};

}  // namespace wl
