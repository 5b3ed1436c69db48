#pragma once

#include <string_view>

#include "base/team.h"
#include "engine/world/object.h"

namespace wl {

/// The true measures of a skill or bomb at its card's level.
struct LookSpec {
    ETeam team = ETeam::Neutral;
    float radius = 1;   ///< Of the area acted on; half the width of a strip, a wall or a ball.
    float length = 0;   ///< Of a strip or a run, forward from the origin.
    float seconds = 1;  ///< Until the object is removed, and the look with it.
};

/// Holds what a battle object shows of itself: a copy of the template "Effects/look_NAME", which
/// builds itself to fit `Look::Of(root)`.
class Look : public Component {
public:
    explicit Look(const LookSpec& spec) : m_spec(spec) {}

    /// Adds the look below `owner`, at its origin and facing its way.
    static Object& Show(Object& owner, std::string_view name, const LookSpec& spec);

    /// For a look's template. The defaults when it is made on its own.
    static LookSpec Of(const Object& root) {
        const Ref<Look> look = root.GetAbove<Look>();
        return look ? look->m_spec : LookSpec{};
    }

private:
    LookSpec m_spec;
};

}  // namespace wl
