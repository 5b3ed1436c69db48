/*
 * Builds the match clock, the large countdown picture, the message ribbon and the timed notices.
 * Everything but the clock itself starts inactive, and the objects are handed over in two ways:
 * some to fields of the hud, others to a TimeNotices component as a list keyed by time step. That
 * component also gets the hud itself.
 */
#include "battle_scene/hud/battle_hud.h"
#include "battle_scene/hud/time_notices.h"
#include "content/ui/battle/hud_parts.h"

namespace wl {
namespace {

using namespace Theme;

constexpr int kStringDoubleSoon = 11006;
constexpr int kStringDoubleNow = 11007;
constexpr int kStringDoubleMana = 11008;
constexpr int kStringLastMinute = 11009;

// Returns the object it was given, so that a part can be created, hidden and stored in one
// expression.
Object& Hidden(Object& object) {
    PopWhenShown(object);
    object.SetActive(false);
    return object;
}

struct Announcement {
    Object& root;
    Label& label;
};

// Only the root is hidden; the ribbon below it stays active and appears with it. The label is
// returned as well, for callers whose text changes later.
Announcement AddAnnouncement(Object& page, std::string name, std::string labelName, int key, Tone tone) {
    Object& root = Hidden(AddGroup(page, std::move(name), HudParts::kAnnouncementAt));
    return {root, AddRibbon(root, std::move(labelName), {}, 1000, key, tone)};
}

/// Beside the clock: first that the doubled charge is coming, then that it is on.
Object& AddManaNote(Object& parent, std::string name, int key, const Color& color) {
    Object& note = AddPanel(parent, std::move(name), {.size = {250, 64}}, "Panel_Glass").Obj();
    AddIcon(note, "Icon", {{-98, 2}, {56, 56}}, "Icon_AttackSpeed");
    AddText(note, "Text", {{22, 2}, {186, 56}}, {.key = key, .style = TextStyle::Small, .color = color});
    return note;
}

}  // namespace

void HudParts::AddClock(BattleHud& hud) {
    Object& page = hud.Obj();
    Object& top = AddAnchor(page, "Clock", Align::Top, {0, -42});
    AddPanel(top, "Plate", {{0, 22}, {300, 132}});
    AddIcon(top, "Icon", {{-96, 6}, {56, 56}}, "Icon_Clock");
    hud.m_txtPlayTime =
        AddText(top, "m_txtPlayTime", {{32, 6}, {190, 72}}, {.text = "05:00", .style = TextStyle::Title});

    hud.m_sprCountdown = AddIcon(page, "m_sprCountdown", {{0, 150}, {330, 253}}, "Count_10");
    hud.m_sprCountdown->SetAlpha(0.85f);
    Hidden(hud.m_sprCountdown->Obj());

    const Announcement message = AddAnnouncement(page, "m_goMessage", "m_lbMessage", 0, Tone::Green);
    hud.m_goMessage = message.root;
    hud.m_lbMessage = message.label;

    // Two levels of hiding work together here. The group is inactive, "Soon" is active inside it
    // and "Now" is not, so activating the group shows "Soon" alone. Going on to the second note
    // means switching the two children, not the group.
    hud.m_goManaUp = Hidden(AddGroup(top, "m_goManaUp", {286, 0}));
    Object& soon = AddManaNote(*hud.m_goManaUp, "Soon", kStringDoubleSoon, kMist);
    Object& now = Hidden(AddManaNote(*hud.m_goManaUp, "Now", kStringDoubleNow, kGold));

    auto& notices = page.Add<TimeNotices>();
    notices.m_Hud = hud;
    // Each entry is filled by position: the step, its announcement, then the notes. "Now" stands
    // before "Soon", and as both are plain objects a swap would still compile. The sudden-death
    // entry names no notes and leaves those members at their defaults.
    notices.m_listPending = {
        {ETimeStep::ResDubble,
         AddAnnouncement(page, "DoubleMana", "Text", kStringDoubleMana, Tone::Blue).root, now, soon},
        {ETimeStep::SuddenDeath,
         AddAnnouncement(page, "LastMinute", "Text", kStringLastMinute, Tone::Red).root},
    };
}

}  // namespace wl
