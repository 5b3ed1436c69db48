#pragma once

#include <string>

#include <fmt/core.h>

namespace wl {

/// The name of the numeral that shows an amount of resource.
inline std::string CostSprite(int nCost, bool bLit = true) {
    return fmt::format("Card_Cost_{:02}{}", nCost, bLit ? "" : "_Dimmed");
}

}  // namespace wl
