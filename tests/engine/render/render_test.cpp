/*
 * Draws small worlds and checks what comes out: single pixels, whole pictures, the areas drawn
 * again, and counts of draw calls, vertices, heap blocks and vertex stores. RenderTest sets up a
 * picture in which pixels and world units match, so expected positions can be read off the places
 * of the objects. The renderer keeps its picture, and a start of the list that stays the same,
 * from one drawing to the next, which makes the order of captures part of several tests:
 * DrawnWhole drops what was kept and so comes after the drawing under test.
 */
#include <cmath>
#include <cstdlib>

#include <malloc.h>

#include "base/files.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/heap_count.h"
#include "engine/render/light.h"
#include "engine/render/mesh_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/portrait.h"
#include "engine/render/quads.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/world/clock.h"
#include "support/engine_test.h"

namespace wl {

// Googletest finds this through the namespace of its argument, which is why it stands outside the
// unnamed namespace below.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// Adds a square of side 10 that faces -z.
void AddSquare(Mesh& mesh, const Vec3& middle, const Color& color, int part = 0) {
    // The new points go after those already in the mesh, so the faces count from here. Points of
    // part 0 go with the renderer's own object, those of part 1 and up with the objects given to
    // SetParts, in order.
    const auto first = static_cast<std::uint32_t>(mesh.points.size());
    for (const Vec3& corner : {Vec3(-5, -5, 0), Vec3(-5, 5, 0), Vec3(5, 5, 0), Vec3(5, -5, 0)}) {
        mesh.points.push_back({middle + corner, part});
    }
    mesh.faces.push_back({{first, first + 1, first + 2}, {color, color, color}});
    mesh.faces.push_back({{first, first + 2, first + 3}, {color, color, color}});
}

MeshPtr Square(const Color& color) {
    auto mesh = std::make_shared<Mesh>();
    AddSquare(*mesh, {}, color);
    return mesh;
}

/// A screen of 100 x 100 pixels on which one world unit is one pixel.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::SetSize(100, 100);
        // Leaves out the UI layer, so that a test can add a UI camera of greater depth that draws
        // over this one.
        AddCamera(~LayerMask{"UI"}, 0);
    }

    static Camera& AddCamera(LayerMask layers, int depth) {
        // The orthographic size is half the height: 50 gives 100 units over 100 pixels. The near
        // plane lies behind the camera, so that meshes at negative z are seen as well.
        const Lens lens{.orthographic = true, .orthographicSize = 50, .nearPlane = -100, .farPlane = 100};
        return World::Create("Camera").Add<Camera>(CameraDef{lens, layers, depth});
    }

    static MeshRenderer& AddUnlit(MeshPtr mesh, const Vec3& position = {}, MaterialDef material = {}) {
        // Full glow keeps lighting out of it, so the expected pixels follow from the mesh's
        // colours and the material alone.
        material.glow = 1;
        return World::Create("Mesh", position).Add<MeshRenderer>(std::move(mesh), material);
    }

    // Takes units from the middle of the picture with y up, while its rows count down: (40, -40)
    // reads column 90, row 90. Each call captures anew and so sees changes made just before.
    static Pixel PixelAt(int x, int y) { return Renderer::Capture().value().At(50 + x, 50 - y); }

    /// A translucent square at `moverX` over the backdrop and under an opaque popup, as on a title screen.
    static void AddMoverUnderAPopup(Texture& backdrop, const float& moverX) {
        AddCamera({"UI"}, 1);
        // The source reads the backdrop and moverX through references when it is asked for quads.
        // A test moves the square by setting its own variable, and both must outlive the drawing.
        SetQuadSource("UI", [&backdrop, &moverX](std::vector<Quad>& quads) {
            quads.push_back(Quad::Upright({-50, -50}, {50, 50}, kWhite, &backdrop));
            quads.push_back(Quad::Upright({moverX, -5}, {moverX + 10, 5}, {0, 1, 0, 0.5f}));
            // Covers -30 to 30 both ways, so the square of 10 is wholly hidden while moverX is
            // between -30 and 20.
            quads.push_back(Quad::Upright({-30, -30}, {30, 30}, kWhite));
        });
    }
};

