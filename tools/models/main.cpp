// Draws a creature's model sheet to a PNG file, for whoever is shaping it: the portraits, a turn-around,
// moments of every motion, and both sides at the size and angle of a battle.

#include <string_view>

#include <fmt/core.h>

#include "base/files.h"
#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/quads.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/world/engine.h"
#include "engine/world/world.h"

namespace wl {
namespace {

constexpr Color kGrass = Hex(0x79b851);

/// One framed view of the sheet.
struct Shot {
    ETeam team = ETeam::Blue;
    float heading = 140;
    float pitch = 20;
    float viewSize = 1.05f;
    std::string_view state = "Idle";
    float time = 0;
};

class ModelSheet {
public:
    explicit ModelSheet(const CreatureDef& def) : m_def(def) {}

    Image Draw() {
        DrawPortrait(ETeam::Red, {0, 0});
        DrawPortrait(ETeam::Blue, {1, 0});
        for (int i = 0; i < 4; ++i)
            DrawShot({.team = ETeam(i % 2), .heading = 180.f - 60 * i}, {2 + i, 0}, 1);

        int place = 0;
        for (const AnimState& state : CreatureAnimator(m_def.clips()).states) {
            for (const float share : {0.12f, 0.34f, 0.52f, 0.97f}) {
                DrawShot({.heading = 115,
                          .viewSize = 1.2f,
                          .state = state.name,
                          .time = share * state.clip.length},
                         {place % 12, 2 + place / 12}, 2);
                ++place;
            }
        }
        for (int i = 0; i < 12; ++i) {
            DrawShot({.team = ETeam(i % 2), .heading = 90 + 30.f * i, .pitch = 55, .viewSize = 1.5f}, {i, 5},
                     2);
        }
        return m_sheet->Pixels();
    }

private:
    static constexpr int kCell = 320;

    void DrawPortrait(ETeam team, glm::ivec2 cell) {
        const TexturePtr portrait = CreaturePortrait(m_def, team);
        SetQuadSource({}, [&](std::vector<Quad>& quads) {
            const Vec2 half = Vec2(kPortraitSize) / Vec2(kPortraitSize.y);
            quads.push_back(Quad::Upright(-half, half, kWhite, portrait.get()));
        });
        m_camera.lens.orthographicSize = 1;
        m_camera.background = Hex(0xf1e3c0);
        Paste(cell, 1);
        SetQuadSource({}, nullptr);
    }

    void DrawShot(const Shot& shot, glm::ivec2 cell, int division) {
        Object& creature = World::Create(m_def.name, kUp);
        AddCreature(creature, m_def, shot.team);
        creature.SetRotation(YawRotation(shot.heading));
        creature.Get<Animator>()->Play(shot.state, shot.time);

        const float height = creature.FindChild("FXDummy_name")->LocalPosition().y;
        m_camera.lens.orthographicSize = shot.viewSize;
        m_camera.background = kGrass;
        m_camera.Obj().SetPosition(kUp * (1 + height * 0.4f));
        m_camera.Obj().SetRotation(Euler(shot.pitch, 0, 0));
        Paste(cell, division);
        creature.SetActive(false);
    }

    void Paste(glm::ivec2 cell, int division) {
        const int side = kCell / division;
        Screen::SetSize(side * 2, side * 2);
        m_sheet->Write(cell.x * side, cell.y * side, Shrink(Renderer::Capture().value(), 2));
    }

    const CreatureDef& m_def;
    TexturePtr m_sheet = Texture::Create(Image(6 * kCell, 3 * kCell));
    Camera& m_camera = World::Create("Camera").Add<Camera>(
        CameraDef{.lens = {.orthographic = true, .nearPlane = -10, .farPlane = 10}});
};

}  // namespace
}  // namespace wl

int main(int argc, char** argv) {
    using namespace wl;
    for (const CreatureDef* def : AllCreatures()) {
        if (argc != 3 || std::string_view(argv[1]) != def->name) continue;
        const TempFolder profile;
        const Engine engine({.dataFolder = profile.Path()});
        return WriteFileAtomically(argv[2], EncodePng(ModelSheet(*def).Draw())) ? 0 : 1;
    }
    fmt::print(stderr, "usage: wildlanes-models CREATURE FILE.png\ncreatures:");
    for (const CreatureDef* def : AllCreatures()) fmt::print(stderr, " {}", def->name);
    fmt::print(stderr, "\n");
    return 2;
}
