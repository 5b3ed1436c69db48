#pragma once

#include <string_view>

#include "engine/world/application.h"

namespace wl {

/// For sorting: whether the UTF-8 text `a` comes before `b` in a dictionary of that language.
struct DictionaryOrder {
    bool operator()(std::string_view a, std::string_view b) const;

    Language language;
};

}  // namespace wl