TEST_F(RenderTest, AMeshWithAReachIsSkippedOnlyWhenWhollyOutOfView) {
    // The view is turned by 30 degrees and opens 45 to either side, so its left edge runs at -15
    // degrees: 50 * tan(15) = 13.4 at z = 50.
    Camera::Main()->lens = {.fieldOfView = 90};
    Camera::Main()->Obj().SetRotation(YawRotation(30));
    MeshRenderer& square = AddUnlit(Square(kRed));
    // Half the diagonal of a square of side 10 is 7.07, which this reach just covers.
    square.SetReach(7.1f);

    // At this distance the view's left edge is at x = -13.4.
    square.Obj().SetPosition({-16, 0, 50});
    // The square's middle is out of view, but it spans x = -21 to -11 and so crosses the edge.
    EXPECT_EQ(PixelAt(-49, 0), ToPixel(kRed));
    // Now it spans -45 to -35, farther from the edge than its reach.
    square.Obj().SetPosition({-40, 0, 50});
    EXPECT_EQ(Renderer::CountDrawCalls(), 0);
}

TEST_F(RenderTest, CamerasConvertPointsAsTheyDrawThem) {
    Screen::SetSize(200, 160);
    Camera& camera = *Camera::Main();
    camera.lens = {.fieldOfView = 50, .fitAspect = 2};
    camera.Obj().SetPosition({-20, 30, -90});
    camera.Obj().SetRotation(Euler(15, 10, 0));
    // Chosen to land away from the middle of the picture, (100, 80), so that a swapped or flipped
    // axis fails the comparisons.
    const Vec3 point{25, 20, 0};
    AddUnlit(Square(kRed), point);

    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_GT(onScreen.x, 110);
    EXPECT_LT(onScreen.y, 75);
    EXPECT_EQ(Renderer::Capture()->At(onScreen.x, onScreen.y), ToPixel(kRed));
    // The z of onScreen carries the depth, without which a place on the screen would stand for a
    // whole line in the world.
    EXPECT_LT(Distance(camera.ScreenToWorld(onScreen), point), 0.01f);
    const Ray ray = camera.RayThrough(onScreen);
    // Going the point's distance along the ray ends at the point only if the direction has length
    // 1.
    EXPECT_LT(Distance(ray.origin + ray.direction * Distance(ray.origin, point), point), 0.01f);
    // The camera looks towards +z from z = -90, so this point is behind it.
    EXPECT_LT(camera.WorldToViewport({0, 0, -200}).z, 0);
}

TEST_F(RenderTest, LaterCamerasDrawTheirOwnLayersOverEarlierOnes) {
    Camera& ui = AddCamera({"UI"}, 10);
    // The red square is nearer than the green one, so by depth alone it would be on top; the later
    // camera has to win all the same.
    AddUnlit(Square(kRed), {0, 0, -50});
    AddUnlit(Square(kGreen), {6, 0, 50}).Obj().SetLayer("UI");

    EXPECT_EQ(Camera::ForLayer("UI"), &ui);
    EXPECT_NE(Camera::Main(), &ui);
    // x = 3 lies in both squares, red from -5 to 5 and green from 1 to 11, while x = 8 lies in the
    // green alone.
    EXPECT_EQ(PixelAt(3, 0), ToPixel(kGreen));
    ui.Obj().SetActive(false);
    EXPECT_EQ(PixelAt(3, 0), ToPixel(kRed));
    EXPECT_EQ(PixelAt(8, 0), ToPixel(kBlack));
}

TEST_F(RenderTest, PartsFollowTheirObjectsAndABakedPoseStays) {
    auto mesh = std::make_shared<Mesh>();
    AddSquare(*mesh, {}, kRed, 1);
    AddSquare(*mesh, {}, kGreen, 2);
    MeshRenderer& model = AddUnlit(mesh, {0, -20, 0});
    // Scale 2 puts the arm 20 units to the right with a square 20 wide, from 10 to 30. Once moved
    // to local -10, it covers -30 to -10.
    model.Obj().SetLocalScale(Vec3(2));
    Object& arm = model.Obj().AddChild("Arm", {10, 0, 0});
    Object& hat = model.Obj().AddChild("Hat");
    model.SetParts({arm, hat});
    hat.SetActive(false);

    // The baked pose holds the arm's place and the scale but not the model's position: shown at y
    // = 20 by an object of scale 1, it still covers 10 to 30. The hat was inactive when baked, so
    // it is missing there too.
    auto baked = std::make_shared<Mesh>();
    model.BakePose(*baked);
    AddUnlit(baked, {0, 20, 0});
    arm.SetLocalPosition({-10, 0, 0});

    EXPECT_EQ(PixelAt(-28, -20), ToPixel(kRed));
    EXPECT_EQ(PixelAt(28, 20), ToPixel(kRed));
    EXPECT_EQ(PixelAt(0, -20), ToPixel(kBlack));
    EXPECT_EQ(PixelAt(0, 20), ToPixel(kBlack));
    // The model and the baked mesh share the one call.
    EXPECT_EQ(Renderer::DrawCalls(), 1);
}

