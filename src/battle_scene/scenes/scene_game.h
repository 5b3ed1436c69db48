#pragma once

#include "battle_scene/scenes/battle_scene.h"
#include "net/api/match.h"

namespace wl {

class PageBattleResult;
class PageMatching;

/// The scene "Game_forest": a match against another player or, when none comes, against the league's bot.
class SceneGame : public BattleScene {
public:
    void Initialize() override;
    void InitEvent() override;

private:
    // Finding a room and an opponent
    void OnRecvCreateFriendlyRoom(const CResInGameCreateWithFriend& res) override;
    void OnRecvGetRoomPlayer(const CResInGameOtherAccount& res);
    void OnCResCreateBot(const CResCreateBot& res);
    Routine CheckGameBegin();
    Routine CoFindOpponent();
    void PresentPlayers();

    // The start
    void GameStart();
    void AddBot();
    void OnRecvGameStart(const CResInGameBegin& res);
    Routine CoSendStart();
    void OnEventStartGame(const CEventStartGame& cEvent);

    // The end
    void OnEventFinishGame(const CEventFinishGame& cEvent) override;
    void OnRecvGameFinish(const CResInGameFinish& res);
    void ReportLostResult();
    Routine CoOpenResult(CResInGameFinish res);
    void NameBotIn(ResInGameFinish& result) const;

    Ref<PageMatching> m_UIPageMatching;
    Ref<PageBattleResult> m_BattleResult;
    bool isBotBattle = false;
    bool isBotReq = false;  // A bot has been asked for, and not refused.
    double m_dBotAskAgainAt = 0;
    bool m_bPlayerSeen = false;  // Someone has entered the room, so a bot is no longer wanted.
};

}  // namespace wl
