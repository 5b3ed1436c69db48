#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "engine/world/application.h"
#include "engine/world/templates.h"

/// The widget kit.
///
/// A widget is a component that is drawn at its object's world pose, taken as UI units: 1920 x 1080 of them
/// always fit the window, unstretched, with the origin in the middle and y up. A wider or taller window shows
/// more than that; see screen_layout.h. Widgets are drawn in tree order, a parent below its children, and a
/// tap goes to the topmost `HitArea` under the pointer. Only drawing needs a GL context.
///
///     Object& play = page.AddChild("OnClickPlay", {0, -300, 0});
///     play.Add<Sprite>(SpriteDef{.name = "Btn_Gold", .size = {400, 120}});
///     play.Add<Button>().onClick.Add(&menu, &Menu::OnClickPlay);
///     play.AddChild("Caption").Add<Label>(LabelDef{.key = 62, .size = {360, 100}, .fontSize = 48});
namespace wl {

/// The top of a scene's interface; one to a scene, at the world's origin. Puts its tree on the layer "UI" and
/// gives that layer a camera that sees exactly what the widgets are drawn in.
class UiRoot : public Component {
    void OnAttach() override;
};

namespace Ui {

inline constexpr Vec2 kDesignSize{1920, 1080};

/// What the window shows, in UI units: `kDesignSize`, or more along one axis.
Vec2 ViewSize();
float PixelsPerUnit();
/// Between UI units and pixels from the window's top left.
Vec2 ToPixels(const Vec2& point);
Vec2 FromPixels(const Vec2& pixels);

/// Draws the object above its siblings.
void BringToFront(Object& object);

/// The object of the topmost hit area at a pixel; empty when there is none.
Ref<Object> ObjectAt(const Vec2& pixels);
Ref<Object> ObjectUnderPointer();

/// Where labels get the texts of string keys, and the language that their fonts are chosen for. Both are
/// asked whenever a label is read or drawn, so labels follow a change of language by themselves.
struct TextSource {
    std::function<std::string(int key)> text;
    std::function<Language()> language;
};
void SetTextSource(TextSource source);

/// One object that shows a widget or takes taps.
struct ShownWidget {
    Ref<Object> object;
    std::string path;
    Vec4 rect;  ///< The visible part: x, y, width and height in pixels from the top left.
    std::optional<std::string> text;
    std::optional<std::string> sprite;
    std::optional<float> value;  ///< Of a bar, a filled sprite or a toggle.
};
/// What is on screen, bottom first.
std::vector<ShownWidget> ShownWidgets();

}  // namespace Ui

}  // namespace wl