TEST_F(RenderTest, MaterialsLightAndMeshEffectsChangeOneRendererOnly) {
    const MeshPtr mesh = Square(Rgb(100, 100, 100));
    Material& material = AddUnlit(mesh).GetMaterial();
    MeshRenderer& other = AddUnlit(mesh, {20, 0, 0});
    material.SetColor("_AmbientColor", Rgb(50, 0, 0));
    material.SetColor("_EmissionColor", Rgb(0, 20, 0));
    // Ambient and emission are added to the mesh's 100: 100 + 50, 100 + 20 and 100 + 0.
    EXPECT_EQ(PixelAt(0, 0), (Pixel{150, 120, 100, 255}));
    material.SetFloat("_Missing", 1);
    EXPECT_TRUE(TakeError("_Missing"));

    auto& effect = World::Create("Effect").Add<MeshEffect>(MeshEffectDef{.tint = kBlue});
    effect.Bind(other.Obj());
    // The tint multiplies, so blue keeps its 100 while red and green become 0. Had the other
    // renderer's material leaked into this one, red would not be 0 after the ambient is added.
    EXPECT_EQ(PixelAt(20, 0), (Pixel{0, 0, 100, 255}));
    effect.Clear();
    EXPECT_EQ(PixelAt(20, 0), (Pixel{100, 100, 100, 255}));

    // Without glow the light counts, which the fall in intensity below then has to show.
    other.GetMaterial().SetFloat("_Glow", 0);
    Light& light = World::Create("Sun").Add<Light>();
    const Pixel lit = PixelAt(20, 0);
    light.intensity = 0.2f;
    EXPECT_LT(PixelAt(20, 0).r, lit.r - 20);
}

TEST_F(RenderTest, AFadedBodyShowsWhatIsBehindItButNotItsInsides) {
    auto body = std::make_shared<Mesh>();
    // One unit behind the red square in the same mesh, this one stands for the inside of the body.
    AddSquare(*body, {0, 0, 1}, kGreen);
    AddSquare(*body, {}, kRed);
    AddUnlit(body).GetMaterial().SetColor("_Color", {1, 1, 1, 0.4f});
    AddUnlit(Square(kBlue), {0, 0, 10});
    // Red at 0.4 gives 102, and the blue behind keeps 0.6 of 255, which is 153. Green stays 0
    // because the inner square is not blended in.
    EXPECT_EQ(PixelAt(0, 0), (Pixel{102, 0, 153, 255}));

    AddUnlit(Square(kGreen), {0, 0, -5}, {.transparency = Transparency::Additive});
    // The additive square brings 255 of green and takes nothing from the red and blue below it.
    EXPECT_EQ(PixelAt(0, 0), (Pixel{102, 255, 153, 255}));
}

// The picture as a whole redraw gives it: a change of size leaves nothing kept to draw over.
Image DrawnWhole() {
    Screen::SetSize(99, 100);
    // The picture kept for the usual size is lost here, so a caller takes the captures it wants to
    // compare first.
    Renderer::Capture();
    Screen::SetSize(100, 100);
    return Renderer::Capture().value();
}

// A backdrop of red and blue squares, which shows whether it was copied in the right place.
TexturePtr Checks() {
    Image checks(2, 2, ToPixel(kRed));
    checks.At(1, 0) = checks.At(0, 1) = ToPixel(kBlue);
    return Texture::Create(checks);
}

TEST_F(RenderTest, AFrameThatChangedLittleIsDrawnAgainOnlyThereYetAsIfWhole) {
    AddUnlit(Square(kGreen), {-30, 30, 0});
    MeshRenderer& moving = AddUnlit(Square(kRed));
    Renderer::Capture();
    // The second place repeats the first, which gives a frame without a change.
    for (const Vec3& place : {Vec3(20, 0, 0), Vec3(20, 0, 0), Vec3(40, -40, 0)}) {
        moving.Obj().SetPosition(place);
        const Image picture = Renderer::Capture().value();
        EXPECT_TRUE(picture.pixels == DrawnWhole().pixels) << "at " << place.x << ", " << place.y;
    }
    // The square's first place has to be cleared although no mesh is drawn there now.
    EXPECT_EQ(PixelAt(0, 0), ToPixel(kBlack));
    EXPECT_EQ(PixelAt(40, -40), ToPixel(kRed));
}

