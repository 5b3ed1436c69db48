#include "battle_scene/placement/input_to_event.h"
#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"
#include "content/scenes/battlefield/battlefield.h"
#include "content/scenes/battlefield/layout.h"
#include "content/standalone/captions.h"
#include "content/standalone/standalone.h"
#include "content/ui/battle/hud_parts.h"
#include "content/ui/theme/theme.h"
#include "core/tables/catalogue.h"
#include "engine/anim/animator.h"
#include "engine/nav/path_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/ui.h"
#include "engine/world/templates.h"
#include "engine/world/world.h"
#include "lobby/standalone/animations.h"
#include "lobby/standalone/test_panels.h"
#include "net/test_tools/click_handlers.h"
#include "net/test_tools/connect_tools.h"
#include "net/test_tools/scene_controls.h"
#include "net/test_tools/test_unit_control.h"

namespace wl {
namespace {

using namespace Theme;

/// Makes a test unit a sun bear, blue for its owner and red for the others, that falls to the ground and
/// trots.
class TestUnitLook : public Component {
    void OnCreate() override {
        const ETeam eTeam = Obj().Get<NetView>()->IsMine() ? ETeam::Blue : ETeam::Red;
        Wire([&] { AddCreature(Obj(), *FindCreature("sun_bear"), eTeam); });
    }
    void OnStart() override {
        if (Obj().Get<NetView>()->IsMine()) Obj().Get<Body>()->AddForce(-kUp);
    }
    void OnLateFrame() override {
        constexpr float kStill = 0.002f;
        const Vec3 place = Obj().Position() * Vec3(1, 0, 1);
        Obj().Get<Animator>()->SetBool("IsMove", Distance(std::exchange(m_lastPlace, place), place) > kStill);
    }

    Vec3 m_lastPlace;
};

/// Passes the ground's clicks on, but not those that were meant for a widget above it.
class GroundClick : public Component {
public:
    explicit GroundClick(Callback<> onClick) {
        // Asked at the press, since the click may take the widget away.
        DeclareMessage("OnPress", [this] { m_onWidget = static_cast<bool>(Ui::ObjectUnderPointer()); });
        DeclareMessage("OnClick", [this, onClick] {
            if (!m_onWidget) onClick();
        });
    }

private:
    bool m_onWidget = false;
};

void BuildTestUnit(Object& root) {
    root.Add<CapsuleCollider>(0.5f, 1.f, kUp * 0.5f);
    root.Add<Body>();
    root.Add<PathAgent>(0.5f, 2.5f).SetEnabled(false);
    root.Add<TestUnitLook>();
    root.Add<TestUnitControl>().selectEffect = Instantiate("Effects/ef_skill_arround", {.parent = &root});
}

/// These scenes start without the loading page, so they read the tables from the build. They also do without
/// a `SceneBase`, whose client manager would take over the connection.
Object& BeginScene() {
    TORVA::TBL::LoadBuiltTables();
    return *Instantiate("UI/UIRoot")->FindChild("Page");
}

Object& AddTools() {
    Object& tools = World::Create("TestTools");
    tools.Add<TestConnectGui>().m_buttonSprite = Toned("Button", Tone::Green);
    return tools;
}

void BuildTestLobby() {
    Object& page = BeginScene();
    AddBackdrop(page);
    Object& tools = AddTools();
    tools.Add<TestSceneLobby>();
    tools.Add<ServerTest>();

    const ButtonParts signIn = AddButton(page, "OnClickEvent", {{0, 420}, {900, 120}}, {},
                                         {.key = Caption::kTestSignIn, .tone = Tone::Blue});
    signIn.button.onClick.Add(&signIn.root.Add<TestButton>(), &TestButton::OnClickEvent);
}

Battlefield BuildOpenField() {
    const Battlefield field = BuildBattlefield({.buildings = false});
    field.mapLight->intensity = LightDef().intensity;
    field.towerCenter->SetPosition({});
    field.towerCenterRoad->SetActive(true);
    field.towerCenterCut->SetActive(false);
    field.towerCenterWall->SetActive(false);
    field.camera->Obj().Add<InputToEvent>();
    return field;
}

void BuildTestGame() {
    constexpr int kControlView = 1;
    Object& page = BeginScene();
    Object& tools = AddTools();
    // The button gives no version and the automatic connection does, and only equal versions meet.
    tools.Add<ConnectAndJoinFix>().AutoConnect = false;

    auto& control = World::Create("TestGameControl").Add<TestGameControl>();
    control.View().PlaceInScene(kControlView);
    AddButton(HudParts::AddAnchor(page, "Corner", Align::BottomRight, {-200, 76}), "OnClickRoom",
              {.size = {360, 120}}, {&control, &TestGameControl::OnClickRoom},
              {.key = Caption::kRooms, .icon = "Icon_Friends"});

    auto& spawner = tools.Add<OnClickSpawn>();
    spawner.Target = World::Create("Target", kUp * Field::kGroundY);
    BuildOpenField().ground->Add<GroundClick>(Callback<>{&spawner, &OnClickSpawn::OnClick});
}

void BuildTestUi() {
    Object& page = BeginScene();
    // Larger than any window by more than it drifts.
    auto& drift =
        AddPanel(page, "Backdrop", {.size = {3380, 1560}}, "Backdrop_Forest").Obj().Add<TileBGAni>();
    drift.m_Speed = 20;
    drift.m_Bound = {-200, -60, 400, 120};

    Object& panel = AddPanel(page, "Panel", {{0, -170}, {960, 440}}).Obj();
    auto& test = panel.Add<UITest>();
    test.mLabel = AddText(panel, "mLabel", {{0, 30}, {800, 60}}, {.color = kGold});
    AddButton(panel, "OnClickTest", {{-210, -110}, {380, 120}}, {&test, &UITest::OnClickTest},
              {.key = Caption::kTest, .tone = Tone::Blue});
    panel.Add<TestUI>().parentObject = AddGroup(panel, "parentObject", {0, 130});

    auto& wave = panel.Add<TextureWave>();
    wave.WaveTexture = AddIcon(page, "WaveTexture", {{0, 280}, {760, 360}}, "Logo");
    AddButton(panel, "Wave", {{210, -110}, {380, 120}}, {&wave, &TextureWave::Wave},
              {.key = Caption::kWiggle});
}

}  // namespace

void Standalone::RegisterTestScenes() {
    Templates::Register(OnClickSpawn::kUnitTemplate, BuildTestUnit);
    Scenes::Register("TestLobby", BuildTestLobby);
    Scenes::Register("TestGame", BuildTestGame);
    Scenes::Register("TestUI", BuildTestUi);
}

}  // namespace wl
