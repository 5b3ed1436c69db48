/*
 * Fills the gallery's creature sheet with controls for a small stage that has its own camera above
 * the UI. CreatureStage swaps the pair of creatures and passes flags to their animators, while
 * buttons and check boxes call into it. The stage stands outside the sheet's tree, so the
 * component switches it on and off along with the sheet.
 */
#include <fmt/core.h>

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"
#include "content/scenes/gallery_sheets.h"
#include "content/ui/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/immediate_gui.h"
#include "engine/world/clock.h"
#include "engine/world/templates.h"
#include "engine/world/world.h"

namespace wl::GallerySheets {
namespace {

using namespace Theme;

constexpr int kAboveUi = 20;
constexpr float kSlowMotion = 0.25f;

/// Shows one creature at a time in both sides' colours, on a stage that is drawn over the sheet.
class CreatureStage : public Component {
public:
    void ShowNext() {
        const std::vector<const CreatureDef*> creatures = AllCreatures();
        // The counter keeps rising and the remainder wraps it, so the first creature follows the
        // last. AllCreatures must return at least one.
        const CreatureDef& creature = *creatures[m_next++ % creatures.size()];
        m_cast->DestroyChildren();
        for (const ETeam team : {ETeam::Blue, ETeam::Red}) {
            const float side = team == ETeam::Blue ? -1 : 1;
            Object& model = m_cast->AddChild(creature.name, {side * 1.1f, 1, 0});
            // Blue stands at x = -1.1 turned to 140 degrees and Red at 1.1 turned to 220, as
            // mirror images. Their height of 1 is that of the lawn's top.
            model.SetLocalRotation(YawRotation(180 + side * 40));
            Wire([&] { AddCreature(model, creature, team); });
        }
        m_name->SetText(creature.name);
    }

    void SetFlag(const char* parameter, bool on) const {
        // Reaches the animators of the pair now on stage, so both sides move together; models that
        // ShowNext adds later don't receive flags set before.
        for (const auto& animator : m_cast->GetAllInTree<Animator>()) animator->SetBool(parameter, on);
    }

    Ref<Object> m_stage;
    Ref<Object> m_cast;
    Ref<Label> m_name;

private:
    void OnStart() override { ShowNext(); }
    void OnEnable() override { m_stage->SetActive(true); }
    void OnDisable() override {
        // The stage may already be gone when this runs, hence the test.
        if (m_stage) m_stage->SetActive(false);
        // The time scale is global, so without this reset slow motion would carry on in the other
        // sheets.
        Clock::SetTimeScale(1);
    }

    std::size_t m_next = 0;
};

/// Slows the motions down for a closer look, with the developers' plain controls.
class SlowMotionGui : public ImmediateGui {
    void OnGui() override {
        FlexibleSpace();
        BeginRow();
        if (GuiButton("Slow motion", {260, kTouchSize})) {
            // The exact comparison works because 1 and 0.25 are both held exactly by a float.
            Clock::SetTimeScale(Clock::TimeScale() == 1 ? kSlowMotion : 1);
        }
        GuiLabel(fmt::format("x{}", Clock::TimeScale()));
    }
};

Object& MakeStage() {
    Object& stage = World::Create("Stage");
    Object& camera = stage.AddChild("Camera", {0, 4.3f, -7.4f});
    // Tilted down by 19 degrees, the view drops about 2.55 over the 7.4 to the stage's middle and
    // meets it at a height of 1.75, a little above the creatures' feet.
    camera.SetLocalRotation(Euler(19, 0, 0));
    camera.Add<Camera>(CameraDef{.lens = {.fieldOfView = 30, .fitAspect = 16 / 9.f}, .depth = kAboveUi});
    Object& lawn = stage.AddChild("Lawn");
    lawn.SetLocalScale({1, 1, 0.68f});
    AddShape(lawn, "Gallery/Lawn", [] {
        return Lathe({{2, 0.7f}, {2.2f, 0.9f}, {2.1f, 1}, {0, 1}}, Hex(0x7fc84a), 14);
    });
    // Starts hidden, and OnEnable shows it with the sheet.
    stage.SetActive(false);
    return stage;
}

}  // namespace

void AddCreatures(Object& sheet) {
    auto& stage = sheet.Add<CreatureStage>();
    sheet.Add<SlowMotionGui>();
    // The cast is made as a child of the stage, so the stage has to be set first; ShowNext then
    // needs the cast and the name label.
    stage.m_stage = MakeStage();
    stage.m_cast = stage.m_stage->AddChild("Cast");
    stage.m_name = AddText(sheet, "Name", {{0, 330}, {700, 80}}, {.style = TextStyle::Title});
    AddIconButton(sheet, "ShowNext", {420, 330}, {&stage, &CreatureStage::ShowNext}, "Icon_Right");

    float y = 300;
    for (const char* trigger : {"TriAttack", "TriHitted", "TriSkill"}) {
        // The trigger is captured by value, since the loop's variable is gone by the time the
        // button is pressed. Buttons send true alone, while the check boxes below send both
        // states.
        const Callback<> fire{&stage, [&stage, trigger] { stage.SetFlag(trigger, true); }};
        AddButton(sheet, trigger, {{-740, y}, {260, 104}}, fire, {.text = trigger, .tone = Tone::Blue});
        y -= 116;
    }
    y = 300;
    for (const char* flag : {"IsMove", "IsSkill", "IsDie"}) {
        AddCheckBox(sheet, flag, {660, y}).onChange.Add(&stage, [&stage, flag](bool on) {
            stage.SetFlag(flag, on);
        });
        AddText(sheet, "Caption", {{790, y}, {160, 60}}, {.text = flag, .align = Align::Left});
        y -= 116;
    }
}

}  // namespace wl::GallerySheets