// A window that keeps its buffer is drawn into only where its own last picture differs, whatever was drawn
// offscreen in between. Without a display, the areas are all that can be seen.
TEST_F(RenderTest, AWindowThatKeepsItsBufferIsDrawnOnlyWhereItsOwnPictureChanged) {
    MeshRenderer& moving = AddUnlit(Square(kRed));
    const PixelArea whole = PixelArea::Whole({100, 100});
    // The first argument asks for a whole drawing, the second says that the window keeps its
    // buffer. What comes back is the area drawn.
    EXPECT_EQ(Renderer::DrawToWindow(false, true), whole) << "the first picture";
    EXPECT_TRUE(Renderer::DrawToWindow(false, true).IsEmpty()) << "no change asks for no drawing";
    EXPECT_EQ(Renderer::DrawToWindow(true, true), whole) << "drawn whole when asked";

    moving.Obj().SetPosition({20, 0, 0});
    Renderer::Capture();  // Offscreen, so the window still shows the square where it was.
    const PixelArea moved = Renderer::DrawToWindow(false, true);
    // Columns 45 to 55 before and 65 to 75 after, by rows 45 to 55, with a margin of 2 on each
    // side.
    EXPECT_EQ(moved, (PixelArea{{43, 43}, {77, 57}})) << "around the square before and after";

    const TexturePtr text = Texture::Create(Image(1, 1, ToPixel(kGreen)));
    AddCamera({"UI"}, 1);
    SetQuadSource("UI", [&](std::vector<Quad>& quads) {
        quads.push_back(Quad::Upright({-40, 30}, {-30, 40}, kWhite, text.get()));
    });
    // Brings the window up to date with the new quad, so that the texture is the one thing that
    // changes next.
    Renderer::DrawToWindow(false, true);
    text->Write(0, 0, Image(1, 1, ToPixel(kBlue)));
    Renderer::Capture();  // It takes the new pixels up, which the window has not shown.
    // The vertices are as they were, so comparing them would find nothing; the changed texels make
    // it a whole drawing.
    EXPECT_EQ(Renderer::DrawToWindow(false, true), whole);

    EXPECT_EQ(Renderer::DrawToWindow(false, false), whole) << "copied in, whole";
    EXPECT_EQ(Renderer::DrawToWindow(false, true), whole) << "the copy took the place of its picture";
}

// A translucent square moves over a still backdrop and under an opaque popup, as on a title screen.
TEST_F(RenderTest, AStillStartIsKeptAndWhatAnOpaquePopupHidesLeftYetTheFrameIsAsIfWhole) {
    const TexturePtr backdrop = Checks();
    float moverX = -45;
    AddMoverUnderAPopup(*backdrop, moverX);

    Renderer::Capture();
    std::vector<Image> pictures;
    std::vector<Drawing> drawings;
    const std::vector<float> places{-40, -35, -10, 5};
    for (const float x : places) {
        moverX = x;
        pictures.push_back(Renderer::Capture().value());
        drawings.push_back(Renderer::LastDrawing());
    }
    // Three quads of six vertices. The 12 further on are the mover and the popup without the
    // backdrop.
    EXPECT_EQ(drawings[0].vertices, 18u) << "the first change";
    EXPECT_EQ(drawings[2].vertices, 12u) << "the backdrop is kept once two frames began with it";
    EXPECT_GT(drawings[2].pixels, 0);
    // From -35 to -10 the mover's box is 35 by 10, with the margin 39 by 14, or 546 pixels. That
    // is more than the 480 allowed here, so the part under the popup has to be left out to pass.
    EXPECT_LT(drawings[2].pixels, 32 * 15) << "less than the whole change, part of which the popup hides";
    // Going from -10 to 5, the mover changes -12 to 17 with the margin, well inside the popup.
    EXPECT_EQ(drawings[3].pixels, 0) << "a change wholly under the popup";

    // Runs after the captures above, because a whole drawing would drop the kept backdrop that
    // their counts depend on.
    for (std::size_t i = 0; i < places.size(); ++i) {
        moverX = places[i];
        EXPECT_TRUE(DrawnWhole().pixels == pictures[i].pixels) << "at " << places[i];
    }
}

