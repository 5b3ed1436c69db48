#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/team.h"
#include "core/ui/ui_base.h"

namespace wl {

class Grid;
class Label;
class Sprite;
struct CResInGameCancel;

/// Shown while an opponent is being found, and then presents the two sides. The battle scene drives it.
class PageMatching : public UIBase {
public:
    /// One side's card.
    struct MatchInfo {
        Ref<Object> goRoot;
        Ref<Grid> gridDeck;
        Ref<Sprite> sprCountry;
        Ref<Label> lbLevel;
        Ref<Label> lbNickname;
    };

    void Open() override;
    void Close() override;

    void DisplayInfo(ETeam eTeam, int nLevel, const std::string& strNickname, const std::string& strCountry,
                     const std::vector<int>& listDeck);
    /// From here on the match cannot be cancelled.
    void AllReady();

    void OnClickMatchCancle();
    void ReqInGameCancel(const std::string& room_name);
    void ResInGameCancel(const CResInGameCancel&) {}

    Ref<Object> m_goVS;
    Ref<Object> m_goWait;
    Ref<Object> m_goWaitText;
    Ref<Label> m_lbTimer;
    std::array<MatchInfo, 2> m_MatchInfo;  ///< By `ETeam`.
    Ref<Object> m_goCancel;
    Ref<Object> m_tip;
    Ref<Label> m_tipText;

private:
    Routine CoTimer();
};

}  // namespace wl
