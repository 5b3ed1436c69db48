/*
 * Draws widgets off screen and checks the pixels, along with what the widgets report about
 * themselves. The tests hang widgets under m_root, call Capture to refresh m_picture, and read it
 * through PixelAt and DrawnRect, which convert between pixels and interface units. Both see the
 * last capture, so a changed widget shows in them only after another Capture. Interface points
 * start from the middle of the screen with y pointing up, while row 0 of an image is its top.
 */
#include <gmock/gmock.h>

#include "engine/render/heap_count.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_library.h"
#include "engine/world/clock.h"
#include "support/ui_test.h"

namespace wl {
namespace {

class WidgetDrawing : public UiTest {
protected:
    WidgetDrawing() { Screen::SetSize(960, 540); }

    Label& AddLabel(LabelDef def) { return m_root.AddChild("Label").Add<Label>(std::move(def)); }
    void Capture() { m_picture = Renderer::Capture().value(); }
    Pixel PixelAt(const Vec2& point) const {
        const glm::ivec2 pixel = Ui::ToPixels(point);
        return m_picture.At(pixel.x, pixel.y);
    }
    /// The rectangle around all that differs from the background.
    UiRect DrawnRect() const {
        // Starts inside out, so the first differing pixel sets both corners. If nothing differs it
        // stays that way, which is what IsEmpty then reports.
        UiRect drawn{Vec2(1e9f), Vec2(-1e9f)};
        for (int y = 0; y < m_picture.height; ++y) {
            for (int x = 0; x < m_picture.width; ++x) {
                // The top left pixel stands for the background. A test that wants a black ground
                // covers the whole screen first.
                if (m_picture.At(x, y) == m_picture.At(0, 0)) continue;
                // Measures to the middle of the pixel, so a box comes out up to a pixel smaller
                // than it is; the tolerances in the tests leave room for that.
                const Vec2 point = Ui::FromPixels(Vec2(x, y) + 0.5f);
                drawn = drawn.Union({point, point});
            }
        }
        return drawn;
    }