// Small parts that show up and go over a still backdrop, as twinkles do, change the list's shape: the
// backdrop is still kept, not drawn again with all the rest.
TEST_F(RenderTest, AKeptStartOutlivesPartsThatComeAndGoAfterItYetTheFrameIsAsIfWhole) {
    const TexturePtr backdrop = Checks();
    float moverX = -45;
    bool twinkle = false;
    AddCamera({"UI"}, 1);
    SetQuadSource("UI", [&](std::vector<Quad>& quads) {
        quads.push_back(Quad::Upright({-50, -50}, {50, 50}, kWhite, backdrop.get()));
        quads.push_back(Quad::Upright({moverX, -5}, {moverX + 10, 5}, {0, 1, 0, 0.5f}));
        // Added last, so the list begins the same way with it and without it.
        if (twinkle) quads.push_back(Quad::Upright({20, 20}, {30, 30}, {1, 1, 0, 0.5f}));
    });

    Renderer::Capture();
    const struct {
        float x;
        bool twinkle;
        // Six vertices to a quad: the first frame draws backdrop and mover, the later ones the
        // mover alone or the mover and the twinkle.
        std::size_t vertices;
    } frames[] = {{-40, false, 12}, {-35, false, 6}, {-30, true, 12}, {-25, true, 12}, {-20, false, 6}};
    std::vector<Image> pictures;
    for (const auto& frame : frames) {
        moverX = frame.x;
        twinkle = frame.twinkle;
        pictures.push_back(Renderer::Capture().value());
        EXPECT_EQ(Renderer::LastDrawing().vertices, frame.vertices) << "at " << frame.x;
    }
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        moverX = frames[i].x;
        twinkle = frames[i].twinkle;
        EXPECT_TRUE(DrawnWhole().pixels == pictures[i].pixels) << "at " << frames[i].x;
    }
}

// A large texture, blank but for a square in its middle, turns over a backdrop, as rays do on a title
// screen: what the blank texels would have covered is not drawn again.
TEST_F(RenderTest, ATurningTextureIsDrawnAgainOnlyWhereItIsNotBlankYetTheFrameIsAsIfWhole) {
    const TexturePtr backdrop = Checks();
    Image middle(64, 64, Pixel{0, 0, 0, 0});
    // 16 of the 64 texels across are opaque. The quad is 80 pixels wide, which makes 1.25 pixels
    // to a texel.
    for (int y = 24; y < 40; ++y) {
        for (int x = 24; x < 40; ++x) middle.At(x, y) = ToPixel(kGreen);
    }
    const TexturePtr turning = Texture::Create(middle);
    float degrees = 0;
    AddCamera({"UI"}, 1);
    SetQuadSource("UI", [&](std::vector<Quad>& quads) {
        quads.push_back(Quad::Upright({-50, -50}, {50, 50}, kWhite, backdrop.get()));
        Quad quad = Quad::Upright({-40, -40}, {40, 40}, {1, 1, 1, 0.5f}, turning.get());
        const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
        // The quad is centred on the origin, so turning its corners about that point turns it in
        // place. glm takes the matrix column by column.
        for (Quad::Corner& corner : quad.corners) corner.position = glm::mat2(c, s, -s, c) * corner.position;
        quads.push_back(quad);
    });

    Renderer::Capture();
    std::vector<Image> pictures;
    const std::vector<float> angles{10, 20, 35, 35, 50};
    for (const float angle : angles) {
        degrees = angle;
        pictures.push_back(Renderer::Capture().value());
        const std::int64_t pixels = Renderer::LastDrawing().pixels;
        // The angle 35 comes twice, and the fourth picture is the repeat.
        if (angle == 35 && pictures.size() == 4) {
            EXPECT_EQ(pixels, 0) << "the same picture";
        } else {
            EXPECT_GT(pixels, 0) << angle;
            // The middle square, 20 pixels wide with a texel more for filtering, turned: not the 80 of the
            // quad.
            EXPECT_LT(pixels, 48 * 48) << angle;
        }
    }
    for (std::size_t i = 0; i < angles.size(); ++i) {
        degrees = angles[i];
        EXPECT_TRUE(DrawnWhole().pixels == pictures[i].pixels) << "at " << angles[i];
    }
}

// A window that keeps its buffer draws over a kept backdrop, only where the picture changed and the popup
// leaves it showing: that drawing too runs every frame.
TEST_F(RenderTest, AFrameDrawnInPlaceOverAKeptStartAsksTheHeapForNothing) {
    const TexturePtr backdrop = Texture::Create(Image(2, 2, ToPixel(kBlue)));
    float moverX = -45;
    AddMoverUnderAPopup(*backdrop, moverX);

    std::vector<Drawing> drawings;
    const auto blocksOfDrawing = [&](int frames) {
        long blocks = 0;
        for (int i = 0; i < frames; ++i) {
            // The x runs from -45 to -37 and starts again, so neighbouring frames differ, and part
            // of the square stays outside the popup, which begins at -30.
            moverX = -45.f + static_cast<float>(i % 9);
            const HeapCount count;
            Renderer::DrawToWindow(false, true);
            // Read before the push_back below, so that growth of the vector is not taken for a
            // block of the drawing.
            blocks += count.Blocks();
            drawings.push_back(Renderer::LastDrawing());
        }
        return blocks;
    };
    // The first round lets storage grow and the backdrop become a kept start. Its drawings are
    // then dropped, so that the 30 checked are those of the second round.
    blocksOfDrawing(30);
    drawings.clear();
    EXPECT_EQ(blocksOfDrawing(30), 0);
    ASSERT_EQ(drawings.size(), 30u);
    for (const Drawing& drawing : drawings) {
        EXPECT_EQ(drawing.vertices, 12u) << "the backdrop is kept";
        EXPECT_GT(drawing.pixels, 0);
        EXPECT_LT(drawing.pixels, 100 * 100) << "only the changed area";
    }
}

