/*
 * Adds two ready-made pieces to a lobby popup or list: a waiting scale tween and a hidden notice.
 */
#include "content/ui/lobby/popup_parts.h"

namespace wl::Theme {

Tween& AddOpeningTween(const PopupParts& popup) {
    // It goes on the body's parent, and without autoPlay it waits for its holder to start it.
    return popup.body.Parent()->Add<ScaleTween>(Vec3(1), Vec3(1), TweenDef{.autoPlay = false});
}

Object& AddEmptyNotice(Object& parent, std::string name, const Vec2& at, std::string icon, int key) {
    Object& notice = AddGroup(parent, std::move(name), at);
    AddIcon(notice, "Icon", {{0, 50}, {150, 150}}, std::move(icon)).SetAlpha(0.5f);
    AddText(notice, "Text", {{0, -70}, {800, 60}}, {.key = key, .style = TextStyle::Hint, .fontSize = 38});
    notice.SetActive(false);
    return notice;
}

}  // namespace wl::Theme