    Image m_picture;
};

TEST_F(WidgetDrawing, EveryScriptWrapsWithinItsBoxWithAllGlyphs) {
    const std::pair<Language, const char*> texts[] = {
        {Language::Korean, "카드를 선택하고 전장에 배치하여 상대의 기지를 파괴하세요."},
        {Language::Japanese, "カードを選んで戦場に配置し、相手の基地を破壊しましょう。"},
        {Language::ChineseSimplified, "选择一张卡牌并将其放置在战场上，摧毁对手的基地。"},
        {Language::ChineseTraditional, "選擇一張卡牌並將其放置在戰場上，摧毀對手的基地。"},
        {Language::Thai, "เลือกการ์ดแล้ววางลงในสนามรบเพื่อทำลายฐานของฝ่ายตรงข้าม"},
        {Language::Vietnamese, "Chọn một thẻ bài và đặt lên chiến trường để phá hủy căn cứ."},
        {Language::Russian, "Выберите карту и разместите её на поле, чтобы разрушить базу."},
    };
    // Made once, with a key and no text of its own: after each change of the source below it has
    // to pick up the new text and language by itself.
    Label& label = AddLabel({.key = 1, .size = {440, 200}});
    for (const auto& entry : texts) {
        SCOPED_TRACE(entry.second);
        Ui::SetTextSource({[&](int) { return entry.second; }, [&] { return entry.first; }});
        EXPECT_TRUE(label.Fits() && label.HasAllGlyphs());
        EXPECT_EQ(label.FittedFontSize(), 36);
        Capture();
        EXPECT_TRUE(label.WorldRect().Contains(DrawnRect().min) &&
                    label.WorldRect().Contains(DrawnRect().max));
        // One line of size 36 type is lower than 60 units, so a greater height shows that the text
        // did wrap.
        EXPECT_GT(DrawnRect().Size().y, 60);
    }
}

TEST_F(WidgetDrawing, SharedCharactersTakeTheFormsOfTheLanguage) {
    Language language = Language::Japanese;
    // The lambda reads the variable by reference, so assigning to language below is enough to
    // switch it.
    Ui::SetTextSource({.language = [&] { return language; }});
    AddLabel({.text = "直骨", .fontSize = 100});
    Capture();
    const Image japanese = m_picture;
    language = Language::ChineseSimplified;
    Capture();
    EXPECT_FALSE(m_picture.pixels == japanese.pixels);
}

TEST_F(WidgetDrawing, TypeShrinksBeforeWordsBreakAndTextIsCutLast) {
    for (const char* word : {"Einstellungsmenü", "환경설정메뉴입니다"}) {
        const Label& label = AddLabel({.text = word, .size = {200, 300}});
        EXPECT_TRUE(label.Fits());
        // The box has height to spare, so a word split over two lines would fit as well. A height
        // below 36 tells the cases apart: one line of reduced type.
        EXPECT_LT(label.TextRect().Size().y, 36) << word;
    }
    for (const bool wrap : {true, false}) {
        const Label& label = AddLabel({.text = std::string(500, 'W'), .size = {200, 60}, .wrap = wrap});
        EXPECT_FALSE(label.Fits());
        EXPECT_LE(label.TextRect().Size().x, 200);
        EXPECT_LE(label.TextRect().Size().y, 60);
    }
}

TEST_F(WidgetDrawing, BrokenAndEndlessTextsDrawWithoutHarm) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the embedded zero, where a plain literal would end.
    // Around it stand bytes that UTF-8 does not use (FF, C0), an encoded surrogate (ED A0 80) and
    // a three-byte sequence cut off after two (E2 82).
    EXPECT_GT(AddLabel({.text = "a\xFF\xC0\0\xED\xA0\x80z\xE2\x82"s}).Size().x, 200);
    EXPECT_FALSE(AddLabel({.text = std::string(1'000'000, 'W')}).Fits());
    AddLabel({.text = std::string(100'000, '\n') + "x", .size = {100, 0}});
    AddLabel({.text = "x", .size = {1, 1}, .fontSize = -3});
    AddLabel({.text = "x", .outline = 3}).Obj().SetLocalScale(Vec3(1e4f));
    AddLabel({});
    Capture();
}

TEST_F(WidgetDrawing, TextsShareTexturesAndSurviveTheCacheStartingOver) {
    Label& counter = AddLabel({.text = "0", .fontSize = 300});
    for (int i = 0; i < 40; ++i) AddLabel({.text = std::to_string(i)});
    Capture();
    const Image first = m_picture;
    // There are 41 labels here; with a texture for each they would need far more than two calls.
    EXPECT_LE(Renderer::DrawCalls(), 2);

    for (int i = 0; i < 200; ++i) {
        counter.SetText(std::to_string(10'000 + i));
        Renderer::CountDrawCalls();
    }
    counter.SetText("0");
    Capture();
    // The forty small labels were not touched in between, so equality also covers their drawing
    // after 200 large texts have gone through the cache.
    EXPECT_TRUE(m_picture.pixels == first.pixels);
}

TEST_F(WidgetDrawing, FillsCoverTheirShareOfTheBox) {
    // The corners of what a quarter leaves of a box from -200 to 200. Right grows from the left
    // edge: 0.25 of 400 is 100, so it ends at x = -100. Clockwise begins at the top, so its first
    // quarter is the upper right square.
    const std::tuple<Fill, Vec2, Vec2> cases[] = {
        {Fill::Right, {-200, -200}, {-100, 200}}, {Fill::Left, {100, -200}, {200, 200}},
        {Fill::Up, {-200, -200}, {200, -100}},    {Fill::Down, {-200, 100}, {200, 200}},
        {Fill::Clockwise, {0, 0}, {200, 200}},    {Fill::CounterClockwise, {-200, 0}, {0, 200}},
    };
    Sprite& sprite = m_root.Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = {400, 400}, .amount = 0.25f});
    for (const auto& [fill, min, max] : cases) {
        sprite.SetFill(fill);
        Capture();
        EXPECT_LT(glm::distance(DrawnRect().min, min) + glm::distance(DrawnRect().max, max), 4) << int(fill);
    }
}

TEST_F(WidgetDrawing, ChildrenAreFadedAndClippedByTheWidgetsAbove) {
    m_root.Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = Ui::kDesignSize, .color = kBlack});
    Object& group = m_root.AddChild("Group");
    group.Add<Widget>(WidgetDef{.size = {100, 100}, .color = {1, 0, 0, 0.5f}, .clip = true});
    group.AddChild("Child").Add<Sprite>(
        SpriteDef{.name = kSolidSprite, .size = {400, 400}, .color = {1, 1, 1, 0.5f}});
    Capture();
    // Opacities multiply: 0.5 of the group times 0.5 of the child is 0.25, and 0.25 * 255 is about
    // 64 over black. Reading green also shows that the group's red does not tint the child, as
    // that would leave 0.
    EXPECT_NEAR(PixelAt({}).g, 64, 2);
    EXPECT_NEAR(DrawnRect().Size().x, 100, 3);
}

TEST_F(WidgetDrawing, AFlagComesUprightFromTheAtlas) {
    m_root.Add<Sprite>(SpriteDef{.name = "PL", .size = {800, 300}, .keepShape = true});
    Capture();
    // The height of 300 is the limit, and a flag of 4 to 3 is then 400 wide, not 800.
    EXPECT_NEAR(DrawnRect().Size().x, 400, 3);
    // The flag is white over red. White is rich in blue and red is not, so a flag drawn upside
    // down fails here.
    EXPECT_GT(PixelAt({0, 100}).b, 200);
    EXPECT_GT(PixelAt({0, -100}).r, PixelAt({0, -100}).b + 100);
}

TEST_F(WidgetDrawing, PartsOfAPageAreCutFromItsFileAtEverySize) {
    // Odd sides, so that the smaller sizes drop a column and a row.
    const glm::ivec2 side(37, 29);
    Image page(side.x, side.y);
    for (std::size_t i = 0; i < page.pixels.size(); ++i) {
        // Neighbours in a row or a column get different values, so a part cut one pixel off does
        // not pass for the right one.
        const auto value = static_cast<std::uint8_t>(i * 37 % 251);
        page.pixels[i] = {value, static_cast<std::uint8_t>(255 - value), static_cast<std::uint8_t>(i), 255};
    }
    const std::string file = m_profile.Path() / "page.rgba";
    ASSERT_TRUE(WriteFileAtomically(
        file, {reinterpret_cast<const char*>(page.pixels.data()), page.pixels.size() * sizeof(Pixel)}));
    SpriteSheet sheet(file, side);

    Image expected = page;
    // The levels are 37 x 29 at scale 1, 18 x 14 at 0.4 and 9 x 7 at 0.2; expected is halved at
    // the end of each round to keep step.
    for (const float scale : {1.f, 0.4f, 0.2f}) {
        Texture& level = *sheet.TextureFor(scale);
        ASSERT_EQ(glm::ivec2(level.Width(), level.Height()), glm::ivec2(expected.width, expected.height));
        // Checked before and after the cuts: Cut has to do its work without leaving the level's
        // pixels in memory.
        EXPECT_FALSE(level.HoldsPixels());
        // On the full page this is (34, 27), so a part 6 wide from here covers columns 34 to 39,
        // three of them past the last column, 36.
        const glm::ivec2 far(expected.width - 3, expected.height - 2);
        for (const auto& [corner, size] : std::vector<std::pair<glm::ivec2, glm::ivec2>>{
                 {{-1, -1}, {5, 4}}, {{3, 2}, {4, 3}}, {far, {6, 5}}, {{-1, -1}, far + 8}}) {
            const Image part = sheet.Cut(level, corner, size);
            ASSERT_EQ(glm::ivec2(part.width, part.height), size);
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    // Outside the page a part repeats the nearest edge pixel: (-1, -1) must show
                    // what (0, 0) holds.
                    const glm::ivec2 at = glm::clamp(corner + glm::ivec2(x, y), glm::ivec2(0),
                                                     glm::ivec2(expected.width - 1, expected.height - 1));
                    ASSERT_EQ(part.At(x, y), expected.At(at.x, at.y))
                        << "at " << expected.width << " wide, (" << x << ", " << y << ") of a part at ("
                        << corner.x << ", " << corner.y << ")";
                }
            }
        }
        EXPECT_FALSE(level.HoldsPixels());
        EXPECT_EQ(level.Pixels().pixels, expected.pixels);
        expected = Shrink(expected, 2);
    }

