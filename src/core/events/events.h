#pragma once

#include <string>
#include <utility>

#include "core/common/enums.h"
#include "core/events/event_base.h"
#include "engine/world/math.h"

namespace wl {

// Battle

struct CEventStartGame : CEventBase {};

struct CEventIngameStep : CEventBase {
    explicit CEventIngameStep(ETimeStep eStep = ETimeStep::None) : eStep(eStep) {}

    ETimeStep eStep;
};

struct CEventUseCost : CEventBase {
    explicit CEventUseCost(int nUseCost = 0) : nUseCost(nUseCost) {}

    int nUseCost;
};

/// `Neutral` wins a draw, and takes the base in a match that ended on time.
struct CEventFinishGame : CEventBase {
    explicit CEventFinishGame(ETeam eWinTeam = ETeam::Neutral, ETeam eBaseOccu = ETeam::Neutral,
                              ETeam eTopTower = ETeam::Neutral, ETeam eBotTower = ETeam::Neutral)
        : eWinTeam(eWinTeam), eBaseOccu(eBaseOccu), eTopTower(eTopTower), eBotTower(eBotTower) {}

    ETeam eWinTeam;
    ETeam eBaseOccu;
    ETeam eTopTower;
    ETeam eBotTower;
};

/// A lane tower has a new owner.
struct CEventTowerOccupation : CEventBase {
    explicit CEventTowerOccupation(ETeam eTeam = ETeam::End, ETowerType eTowerType = ETowerType::End)
        : eTeam(eTeam), eTowerType(eTowerType) {}

    ETeam eTeam;
    ETowerType eTowerType;
};

struct CEventCallMinion : CEventBase {
    explicit CEventCallMinion(int nCost = 0, int nLevel = 0, int nSpawnCount = 0)
        : nCost(nCost), nLevel(nLevel), nSpawnCount(nSpawnCount) {}

    int nCost;
    int nLevel;
    int nSpawnCount;
};

/// The card at that place of the hand was dropped on the field.
struct CEventCardCall : CEventBase {
    explicit CEventCardCall(int nIndex = 0, Vec3 vPos = {}) : nIndex(nIndex), vPos(vPos) {}

    int nIndex;
    Vec3 vPos;
};

struct CEventCardUpgrade : CEventBase {
    explicit CEventCardUpgrade(int nIndex = 0, int nLevel = 0) : nIndex(nIndex), nLevel(nLevel) {}

    int nIndex;
    int nLevel;
};

/// A card was picked: open the area where it may be placed.
struct CEventSpawnGround : CEventBase {
    explicit CEventSpawnGround(int nIndex = 0, bool bOpen = false, EDeckCardType eType = EDeckCardType::End)
        : nIndex(nIndex), bOpen(bOpen), eType(eType) {}

    int nIndex;
    bool bOpen;
    EDeckCardType eType;
};

struct CEventSpawnCancel : CEventBase {};

/// A kill earned the killer's side experience.
struct CEventGainExp : CEventBase {
    explicit CEventGainExp(ETeam eTeam = ETeam::End, int nGetExp = 0) : eTeam(eTeam), nGetExp(nGetExp) {}

    ETeam eTeam;
    int nGetExp;
};

struct CEventPlayEmoticon : CEventBase {
    explicit CEventPlayEmoticon(int nIndex = 0) : nIndex(nIndex) {}

    int nIndex;
};

struct CEventInfoMessage : CEventBase {
    explicit CEventInfoMessage(std::string sprIcon = {}, std::string message = {})
        : sprIcon(std::move(sprIcon)), message(std::move(message)) {}

    std::string sprIcon;
    std::string message;
};

/// Depth 0: the tutorial's room stands; 1 to 5: the overlay's steps.
struct CEventTuto : CEventBase {
    explicit CEventTuto(int depth = 0) : depth(depth) {}

    int depth;
};

struct CEventMission : CEventBase {
    explicit CEventMission(int depth = 0) : depth(depth) {}

    int depth;
};

// Lobby

/// A friend's invitation has arrived.
struct CEventConfirmFrieldlyBattle : CEventBase {
    explicit CEventConfirmFrieldlyBattle(std::string strRoomName = {}, std::string strNickname = {})
        : strRoomName(std::move(strRoomName)), strNickname(std::move(strNickname)) {}

    std::string strRoomName;
    std::string strNickname;
};

struct CEventShopBuy : CEventBase {
    explicit CEventShopBuy(PriceType buyType = {}, int shopKey = 0) : buyType(buyType), shopKey(shopKey) {}

    PriceType buyType;
    int shopKey;
};

struct CEventUpdateUserInfo : CEventBase {};

/// The counts behind the mail and friend badges.
struct CEventUpdateNewInfo : CEventBase {
    explicit CEventUpdateNewInfo(int post_count = 0, int friend_request_count = 0)
        : post_count(post_count), friend_request_count(friend_request_count) {}

    int post_count;
    int friend_request_count;
};

}  // namespace wl
