/*
 * Builds the lobby page on which the player edits the battle deck and emoticons. BuildDeckPage
 * adds PageLobby first, because the helpers store their widgets in it and bind its methods as
 * callbacks. The ready slots are instantiated from templates, which must be registered by then.
 * Swap mode has a single switch, page.flagShake: groups made with AddShownWhile test it through a
 * lambda and exchange headings for arrows and advice for a prompt, so no code here has to toggle
 * them.
 */
#include "content/ui/lobby/sub_page_parts.h"
#include "content/ui/lobby/sub_pages.h"
#include "engine/world/templates.h"
#include "lobby/deck/page_lobby.h"

namespace wl {
namespace {

using namespace Theme;
using namespace SubPage;

constexpr int kReadySlots = 6;
constexpr float kSlotStep = 196;
// Their tops stay clear of the chat tip that hangs from the top bar.
constexpr Box kReadyPanel{{-136, 260}, {1408, 324}};
// Spans x from 584 to 840. The ready panel ends at 568, which leaves a gap of 16, and the
// inventory also ends at 840, so a change to one width calls for changes to the others.
constexpr Box kBattleButton{{712, 260}, {256, 324}};
constexpr float kSlotY = -6;
constexpr float kTabRowY = 44;
constexpr Box kInventory{{0, -226}, {1680, 448}};

template <class Slot>
Slot& AddReadySlot(Object& row, std::string_view name, float x) {
    const Placement placement{.position = {x, kSlotY, 0}, .parent = &row};
    // The name must complete a registered template path, and that template must put a Slot on its
    // root object, since the result of Get is dereferenced at once.
    return *Instantiate("UI/Component/" + std::string(name), placement)->Get<Slot>();
}

/// In swap mode an arrow bobs over each slot, so that the player sees where to tap next.
template <class Slot>
void AddReadySlots(const PageLobby& page, Object& row, std::vector<Ref<Slot>>& slots, std::string_view name,
                   float firstX) {
    for (int i = 0; i < kReadySlots; ++i) {
        slots.push_back(AddReadySlot<Slot>(row, name, firstX + static_cast<float>(i) * kSlotStep));
    }
    // The lambda holds the page by reference, so the page has to live as long as the row.
    Object& arrows = AddShownWhile(row, "SwapArrows", {}, [&page] { return page.flagShake; });
    // One tween on the group moves the arrows in step, between 128 and 108 above the row's centre.
    arrows.Add<PositionTween>(
        Vec3(0, 128, 0), Vec3(0, 108, 0),
        TweenDef{.seconds = 0.35f, .easing = Easing::InOut, .repeat = TweenRepeat::PingPong});
    // Reads the x positions back from the slots, so the slots have to be placed before this loop.
    for (const Ref<Slot>& slot : slots) {
        AddIcon(arrows, "Arrow", {{slot->Obj().LocalPosition().x, 0}, {72, 72}}, "Arrow_Guide");
    }
}

Object& AddReadyRow(const PageLobby& page, Object& panel, std::string name, int titleKey) {
    Object& row = AddGroup(panel, std::move(name));
    // The heading sits at the height where the arrows bob, so it gives way to them in swap mode.
    AddText(AddShownWhile(row, "Heading", {0, 130}, [&page] { return !page.flagShake; }), "Title",
            {.size = {800, 50}}, {.key = titleKey, .color = kGold, .fontSize = 36});
    return row;
}

void AddReadyRows(PageLobby& page, Object& area) {
    Object& panel = AddPanel(area, "Ready", kReadyPanel).Obj();
    page.m_RootDeck = AddReadyRow(page, panel, "m_RootDeck", kBattleDeck);
    // The minion card is a deck slot by type but stays out of page.m_Deck, so code that walks the
    // deck does not meet it; the page keeps just its cost label. It stands at x = -588 and the six
    // deck slots run from -392 to 588, which centres the seven cards.
    page.m_MinonCost =
        AddReadySlot<UILobbyDeckSlot>(*page.m_RootDeck, "UILobbyMinionSlot", -3 * kSlotStep).m_Cost;
    AddReadySlots(page, *page.m_RootDeck, page.m_Deck, "UILobbyDeckSlot", -2 * kSlotStep);
    // Lies at the same spot as the deck row. Both are left active here, and the page holds both
    // roots to switch between them.
    page.m_RootEmot = AddReadyRow(page, panel, "m_RootEmot", kBattleEmoticons);
    AddReadySlots(page, *page.m_RootEmot, page.m_Emot, "UILobbyEmotSlot", -2.5f * kSlotStep);
}

void AddBattleButton(PageLobby& page, Object& area) {
    Object& button = AddPanel(area, "OnClickReadyMatch", kBattleButton, "Button_Gold").Obj();
    MakeTappable(button, kBattleButton.size, {&page, &PageLobby::OnClickReadyMatch});
    AddRays(button, "Rays", {{0, 44}, {236, 236}}, kWhite);
    Pulse(AddIcon(button, "Icon", {{0, 44}, {176, 176}}, "Icon_Battle").Obj(), 0.1f, 0.7f);
    AddText(button, "Caption", {{0, -92}, {kBattleButton.size.x - 36, 90}},
            {.key = kBattle, .style = TextStyle::Title, .fontSize = 62});
}

void AddInventoryTabs(PageLobby& page, Object& area) {
    const auto tabs = AddTabs(
        area, {{-542, kTabRowY}, {560, 96}},
        {{"OnClickTabCard", kCards, {&page, &PageLobby::OnClickTabCard}, "Icon_Deck", "m_CardTabText"},
         {"OnClickTabEmot",
          kEmoticons,
          {&page, &PageLobby::OnClickTabEmot},
          "Icon_Emoticon",
          "m_EmotTabText"}});
    // The indices follow the order of the definitions above: 0 is the card tab and 1 the emoticon
    // tab. Reordering the tabs means changing these lines too.
    page.m_CardTabBG = tabs[0].face;
    page.m_CardTabText = tabs[0].caption;
    page.m_EmotTabBG = tabs[1].face;
    page.m_EmotTabText = tabs[1].caption;
}

ListParts AddInventory(Object& root, std::string viewName, std::string gridName) {
    // Eight columns of 201 take 1608 of the 1652 units of width. The height of 412 shows one and a
    // half rows of 274, a hint that the list scrolls.
    return AddList(root, std::move(viewName), {{0, 4}, kInventory.size - Vec2(28, 36)},
                   {.cell = {201, 274}, .columns = 8, .gridName = std::move(gridName)});
}

void AddInventories(PageLobby& page, Object& area) {
    Object& panel = AddPanel(area, "Inventory", kInventory).Obj();
    page.m_InvenRoot = AddGroup(panel, "m_InvenRoot");
    const ListParts cards = AddInventory(*page.m_InvenRoot, "m_ScrollView", "m_Grid");
    page.m_ScrollView = cards.view;
    page.m_Grid = cards.grid;
    page.m_InvenEmotRoot = AddGroup(panel, "m_InvenEmotRoot");
    const ListParts emoticons = AddInventory(*page.m_InvenEmotRoot, "m_ScrollViewEmot", "m_GridEmot");
    page.m_ScrollViewEmot = emoticons.view;
    page.m_GridEmot = emoticons.grid;
}

void AddSwapAdvice(const PageLobby& page, Object& area) {
    constexpr Box kAdvice{{46, kTabRowY + 6}, {550, 68}};
    // The plate is added first and stays in both modes, while the two texts above it take turns.
    AddPanel(area, "AdvicePlate", {kAdvice.at, kAdvice.size + Vec2(36, 10)}, "Panel_Glass");
    AddText(AddShownWhile(area, "Advice", kAdvice.at, [&page] { return !page.flagShake; }), "Text",
            {.size = kAdvice.size}, {.key = kHowToSwap, .style = TextStyle::Small});
    Object& prompt = AddShownWhile(area, "SwapPrompt", kAdvice.at, [&page] { return page.flagShake; });
    AddText(prompt, "Text", {.size = kAdvice.size}, {.key = kChooseReplaced, .color = kGold, .fontSize = 34});
    Pulse(prompt, 0.04f, 0.35f);
}

void AddRenewal(PageLobby& page, Object& area) {
    constexpr Box kButton{{}, {380, 92}};
    // The button and the timer share this place and size, so they are meant to be shown one at a
    // time.
    constexpr Vec2 kPlace{546, kTabRowY + 2};
    page.m_RootRefreshBtn = AddGroup(area, "m_RootRefreshBtn", kPlace);
    AddButton(*page.m_RootRefreshBtn, "OnClickRefreshBtn", kButton, {&page, &PageLobby::OnClickRefreshBtn},
              {.key = kRenewPool, .icon = "Icon_Refresh", .tone = Tone::Green});

    page.m_RootRefreshTime = AddGroup(area, "m_RootRefreshTime", kPlace);
    Object& timer = AddPanel(*page.m_RootRefreshTime, "OnClickRefreshTime", kButton, "Button_Slate").Obj();
    // The timer looks like a button and takes taps too, but they go to a handler of its own.
    MakeTappable(timer, kButton.size, {&page, &PageLobby::OnClickRefreshTime});
    AddIcon(timer, "Icon", {{-146, 7}, {54, 54}}, "Icon_Refresh");
    AddText(timer, "Caption", {{-30, 7}, {164, 64}},
            {.key = kNextPool, .style = TextStyle::Small, .fontSize = 24});
    page.m_RefreshTime =
        AddText(timer, "m_RefreshTime", {{114, 7}, {118, 56}}, {.color = kGold, .fontSize = 36});
}

}  // namespace

PageLobby& BuildDeckPage(Object& root, Object& area, Callback<> onHelp) {
    auto& page = root.Add<PageLobby>();
    AddReadyRows(page, area);
    AddBattleButton(page, area);
    AddInventoryTabs(page, area);
    AddInventories(page, area);
    AddSwapAdvice(page, area);
    AddRenewal(page, area);
    AddIconButton(area, "ShowLobbyInfo", {792, kTabRowY + 2}, std::move(onHelp), "Icon_Info", Tone::Blue, 88);
    // Created last, so that effects put into it are drawn above the rest of the page.
    page.m_EffectPanel = AddGroup(area, "m_EffectPanel");
    return page;
}

}  // namespace wl