    // Five bytes instead of the 4292 that 37 * 29 pixels of four bytes take.
    ASSERT_TRUE(WriteFileAtomically(file, "short"));
    SpriteSheet damaged(file, side);
    EXPECT_EQ(damaged.Cut(*damaged.TextureFor(1), {0, 0}, {2, 2}).pixels, Image(2, 2).pixels);
    EXPECT_TRUE(TakeError("missing or damaged"));
}

TEST_F(WidgetDrawing, PaintingAPageAgainAsksTheHeapForNothing) {
    m_root.Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = Ui::kDesignSize, .color = kBlack});
    Object& panel = m_root.AddChild("Panel");
    panel.Add<Widget>(WidgetDef{.size = {600, 400}, .clip = true});
    panel.AddChild("Caption").Add<Label>(LabelDef{.text = "Ready", .size = {300, 80}});
    for (const int order : {2, -1, 1}) {
        Object& layer = panel.AddChild("Layer");
        layer.Add<SortOrder>(order);
        layer.AddChild("Fill").Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = {100, 100}});
    }
    const auto blocksOfPainting = [&] {
        // Shifts the panel by 0 to 4 units from frame to frame, so that painting meets changed
        // positions.
        panel.SetPosition({static_cast<float>(Clock::FrameCount() % 5), 0, 0});
        Step();
        // Counting starts after Step, which leaves out the blocks that the frame's own work takes.
        const HeapCount count;
        Renderer::DrawOffscreen();
        return count.Blocks();
    };
    // Ten rounds go uncounted, so that buffers and caches can first grow to the size they need.
    for (int i = 0; i < 10; ++i) blocksOfPainting();
    long blocks = 0;
    for (int i = 0; i < 10; ++i) blocks += blocksOfPainting();
    EXPECT_EQ(blocks, 0);
}