TEST_F(RenderTest, QuadsKeepTheirOrderAndClipWhileSharingDrawCalls) {
    Image halves(2, 1, ToPixel(kRed));
    halves.At(1, 0) = ToPixel(kBlue);
    const TexturePtr frame = Texture::Create(halves);
    const TexturePtr text = Texture::Create(Image(1, 1, ToPixel(kGreen)));
    AddCamera({"UI"}, 1);
    SetQuadSource("UI", [&](std::vector<Quad>& quads) {
        // Frames of 8 at steps of 10 do not touch one another, so the ten can share a call, and so
        // can the ten texts on them. The wide quad lies over both kinds and needs a third.
        for (float x = -50; x < 50; x += 10) {
            quads.push_back(Quad::Upright({x, 0}, {x + 8, 20}, kWhite, frame.get()));
            quads.push_back(Quad::Upright({x, 5}, {x + 8, 15}, kWhite, text.get()));
        }
        // 80 wide, with its red half from 0 to 40. Cut off at 18 it is red at x = 16; squeezed
        // into 18 it would be blue there.
        quads.push_back(Quad::Upright({0, -40}, {80, 10}, kWhite, frame.get()));
        quads.back().clipMax.x = 18;
    });

    EXPECT_EQ(PixelAt(-46, 8), ToPixel(kGreen));
    EXPECT_EQ(PixelAt(16, 8), ToPixel(kRed));  // On top, and cut off rather than squeezed.
    EXPECT_EQ(PixelAt(24, 8), ToPixel(kGreen));
    EXPECT_EQ(Renderer::CountDrawCalls(), 3);

    // The image starts one column left of the texture and is larger than it, so just a part of it
    // falls on the texture's single texel.
    text->Write(-1, 0, Image(2, 2, ToPixel(kBlue)));
    EXPECT_EQ(PixelAt(-46, 8), ToPixel(kBlue));
}

TEST_F(RenderTest, AReloadableTextureLetsGoOfItsPixelsOnceDrawnAndLoadsThemForANewDevice) {
    int loads = 0;
    // Counts its own runs, so that the test can tell a load from a use of what the device already
    // has.
    const TexturePtr page = Texture::Reloadable(2, 1, [&] {
        ++loads;
        Image halves(2, 1, ToPixel(kRed));
        halves.At(1, 0) = ToPixel(kBlue);
        return halves;
    });
    const auto show = [&] {
        AddCamera({"UI"}, 1);
        SetQuadSource("UI", [&](std::vector<Quad>& quads) {
            quads.push_back(Quad::Upright({-40, -10}, {40, 10}, kWhite, page.get()));
        });
    };
    show();
    EXPECT_FALSE(page->HoldsPixels());
    EXPECT_EQ(PixelAt(-30, 0), ToPixel(kRed));
    EXPECT_EQ(PixelAt(30, 0), ToPixel(kBlue));
    EXPECT_EQ(PixelAt(30, 0), ToPixel(kBlue));
    // Three pictures came from one load.
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(page->HoldsPixels());

    EXPECT_EQ(page->Pixels().At(1, 0), ToPixel(kBlue));  // Another use in between loads them.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(PixelAt(-30, 0), ToPixel(kRed));
    EXPECT_FALSE(page->HoldsPixels());

    Restart();
    // Sets up again what the fixture's constructor made for the world before. The page is held by
    // the test and lives on, but the new device has to get its pixels afresh.
    Screen::SetSize(100, 100);
    AddCamera(~LayerMask{"UI"}, 0);
    show();
    EXPECT_EQ(PixelAt(30, 0), ToPixel(kBlue));
    EXPECT_EQ(loads, 3);
    EXPECT_FALSE(page->HoldsPixels());
}

