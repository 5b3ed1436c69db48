/*
 * Shows player data in two widgets. The top bar copies the account in Init and draws at once from
 * that copy and the row of its level. The matching card works in two steps: GetHomeUser or
 * GetAwayUser stores plain strings, and OnStart later copies them to the sprites and labels.
 */
#include "lobby/standalone/player_widgets.h"

#include "core/sound/sound_manager.h"
#include "core/tables/table_card_deck.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "net/api/match.h"

namespace wl {

using namespace TORVA::TBL;

void UITopInfo::Init(const CAccount& cAccountParam) {
    // The calls below read these two members, so they must be set first.
    cAccount = cAccountParam;
    tblAccount = table_account::Data::GetItem(cAccount.nLevel);
    GetUserInfo();
    UpdateExperienceBar();
    GetGoldPakege();
}

void UITopInfo::GetUserInfo() {
    nickname->SetText(cAccount.nNickname);
    level->SetText(std::to_string(cAccount.nLevel));
}

void UITopInfo::UpdateExperienceBar() {
    // A level without a row counts as needing 0: the bar stays empty, and 50 points read as
    // "50/0". With 200 needed, the same 50 fill a quarter.
    const int needed = tblAccount ? tblAccount->_levelup_exp : 0;
    expProgressBar->SetValue(needed > 0 ? static_cast<float>(cAccount.nExp) / needed : 0);
    progressText->SetText(std::to_string(cAccount.nExp) + "/" + std::to_string(needed));
}

void UITopInfo::GetGoldPakege() {
    for (const Ref<Label>& counter : {orbCount, gpCount, gemCount}) counter->SetText("0");
}

void UITopInfo::OnClickSystem() { PlayUiSound(ESoundID::ui_click); }
void UITopInfo::OnClickPost() { PlayUiSound(ESoundID::ui_click); }
void UITopInfo::OnClickShop(int /*shopKey*/) { PlayUiSound(ESoundID::ui_click); }

void UIMatchCharacter::GetHomeUser(const CAccount& cAccount, const std::vector<int>& m_deck) {
    Take(cAccount.nNickname, cAccount.nLevel, m_deck);
}

void UIMatchCharacter::GetAwayUser(const CResInGameOtherAccount& res) {
    // Set for the opponent alone; with GetHomeUser the string stays empty and OnStart keeps the
    // background that the widget has.
    str_title_bg = "M_Nick_Bg_Blue";
    Take(res.data.nickname, res.data.master_level, res.data.decks);
}

void UIMatchCharacter::Take(const std::string& name, int nLevel, const std::vector<int>& deck) {
    str_nickname = name;
    str_level = std::to_string(nLevel);
    // The deck fills units 2 to 6. Unit 1 is not part of it and keeps its preset icon.
    std::string* const icons[] = {&str_unit2_icon, &str_unit3_icon, &str_unit4_icon, &str_unit5_icon,
                                  &str_unit6_icon};
    // Stops at the shorter of the two lists: a deck of 3 fills units 2 to 4, and a sixth card is
    // ignored. An unknown card skips its own slot without shifting the later ones.
    for (std::size_t i = 0; i < deck.size() && i < std::size(icons); ++i) {
        if (const auto card = table_card_deck::Data::GetItem(deck[i])) *icons[i] = card->_card_icon;
    }
}

// Copies the strings once, so data taken after this point does not reach the widgets.
void UIMatchCharacter::OnStart() {
    unit1->SetSprite(str_unit1_icon);
    unit2->SetSprite(str_unit2_icon);
    unit3->SetSprite(str_unit3_icon);
    unit4->SetSprite(str_unit4_icon);
    unit5->SetSprite(str_unit5_icon);
    unit6->SetSprite(str_unit6_icon);
    if (!str_title_bg.empty()) titleBg->SetSprite(str_title_bg);
    level->SetText(str_level);
    nickname->SetText(str_nickname);
}

}  // namespace wl
