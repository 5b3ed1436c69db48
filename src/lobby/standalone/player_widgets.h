#pragma once

#include <string>
#include <vector>

#include "core/player/user_info.h"
#include "core/tables/table_account.h"
#include "engine/world/component.h"

namespace wl {

class Label;
class Slider;
class Sprite;
struct CResInGameOtherAccount;

/// A top bar with the player's name and experience. Its counters show 0 and its buttons only click.
class UITopInfo : public Component {
public:
    void Init(const CAccount& cAccountParam);
    void GetUserInfo();
    void UpdateExperienceBar();
    void GetGoldPakege();
    void OnClickSystem();
    void OnClickPost();
    void OnClickShop(int shopKey);

    Ref<Label> level;
    Ref<Label> nickname;
    Ref<Slider> expProgressBar;
    Ref<Label> progressText;
    Ref<Label> orbCount;
    Ref<Label> gpCount;
    Ref<Label> gemCount;

private:
    CAccount cAccount;
    TORVA::TBL::table_account::Row tblAccount;
};

/// A player and his deck, for a matching screen. Fill it before its first frame.
class UIMatchCharacter : public Component {
public:
    void GetHomeUser(const CAccount& cAccount, const std::vector<int>& m_deck);
    void GetAwayUser(const CResInGameOtherAccount& res);

    Ref<Sprite> unit1, unit2, unit3, unit4, unit5, unit6;
    Ref<Sprite> titleBg;
    Ref<Label> level;
    Ref<Label> nickname;

private:
    void OnStart() override;
    void Take(const std::string& name, int nLevel, const std::vector<int>& deck);

    std::string str_unit1_icon = "Minion_01";
    std::string str_unit2_icon, str_unit3_icon, str_unit4_icon, str_unit5_icon, str_unit6_icon;
    std::string str_title_bg;
    std::string str_level;
    std::string str_nickname;
};

}  // namespace wl
