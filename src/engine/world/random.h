#pragma once

#include <iterator>

/// The only source of chance for game code; one seed gives one sequence on every machine.
namespace wl::Random {

/// From `min` up to, but never, `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

/// From 0 up to, but never, 1.
float Value();

/// One element of a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace wl::Random
