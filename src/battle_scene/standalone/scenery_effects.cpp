/*
 * Runs scenery effects to a timetable: on start, each controller books its effects under names,
 * each with a delay of its own, and Create places one at an anchor.
 */
#include "battle_scene/standalone/scenery_effects.h"

#include "engine/world/templates.h"

namespace wl {

// The name is the only link between the action and its timer, since CallAfter is not given the
// action itself.
void EffectProgramme::Schedule(std::string_view name, float delay, std::function<void()> create) {
    DeclareMessage(name, std::move(create));
    CallAfter(delay, name);
}

// A missing template or anchor skips that effect and leaves the rest of the programme running.
void EffectProgramme::Create(const Template* effect, const Object* anchor) {
    if (effect && anchor) Instantiate(*effect, {anchor->Position(), anchor->Rotation()});
}

// The delays all count from the start, not from the effect before: with delays of 1 and 3, the
// second comes 2 after the first.
void BG_TempleCtrl::OnStart() {
    Schedule("Createef001", ef001Time, [this] { Createef001(); });
    Schedule("Createef001_1", ef001_1Time, [this] { Createef001_1(); });
    Schedule("Createef002", ef002Time, [this] { Createef002(); });
    Schedule("Createef002_1", ef002_1Time, [this] { Createef002_1(); });
    Schedule("Createef002_2", ef002_2Time, [this] { Createef002_2(); });
    Schedule("Createef003", ef003Time, [this] { Createef003(); });
    Schedule("Createef003_1", ef003_1Time, [this] { Createef003_1(); });
    Schedule("Createef004", ef004Time, [this] { Createef004(); });
    Schedule("Createef004_1", ef004_1Time, [this] { Createef004_1(); });
    Schedule("Createef005", ef005Time, [this] { Createef005(); });
    Schedule("Createef006", ef006Time, [this] { Createef006(); });
}

void InSwordCtrl::OnStart() {
    Schedule("Createef001", ef001Time, [this] { Createef001(); });
    Schedule("Createef002", ef002Time, [this] { Createef002(); });
    Schedule("Createef003", ef003Time, [this] { Createef003(); });
    Schedule("Createef004", ef004Time, [this] { Createef004(); });
    Schedule("Createef005", ef005Time, [this] { Createef005(); });
    Schedule("Createef006", ef006Time, [this] { Createef006(); });
}

}  // namespace wl
