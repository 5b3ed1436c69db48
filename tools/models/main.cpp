// Draws creatures to a PNG file, for whoever is shaping them: one creature's model sheet, or all of them
// side by side.

#include <algorithm>
#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "base/files.h"
#include "content/models/creatures/creatures.h"
#include "content/models/kit/card_picture.h"
#include "content/models/kit/creature.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/world/engine.h"
#include "engine/world/world.h"

namespace wl {
namespace {

// Both the page and the camera's background use this colour, so pasted shots show no edges.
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

/// A picture that shots and cards are pasted into. Places and sizes are in pixels.
class Page {
public:
    Page(int width, int height) : m_page(Texture::Create(Image(width, height, ToPixel(kGrass)))) {}

    const Image& Pixels() const { return m_page->Pixels(); }

    void DrawCard(const CreatureDef& def, ETeam team, glm::ivec2 at) {
        m_page->Write(at.x, at.y, CardPicture(CreaturePortrait(def, team)->Pixels(), def.backdrop));
    }

    // Builds the creature anew in the world, poses it at the wanted moment, captures the screen
    // and pastes the result. The position `at` is the top left corner of the shot on the page.
    void DrawShot(const CreatureDef& def, const Shot& shot, glm::ivec2 at, int side) {
        Object& creature = World::Create(def.name, kUp);
        AddCreature(creature, def, shot.team);
        creature.SetRotation(YawRotation(shot.heading));
        creature.Get<Animator>()->Play(shot.state, shot.time);

        // AddCreature must have run by now, since this child is looked up without a check. Its
        // height sets where the camera aims.
        const float height = creature.FindChild("FXDummy_name")->LocalPosition().y;
        m_camera.lens.orthographicSize = shot.viewSize;
        // The 1 is the height at which the creature was created. With the child at 2, the camera
        // sits at 1 + 2 * 0.36 = 1.72.
        m_camera.Obj().SetPosition(kUp * (1 + height * 0.36f));
        m_camera.Obj().SetRotation(Euler(shot.pitch, 0, 0));
        // Captured at twice the size and shrunk by half, which smooths the edges: a 160 pixel shot
        // is drawn at 320.
        Screen::SetSize(side * 2, side * 2);
        m_page->Write(at.x, at.y, Shrink(Renderer::Capture().value(), 2));
        // Every creature is created at the same spot and none is destroyed here, so one left
        // active would show up in the next shot.
        creature.SetActive(false);
    }

