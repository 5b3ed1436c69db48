/*
 * Shows one summoner and lets the player inspect or choose him. Init keeps the table rows, and the
 * info clicks later hand the unit's or the skill's row to a popup. A choice goes through a
 * confirmation message first, and then reaches the owner through the callback given to Init.
 */
#include "lobby/shop/ui_master_character.h"

#include "core/common/com_util.h"
#include "core/sound/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "lobby/shop/popup_skill_info.h"
#include "lobby/shop/popup_unit_info.h"

namespace wl {

using namespace TORVA::TBL;

namespace {

constexpr int kStringConfirmCharacter = 89;

// Both popups return false for an empty row, so a click on a missing unit or skill makes its sound
// but opens nothing.
template <class Popup, class Row>
void OpenInfo(EUIDialog eDialog, const Row& row) {
    PlayUiSound(ESoundID::ui_click);
    const auto popup = UIManager::Instance().GetPopup<Popup>(eDialog);
    if (popup && popup->Init(row)) popup->Open();
}

}  // namespace

void UIMasterCharacter::Init(int MasterCharacterKey, Callback<int> onChosen) {
    cb = std::move(onChosen);
    masterTable = table_master_set::Data::GetItem(MasterCharacterKey);
    if (!masterTable) return;
    // A picture that does not exist leaves the sprite that the widget already has.
    if (Sprites::Exists(masterTable->_image_master)) characterTexture->SetSprite(masterTable->_image_master);
    masterName->SetText(ComUtil::GetString(masterTable->_name_string));
    unit = table_unit::Data::GetItem(masterTable->_default_unit);
    if (unit) monIcon->SetSprite(unit->_icon);
    skill = table_master_skill::Data::GetItem(masterTable->_default_master_skill);
    if (skill) masterSkill->SetSprite(skill->_skill_icon);
}

void UIMasterCharacter::OnclickUpdateMasterCharacter() {
    PlayUiSound(ESoundID::ui_click);
    // The message takes the name from the label, so it names the summoner as shown. Nothing is
    // reported to the owner until the message calls UpdateMasterCharacter.
    UIManager::Instance().SetErrorMessage(ComUtil::FormatString(kStringConfirmCharacter, masterName->Text()),
                                          {this, &UIMasterCharacter::UpdateMasterCharacter});
}

void UIMasterCharacter::UpdateMasterCharacter() {
    if (masterTable) cb(masterTable->_key);
}

void UIMasterCharacter::OnClickMasterSkill() { OpenInfo<PopupSkillInfo>(EUIDialog::PopupSkillInfo, skill); }

void UIMasterCharacter::OnClickIgras() { OpenInfo<PopupUnitInfo>(EUIDialog::PopupUnitInfo, unit); }

}  // namespace wl
