/*
 * Gives each Referable a slot in one process-wide table of generation numbers, which a Ref
 * compares with the number it copied. Releasing an object raises its slot's number, so its Refs
 * read as empty at once without being tracked. Slots are reused: once {1, 1} is released, the next
 * object gets {1, 2}.
 */
#include "engine/world/ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <cxxabi.h>

namespace wl {
namespace {

constexpr std::uint32_t kReservedSlot[] = {1};

// The table belongs to the process, not to an engine, so a Ref in a static variable stays safe.
struct Slots {
    std::vector<std::uint32_t> generations{kReservedSlot[0]};
    std::vector<std::uint32_t> unused;

    ~Slots() { detail::g_generations = kReservedSlot; }
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

const std::uint32_t* detail::g_generations = kReservedSlot;

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("use of an empty Ref: ") + (name ? name.get() : pointerType.name()));
}

Referable::Referable() {
    Slots& slots = TheSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its data, and IsLive reads through this raw pointer.
        detail::g_generations = slots.generations.data();
    }
    m_handle = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Referable::~Referable() { ReleaseRefs(); }

void Referable::ReleaseRefs() {
    // The destructor gets here again after an early release; without the check the slot would be
    // listed as unused twice.
    if (!detail::IsLive(m_handle)) return;
    Slots& slots = TheSlots();
    ++slots.generations[m_handle.slot];
    slots.unused.push_back(m_handle.slot);
}

}  // namespace wl