    /// A row of four moments of the motion.
    void DrawMotion(const CreatureDef& def, const AnimState& state, glm::ivec2 at, int side) {
        // Shares of the clip's length: a clip of 2 seconds is shown at 0.24, 0.68, 1.04 and 1.94.
        // The row is four sides wide, which is why callers lay out cells of 640 for a side of 160.
        for (const float share : {0.12f, 0.34f, 0.52f, 0.97f}) {
            DrawShot(
                def,
                {.heading = 115, .viewSize = 1.3f, .state = state.name, .time = share * state.clip.length},
                at, side);
            at.x += side;
        }
    }

private:
    TexturePtr m_page;
    // Created in the world, so an Engine must exist before a Page does. The camera sits inside the
    // creature, and the negative near plane keeps the half behind the camera in the picture.
    Camera& m_camera = World::Create("Camera").Add<Camera>(
        CameraDef{.lens = {.orthographic = true, .nearPlane = -10, .farPlane = 10}, .background = kGrass});
};

/// The place of that cell in a grid that is filled row by row.
glm::ivec2 Cell(int index, int columns, glm::ivec2 size) {
    // Cell 7 of 3 columns is column 1, row 2; at 640 by 160 its corner is (640, 320).
    return glm::ivec2(index % columns, index / columns) * size;
}

// Steps of 150 degrees, with the team changing each time. Twelve turns face twelve different ways,
// 30 degrees apart; the first four face 90, 240, 30 and 180.
Shot BattleShot(int turn) {
    return {.team = ETeam(turn % 2), .heading = 90 + 150.f * turn, .pitch = 55, .viewSize = 1.35f};
}

/// The cards, a turn-around, moments of every motion, and both sides from the battle's camera.
Image ModelSheet(const CreatureDef& def) {
    // Two cards and four shots of 320 fill the width. Motions start at 330 and the battle shots at
    // 810, which leaves three rows of 160, room for nine motions.
    Page page(1920, 970);
    page.DrawCard(def, ETeam::Red, {0, 0});
    page.DrawCard(def, ETeam::Blue, {320, 0});
    for (int i = 0; i < 4; ++i)
        page.DrawShot(def, {.team = ETeam(i % 2), .heading = 180.f - 60 * i}, {640 + 320 * i, 0}, 320);

    int index = 0;
    for (const AnimState& state : CreatureAnimator(def.clips()).states)
        page.DrawMotion(def, state, Cell(index++, 3, {640, 160}) + glm::ivec2(0, 330), 160);
    for (int i = 0; i < 12; ++i) page.DrawShot(def, BattleShot(i), {160 * i, 810}, 160);
    return page.Pixels();
}

/// Every creature's card, its close-up, its look in battle, or one of its motions.
std::optional<Image> ContactSheet(std::string_view subject) {
    // The page has room for 28 cards in 7 columns and 4 rows, but for 24 creatures in each of the
    // other layouts: 6 by 4 close-ups, 3 by 8 motions, or 96 battle cells at four to a creature.
    Page page(1920, 1300);
    int index = 0;
    for (const CreatureDef* def : AllCreatures()) {
        if (subject == "cards") {
            page.DrawCard(*def, ETeam::Blue, Cell(index, 7, {274, 325}));
        } else if (subject == "all") {
            page.DrawShot(*def, {.team = ETeam(index % 2), .heading = 125}, Cell(index, 6, {320, 320}), 320);
        } else if (subject == "battle") {
            for (int i = 0; i < 4; ++i)
                page.DrawShot(*def, BattleShot(i), Cell(index * 4 + i, 12, {160, 160}), 160);
        } else {
            const std::vector<AnimState> states = CreatureAnimator(def->clips()).states;
            const auto state = std::ranges::find(states, subject, &AnimState::name);
            // Any other word is taken for a motion's name. One creature without that motion means
            // no sheet at all, and main then prints the usage.
            if (state == states.end()) return {};
            page.DrawMotion(*def, *state, Cell(index, 3, {640, 160}), 160);
        }
        ++index;
    }
    return page.Pixels();
}

// The engine must be there before either sheet creates its Page, and the folder is declared first
// so that it outlives the engine. A creature's name is tried before the words for contact sheets.
std::optional<Image> Draw(std::string_view subject) {
    const TempFolder profile;
    const Engine engine({.dataFolder = profile.Path()});
    const CreatureDef* def = FindCreature(subject);
    return def ? ModelSheet(*def) : ContactSheet(subject);
}

}  // namespace
}  // namespace wl

int main(int argc, char** argv) {
    using namespace wl;
    // The count is tested first, so argv[1] is not read when it is missing. The exit code is 0 for
    // a written file, 1 when writing fails, and 2 for wrong arguments or a subject that gives no
    // sheet.
    if (const std::optional<Image> sheet = argc == 3 ? Draw(argv[1]) : std::nullopt)
        return WriteFileAtomically(argv[2], EncodePng(*sheet)) ? 0 : 1;

    fmt::print(stderr,
               "usage: wildlanes-models SUBJECT FILE.png\n"
               "for every creature: all, battle, cards, or a motion such as Attack\nfor one:");
    for (const CreatureDef* def : AllCreatures()) fmt::print(stderr, " {}", def->name);
    fmt::print(stderr, "\n");
    return 2;
}