TEST_F(WidgetDrawing, APictureFillsItsBoxUprightOnceItHasATexture) {
    Picture& picture = m_root.Add<Picture>(WidgetDef{.size = {600, 200}});
    Capture();
    EXPECT_EQ(PixelAt({}), m_picture.At(0, 0));

    Image image(2, 2, {255, 0, 0, 255});
    image.At(0, 0) = {0, 255, 0, 255};
    picture.SetTexture(Texture::Create(image));
    Capture();
    EXPECT_LT(glm::distance(DrawnRect().Size(), Vec2(600, 200)), 5);
    // Both points lie near the corners, farther out than the texel centres at 150 and 50 units, so
    // exact colours can be expected even if the texture is smoothed.
    EXPECT_EQ(PixelAt({-280, 90}), image.At(0, 0));
    EXPECT_EQ(PixelAt({280, -90}), image.At(1, 1));
}

TEST_F(WidgetDrawing, ARegisteredPictureIsMadeOnceAndOnlyWhenOnScreen) {
    int made = 0;
    Sprites::Register("Face", {100, 100}, [&] {
        ++made;
        return Texture::Create(Image(4, 4, {0, 255, 0, 255}));
    });
    Object& face = m_root.AddChild("Face", {5000, 0, 0});
    face.Add<Sprite>(SpriteDef{.name = "Face"});
    Capture();
    EXPECT_EQ(made, 0);

    face.SetLocalPosition({});
    // Captured twice, so that a picture made anew for each drawing would bring the count to 2.
    Capture();
    Capture();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(PixelAt({}).g, 255);
}

TEST_F(WidgetDrawing, AMissingSpriteIsNotedWhenSetAndShowsNothing) {
    Sprite& sprite = m_root.Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = {100, 100}});
    sprite.SetSprite("");
    sprite.SetSprite("Nowhere");
    // Checked before Capture, so the name has to be noted by SetSprite and not by the drawing.
    EXPECT_THAT(MissingAssets::List(), testing::ElementsAre("sprite Nowhere"));
    EXPECT_TRUE(Logged("Nowhere"));
    Capture();
    EXPECT_TRUE(DrawnRect().IsEmpty());
}

}  // namespace
}  // namespace wl