TEST_F(RenderTest, ImagesSurviveEncodingAndBrokenBytesGiveNoTexture) {
    Image image(3, 2, ToPixel({1, 0, 1, 0.4f}));
    // One odd pixel in the corner of an image that is not square shows up flipped or swapped rows
    // and columns.
    image.At(2, 1) = ToPixel(kGreen);
    const std::string png = EncodePng(image);
    EXPECT_EQ(Texture::Decode(png)->Pixels().pixels, image.pixels);
    // The last of these still has the whole PNG signature and header, 33 bytes, and breaks off
    // soon after.
    for (const std::string& broken : {std::string(), std::string("<html>"), png.substr(0, 45)}) {
        EXPECT_FALSE(Texture::Decode(broken));
    }
}

TEST_F(RenderTest, APortraitIsPaintedInTheMiddleOfAFrame) {
    const TexturePtr portrait =
        MakePortrait(Square(kGreen), {.width = 40, .height = 20, .yaw = 180, .pitch = 0});
    AddCamera({"UI"}, 1);
    SetQuadSource("UI", [&](std::vector<Quad>& quads) {
        quads.push_back(Quad::Upright({-50, -50}, {50, 50}, kBlue));
        quads.push_back(Quad::Upright({-20, -10}, {20, 10}, kWhite, portrait.get()));
    });
    const Image picture = Renderer::Capture().value();
    EXPECT_GT(picture.At(50, 50).g, 180);
    // Inside the portrait's quad, which begins at column 30, but beside the painted square, so the
    // blue below shows through.
    EXPECT_EQ(picture.At(32, 50), ToPixel(kBlue));
    EXPECT_EQ(picture.At(99, 99), ToPixel(kBlue));
}

TEST_F(RenderTest, AOneShotEffectEmitsOnScaledTimeAndRemovesItself) {
    const Ref<Object> effect = World::Create("Effect");
    auto& emitter =
        effect->Add<ParticleEmitter>(ParticleDef{.delay = 0.5f, .burst = 5, .rate = 10, .life = 2});
    effect->Add<DestroyAfterParticles>();
    RunFor(0.4);
    EXPECT_EQ(emitter.Count(), 0);
    RunFor(1.5);
    // 1.4 seconds past the delay there are the burst of 5 and about 10 more at 10 a second, so
    // emission stopped after about one second. With a life of 2, no particle is gone yet.
    EXPECT_NEAR(emitter.Count(), 15, 1);

    Clock::SetTimeScale(0);
    // Five seconds would be enough to end the effect if it ran on unscaled time.
    RunFor(5);
    ASSERT_TRUE(effect);
    Clock::SetTimeScale(1);
    // Makes 3.7 scaled seconds in all. The last particles came at about 1.5 and end at about 3.5,
    // after which the object goes.
    RunFor(1.8);
    EXPECT_FALSE(effect);
}

TEST_F(RenderTest, OnlyLocalParticlesGoWithTheirEmitterAndAllShareADrawCall) {
    Object& effect = World::Create("Effect");
    ParticleDef def{.stamp = Stamp::Disc, .colors = {kRed}, .size = 10, .burst = 1};
    effect.Add<ParticleEmitter>(def);
    def.local = true;
    def.additive = true;
    effect.Add<ParticleEmitter>(def);
    effect.Add<Decal>();
    // Both bursts have to come out at 0 before the object moves: the first emitter's particle then
    // stays there, and the local one goes on to 30.
    Step();
    effect.SetPosition({30, 0, 0});

    EXPECT_EQ(PixelAt(0, 0), ToPixel(kRed));
    EXPECT_EQ(PixelAt(30, 0), ToPixel(kRed));
    EXPECT_EQ(PixelAt(15, 0), ToPixel(kBlack));
    EXPECT_EQ(Renderer::DrawCalls(), 1);
}

