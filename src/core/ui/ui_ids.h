#pragma once

namespace wl {

/// Pages and popups. Each name is also that of the template under "UI/Dialog" and of its class.
enum class EUIDialog {
    PageLoding,
    PageLogin,
    PageSetNickName,
    PageSetCharacter,
    PageLobby,
    PageMain,
    PageMatching,
    PageSystemMenu,
    PagePrepare,
    PageBattleResult,
    PageMissionResult,
    UIBattle,
    UIBattleMain,
    UIBattleMainTuto,
    UIBattleMainMission,
    PopupMessage,
    PopupNickname,
    PopupSkillInfo,
    PopupUnitInfo,
    PopupShopInfo,
    PopupEmoticonInfo,
    PopupNetworkLoding,
    PopupSystem,
    PopupLanguage,
    PopupMatchDeck,
    PopupFriend,
    UIPopupMail,
    UIPopupLevelUp,
    ToastMessage,
    ConnectBlind,
    RefreshMessage,
    PopupTerms,
    PopupEvent,
    PopupNotice,
    PopupGameTuto,
    PopupTuto,
    End,
};

/// List rows and small widgets, under "UI/Component".
enum class EUIComponent {
    BattleMinion,
    UIBattleSystemMessageInfo,
    UIBattleBuff,
    UIBattleBuffItem,
    UIUnit,
    UIUnit_List,
    UITopInfo,
    UIMasterCharacter,
    UIMatchCharacter,
    UILobbyInvenSlot,
    UILobbyInvenEmotSlot,
    UILanguage,
    UIRankBar,
    UIMatchLog,
    UIFriendBar,
    UIMissionSlot,
    MailSlot,
    DeckPreviewSlot,
    BattleSlotMinion,
    BattleSlotUnit,
    BattleSlotSkill,
    BattleEmoticonSlot,
    End,
};

/// Gauges that follow something on the field, under "UI/HUD".
enum class EUIHUD { HPGauge, BaseGaugeRed, BaseGaugeBlue, Damage };

}  // namespace wl
