/*
 * Builds the mission page, with three difficulty tabs above a scrolling grid, and separately the
 * template for a mission slot. The page keeps the faces and captions of its tabs and an empty
 * grid. A slot keeps widgets for its picture, reward, stars and completion tick, while its play
 * and lock marks follow conditions that ask the slot for its state.
 */
#include "content/ui/lobby/sub_page_parts.h"
#include "content/ui/lobby/sub_pages.h"
#include "engine/world/templates.h"
#include "lobby/mission/page_mission.h"

namespace wl {
namespace {

using namespace Theme;
using namespace SubPage;

constexpr float kTabsWidth = 900;
constexpr Vec2 kSlotSize{304, 234};
constexpr Box kPicture{{0, 22}, {264, 176}};

void AddStars(UIMissionSlot& slot, Object& card) {
    slot.m_RootStar = AddGroup(card, "m_RootStar", {0, -42});
    float x = -58;
    // A full star lies exactly over an empty one, so hiding the full star lets the empty one show.
    // The loop follows the size of m_Star; starting at -58 in steps of 58, three stars are centred
    // on the group.
    for (Ref<Object>& star : slot.m_Star) {
        const Box box{{x, 0}, {60, 60}};
        AddIcon(*slot.m_RootStar, "NoStar", box, "Icon_Star_Empty");
        star = AddIcon(*slot.m_RootStar, "m_Star", box, "Icon_Star").Obj();
        x += 58;
    }
}

void BuildMissionSlot(Object& root) {
    auto& slot = root.Add<UIMissionSlot>();
    Object& card = AddPanel(root, "OnClickSlot", {.size = kSlotSize}, "List_Bg").Obj();
    MakeTappable(card, kSlotSize, {&slot, &UIMissionSlot::OnClickSlot});
    slot.m_Title = AddIcon(card, "m_Title", kPicture, "");
    slot.m_Name = AddText(card, "m_Name", {{0, -86}, {kSlotSize.x - 24, 40}}, {.style = TextStyle::Small});

    // Marks a mission that is open but not yet completed. It reads m_sprComplete, which is
    // assigned further down, so it must not run before the builder has got there. The slot is
    // captured by reference and has to outlive the condition.
    const auto isNext = [&slot] { return slot.IsOpen() && !slot.m_sprComplete->Obj().IsActiveSelf(); };
    Object& play = AddShownWhile(card, "Next", {100, -24}, isNext);
    AddIcon(play, "Disc", {.size = {84, 87}}, "Round_Gold");
    AddIcon(play, "Icon", {{2, 4}, {50, 50}}, "Icon_Play");
    Pulse(play, 0.12f, 0.5f);

    slot.m_RootReward = AddGroup(card, "m_RootReward", {-96, 80});
    slot.m_RewardIcon = AddIcon(*slot.m_RootReward, "m_RewardIcon", {.size = {52, 52}}, "Jewl_Icon");
    slot.m_RewardValue = AddText(*slot.m_RootReward, "m_RewardValue", {{52, 0}, {56, 50}});
    AddStars(slot, card);
    slot.m_sprComplete = AddIcon(card, "m_sprComplete", {{114, 82}, {68, 68}}, "Icon_Check_Green");

    // Slightly smaller than the card, by 4 in width and 6 in height, so the card's rim stays
    // uncovered.
    Sprite& cover = AddPanel(card, "m_Dim", {{0, 2}, kSlotSize - Vec2(4, 6)}, "Rounded");
    cover.SetColor(Hex(0x0a0f1a, 0.5f));
    slot.m_Dim = cover.Obj();
    // Beside the cover rather than below it, which would fade it.
    AddIcon(AddShownWhile(card, "Locked", kPicture.at, [&slot] { return !slot.IsOpen(); }), "Icon",
            {.size = {84, 84}}, "Icon_Lock");
}

}  // namespace

// The component goes on the root, the object that is switched on and off, while the widgets go
// into the area, which is centred on the visible space.
PageMission& BuildMissionPage(Object& root, Object& area) {
    auto& page = root.Add<PageMission>();
    const auto tabs = AddTabs(
        area, TabRow(kTabsWidth),
        {{"OnClickTabEasy", kEasy, {&page, &PageMission::OnClickTabEasy}, "Icon_Leaf", "m_TabEasyText"},
         {"OnClickTabNormal",
          kNormal,
          {&page, &PageMission::OnClickTabNormal},
          "Icon_Paw",
          "m_TabNormalText"},
         {"OnClickTabHard", kHard, {&page, &PageMission::OnClickTabHard}, "Icon_Crown", "m_TabHardText"}});
    // The indices follow the order of the list above: easy, normal, hard. Reordering that list
    // means changing these lines too.
    page.m_TabEasyBG = tabs[0].face;
    page.m_TabEasyText = tabs[0].caption;
    page.m_TabNormalBG = tabs[1].face;
    page.m_TabNormalText = tabs[1].caption;
    page.m_TabHardBG = tabs[2].face;
    page.m_TabHardText = tabs[2].caption;
    AddTabNote(area, kTabsWidth, kMissionNote);

    // The cell is the 304 by 234 slot plus 12 and 9 for spacing. Five columns take 1580 of the
    // 1640 width.
    const ListParts list = AddList(AddTabbedPanel(area), "m_ScrollView", {{0, 4}, {1640, 760}},
                                   {.cell = {316, 243}, .columns = 5, .gridName = "m_Grid"});
    page.m_ScrollView = list.view;
    page.m_Grid = list.grid;
    return page;
}

void RegisterMissionSlot() { Templates::Register("UI/Component/UIMissionSlot", BuildMissionSlot); }

}  // namespace wl
