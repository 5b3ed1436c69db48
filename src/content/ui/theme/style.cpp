/*
 * Forms sprite names from the spelling of the `Tone` enumerators, so renaming one changes which
 * sprites are asked for.
 */
#include "content/ui/theme/style.h"

#include "base/enum_names.h"

namespace wl::Theme {

std::string Toned(std::string_view family, Tone tone) {
    return std::string(family).append("_").append(EnumName(tone));
}

Object& AddGroup(Object& parent, std::string name, const Vec2& at) {
    return parent.AddChild(std::move(name), Vec3(at, 0));
}

}  // namespace wl::Theme
