/*
 * Hangs a named visual below a battle object and gives it the measures to fit.
 */
#include "battle/fields/look.h"

#include <string>

#include "core/common/com_type.h"
#include "engine/world/templates.h"

namespace wl {

Object& Look::Show(Object& owner, std::string_view name, const LookSpec& spec) {
    Object& holder = owner.AddChild("Look");
    // The spec must be in place before the template is copied, since the copy looks for it above
    // itself. Without a template the holder stays empty.
    holder.Add<Look>(spec);
    const std::string path = std::string(ComType::EFFECT_PATH).append("look_").append(name);
    if (const Template* source = Templates::Find(path)) Instantiate(*source, {.parent = &holder});
    return holder;
}

}  // namespace wl