// Drawing runs every frame, and a block asked of the heap each time costs time and, once freed, leaves
// holes that the heap does not give back.
TEST_F(RenderTest, AFrameLikeTheLastAsksTheHeapForNothing) {
    Mesh jointed;
    AddSquare(jointed, {}, kRed);
    AddSquare(jointed, {10, 0, 0}, kGreen, 1);
    MeshRenderer& body = AddUnlit(std::make_shared<Mesh>(jointed), {}, {.transparency = Transparency::Alpha});
    body.SetParts({&World::Create("Arm", {20, 0, 0})});
    AddUnlit(Square(kBlue), {-20, 20, 0});
    AddUnlit(Square(kGreen), {20, -20, 0}, {.color = {1, 1, 1, 0.5f}});
    World::Create("Sparks").Add<ParticleEmitter>(
        ParticleDef{.stamp = Stamp::Disc, .size = 2, .rate = 30, .loop = true, .speed = 5});
    World::Create("Ring", {0, -30, 0}).Add<Decal>();
    const TexturePtr frame = Texture::Create(Image(2, 2, ToPixel(kRed)));
    AddCamera({"UI"}, 1);
    SetQuadSource("UI", [&](std::vector<Quad>& quads) {
        for (float x = -50; x < 50; x += 10)
            quads.push_back(Quad::Upright({x, 40}, {x + 8, 48}, kWhite, frame.get()));
        quads.push_back(Quad::Upright({-60, -48}, {0, -40}, kWhite));
        quads.back().clipMin.x = -45;
    });

    // Only the drawing is counted, with the mesh moving so that the picture changes each time.
    const auto blocksOfDrawing = [&](int frames) {
        long blocks = 0;
        for (int i = 0; i < frames; ++i) {
            body.Obj().SetPosition({i % 7, 0, 0});
            // Kept out of the count, which is about drawing and not about what the world does in a
            // step.
            Step();
            const HeapCount count;
            Renderer::DrawOffscreen();
            blocks += count.Blocks();
        }
        return blocks;
    };
    // Shows too that blocks are being counted at all, without which the 0 below would prove
    // little.
    ASSERT_GT(blocksOfDrawing(1), 0) << "the first frame makes its storage";
    // Gives the storage time to reach the size these frames need.
    blocksOfDrawing(60);
    EXPECT_EQ(blocksOfDrawing(30), 0);
    EXPECT_EQ(Renderer::DrawCalls(), 8) << "every kind of drawing is in the picture";
}

// A sprite page is megabytes, read whole when it is first drawn.
TEST_F(RenderTest, AFileIsReadIntoASingleBlock) {
    const auto file = m_profile.Path() / "page";
    // At 1 MiB, a buffer that grew step by step would ask for many more than two blocks.
    ASSERT_TRUE(WriteFileAtomically(file, std::string(std::size_t{1} << 20, 'x')));
    const HeapCount count;
    const std::optional<std::string> bytes = ReadFile(file);
    ASSERT_EQ(bytes.value().size(), std::size_t{1} << 20);
    EXPECT_LE(count.Blocks(), 2) << "the file's buffer and the bytes";
}

// The driver takes a new store for the vertices from its own heap, which the count above cannot see.
TEST_F(RenderTest, TheVertexBufferKeepsItsStoreAndGrowsOnlyForMoreVertices) {
    Mesh many;
    const auto addSquares = [&](int count) {
        for (int i = 0; i < count; ++i) AddSquare(many, {static_cast<float>(i % 9) - 4, 0, 0}, kRed);
    };
    addSquares(1);
    // The renderer gets a copy of the mesh, so the squares added to it later do not change this
    // one.
    MeshRenderer& body = AddUnlit(std::make_shared<Mesh>(many));
    const auto storesOfDrawing = [&](int frames) {
        // The count runs on from one drawing to the next, so the difference is what these frames
        // made.
        const int before = Renderer::VertexStoresMade();
        for (int i = 0; i < frames; ++i) {
            body.Obj().SetPosition({i % 7, 0, 0});
            Step();
            Renderer::DrawOffscreen();
        }
        return Renderer::VertexStoresMade() - before;
    };
    ASSERT_EQ(storesOfDrawing(1), 1);
    EXPECT_EQ(storesOfDrawing(30), 0) << "frames of the same size";

    addSquares(5000);
    AddUnlit(std::make_shared<Mesh>(many));
    // The new mesh has 5001 squares. The store must grow to the full size in one go, not by
    // several steps.
    EXPECT_EQ(storesOfDrawing(1), 1) << "a frame with many more vertices";
    EXPECT_EQ(storesOfDrawing(30), 0);
}

// Were the heap to take large blocks in, as it does once one of its own mappings is freed, a picture's
// pixels freed under a block that stays would be held for good.
TEST_F(RenderTest, LargeBlocksKeepMappingsOfTheirOwnOnceDrawingHasBegun) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps a heap of its own";
#endif
    AddUnlit(Square(kRed));
    // Drawing comes first, since the test is about how the heap behaves from then on.
    ASSERT_TRUE(Renderer::DrawOffscreen());
    // By default, freeing a mapped block raises the size from which glibc gives blocks a mapping
    // of their own. After these 8 MiB, a block of 1 MiB would then come out of the heap itself.
    // The volatile pointer keeps the compiler from dropping the calls.
    void* volatile freed = std::malloc(std::size_t{8} << 20);
    std::free(freed);
    const std::size_t mapped = mallinfo2().hblks;
    void* volatile picture = std::malloc(std::size_t{1} << 20);
    // hblks is the number of blocks with their own mapping, so one more means that the picture's
    // block did not go into the heap.
    EXPECT_EQ(mallinfo2().hblks, mapped + 1);
    std::free(picture);
}

}  // namespace
}  // namespace wl
