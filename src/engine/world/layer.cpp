/*
 * Numbers layer names in order of first use, in one list that all layers share.
 */
#include "engine/world/layer.h"

#include <algorithm>
#include <deque>

#include "engine/world/log.h"

namespace wl {
namespace {

// In a deque, adding at the end leaves the references that Name() returned valid.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    const auto index = std::find(names.begin(), names.end(), name) - names.begin();
    // Reached only when all places are taken and the name is new; the layer then stays at index 0,
    // "Default".
    if (index == kCapacity) {
        Log::Error("No room for the layer \"{}\"", name);
        return;
    }
    if (index == std::ssize(names)) names.emplace_back(name);
    m_index = static_cast<std::uint8_t>(index);
}

const std::string& Layer::Name() const { return Names()[m_index]; }

}  // namespace wl
