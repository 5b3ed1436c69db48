/*
 * Builds the tutorial popup as a stack of hidden steps over the battle. There are two kinds: a
 * talk, which a tap anywhere turns, and a task, which waits for a tap on its target. All share one
 * `Spotlight`, and the `Staging` of a step steers it by the key its label holds at the moment. The
 * popup class gets its steps, labels and handlers from here and decides which step is shown.
 */
#include "content/ui/tutorial/tutorial_overlay.h"

#include "battle_scene/tutorial/popup_game_tuto.h"
#include "content/ui/battle/hud_parts.h"
#include "content/ui/flourishes.h"
#include "content/ui/tutorial/spotlight.h"
#include "content/ui/tutorial/subjects.h"
#include "engine/ui/ui.h"

namespace wl {
namespace {

using namespace Theme;
using namespace Tutorial;
using Press = void (PopupGameTuto::*)();

constexpr int kStringSkip = 13000;
constexpr int kStringGuide = 13001;
constexpr int kStringTapToGoOn = 13002;

constexpr float kSpeechY = 165;
constexpr float kHandHeight = 360;

/// Keeps the light on what a step's text speaks of, and the guide out of its way.
class Staging : public Component {
public:
    Ref<Spotlight> m_light;
    Ref<Object> m_speech;
    Ref<Label> m_text;
    Ref<Object> m_target;  ///< What the player is to tap, if the step waits for that.

private:
    // Works everything out anew each frame. When the popup puts another key into the label, the
    // light, the target and the guide follow without a further call.
    void OnLateFrame() override {
        const UiRect subject = SubjectOf(m_text->StringKey());
        m_light->Follow(subject);
        // An empty subject has no place of its own, so `SubjectOf` must know the key of each task
        // for its target to stand where it should.
        if (m_target) m_target->SetPosition(Vec3(subject.Center(), 0));

        // He stands in front of the hand, where no tap reaches the field, unless he is speaking of it.
        const float bottom = -Ui::ViewSize().y / 2;
        // The subject counts as part of the hand if its middle is less than 360 above the bottom
        // edge. In a view 1080 high that is below y = -180; the speech then moves from -375 up to
        // -15.
        const bool bOfHand = !subject.IsEmpty() && subject.Center().y < bottom + kHandHeight;
        m_speech->SetLocalPosition({0, bottom + kSpeechY + (bOfHand ? kHandHeight : 0), 0});
    }
};

/// The ranger and his speech panel. Gives the panel.
Object& AddGuide(Object& speech) {
    Object& panel = AddPanel(speech, "Panel", {{40, -6}, {1400, 264}}).Obj();
    PopWhenShown(panel);
    AddInset(panel, "Inset", {{84, 2}, {1180, 212}});
    Object& medal = AddIcon(panel, "Guide", {{-690, 22}, {320, 330}}, "Guide_Medal").Obj();
    Bob(AddIcon(medal, "Ranger", {{0, 22}, {250, 281}}, "Master_1").Obj(), 6, 1.1f);
    Object& plate = AddPanel(medal, "Plate", {{0, -116}, {260, 66}}, "Button_Green").Obj();
    AddText(plate, "Name", {{0, 4}, {220, 48}}, {.key = kStringGuide, .fontSize = 34});
    return panel;
}

Staging& AddStep(PopupGameTuto& popup, Spotlight& light, std::string name, std::string labelName, int key) {
    Object& step = AddGroup(popup.Obj(), std::move(name));
    // Hidden before `Staging` is added, whose references are filled in only below. It also keeps
    // the steps from pulling the shared light in different directions.
    step.SetActive(false);
    auto& staging = step.Add<Staging>();
    staging.m_light = light;
    staging.m_speech = AddGroup(step, "Speech");
    // The label becomes a child of the guide's panel, which `AddTalk` relies on to find that panel
    // again.
    staging.m_text = AddText(AddGuide(*staging.m_speech), std::move(labelName), {{84, 6}, {1100, 168}},
                             {.key = key, .style = TextStyle::Ink, .align = Align::Left, .fontSize = 42});
    return staging;
}

void AddTapPrompt(Object& panel) {
    Object& prompt = AddPanel(panel, "Prompt", {{500, -116}, {330, 56}}, "Button_Gold").Obj();
    AddText(prompt, "Text", {{-18, 4}, {250, 40}}, {.key = kStringTapToGoOn, .style = TextStyle::Small});
    Pulse(AddIcon(prompt, "Arrow", {{128, 4}, {40, 40}}, "Icon_Play").Obj(), 0.25f, 0.4f);
}

/// A step of texts, which a tap anywhere turns.
void AddTalk(PopupGameTuto& popup, Spotlight& light, const std::string& number, Press press,
             Ref<Object>& step, Ref<Label>& label) {
    // The key is 0 because a talk has several texts: the popup sets them through `label`, which is
    // handed to it here together with `step`.
    Staging& staging = AddStep(popup, light, "m_Step" + number, "m_Step" + number + "_Label", 0);
    step = staging.Obj();
    label = staging.m_text;
    AddTapPrompt(*label->Obj().Parent());

    // An invisible cover over the window serves as the button. It is added after the speech, so a
    // tap on the panel turns the text as well. `AddDim` has already given it the `HitArea` used
    // below.
    Object& button = AddDim(*step, 0).Obj();
    button.SetName("OnClickStep" + number);
    button.Get<HitArea>()->onClick.Add(&popup, press);
}

/// A step that waits for a tap on its target. One on the field has no `press`: its tap is for the ground.
Object& AddTask(PopupGameTuto& popup, Spotlight& light, const std::string& number, int key,
                Press press = nullptr) {
    Staging& staging = AddStep(popup, light, "m_Step" + number, "Text", key);
    staging.m_text->SetFontSize(48);
    // `Staging` moves this group onto the subject each frame, so it needs no place here.
    // `BuildOverlay` looks one of them up by this name.
    staging.m_target = AddGroup(staging.Obj(), "OnClickStep" + number);
    // As large as a card, whatever the target is: on the upgrade button too it reaches 113 above
    // and below the middle.
    auto& area = staging.m_target->Add<HitArea>(HitAreaDef{{186, 226}});
    if (press) area.onClick.Add(&popup, press);
    return staging.Obj();
}

// What is added later lies on top, so the order matters: the shield against taps, then the light,
// then the steps and at last the skip button.
void BuildOverlay(Object& root) {
    using Popup = PopupGameTuto;
    auto& popup = root.Add<Popup>();
    AddDim(root, 0);  // Keeps every tap from the HUD.
    auto& light = root.AddChild("Spotlight").Add<Spotlight>();

    AddTalk(popup, light, "1", &Popup::OnClickStep1, popup.m_Step1, popup.m_Step1_Label);
    AddTalk(popup, light, "1_2", &Popup::OnClickStep1_2, popup.m_Step1_2, popup.m_Step1_2_Label);
    popup.m_Step2 = AddTask(popup, light, "2", kStringPickBear, &Popup::OnClickStep2);
    popup.m_Step3 = AddTask(popup, light, "3", kStringPlaceBear);
    // Hung on the target itself, so the circle moves with it. The child must exist by now, as the
    // result of `FindChild` is used unchecked.
    Instantiate("Effects/ef_ui_hereCircle_001", {.parent = &*popup.m_Step3->FindChild("OnClickStep3")});
    AddTalk(popup, light, "4", &Popup::OnClickStep4, popup.m_Step4, popup.m_Step4_Label);
    popup.m_Step5 = AddTask(popup, light, "5", kStringPickShield, &Popup::OnClickStep5);
    popup.m_Step6 = AddTask(popup, light, "6", kStringCastShield);
    AddTalk(popup, light, "7", &Popup::OnClickStep7, popup.m_Step7, popup.m_Step7_Label);
    popup.m_Step8 = AddTask(popup, light, "8", kStringUpgradeBear, &Popup::OnClickStep8);
    AddTalk(popup, light, "9", &Popup::OnClickStep9, popup.m_Step9, popup.m_Step9_Label);
    // Has to come after the steps, or the window-wide button of a talk would take its taps.
    AddSkipButton(root, {&popup, &Popup::OnClickSkip});
}

}  // namespace

// Gives back the anchor and not the button, so a caller can hide or show the whole corner.
Object& AddSkipButton(Object& parent, Callback<> onClick) {
    Object& corner = HudParts::AddAnchor(parent, "Skip", Align::TopRight, {-154, -158});
    AddButton(corner, "OnClickSkip", {.size = {280, kTouchSize}}, std::move(onClick),
              {.key = kStringSkip, .icon = "Icon_Skip", .tone = Tone::Slate});
    return corner;
}

// Builds nothing yet: it files `BuildOverlay` under this path, so it has to run before the popup
// is first asked for by that name.
void RegisterTutorialOverlay() { Templates::Register("UI/Dialog/PopupGameTuto", BuildOverlay); }

}  // namespace wl
