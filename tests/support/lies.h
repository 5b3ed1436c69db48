#pragma once

#include <string>

namespace wl {

/// The ways in which a server's answer can be wrong.
enum class Lie {
    // About every field of the record but its `result`.
    Missing,
    Mistyped,
    Empty,
    Largest,
    Smallest,
    Unknown,  ///< Plausible values that no table holds.
    Huge,
    Garbled,  ///< Texts full of control characters, markup and placeholders.
    Mixed,    ///< One of the above, or the truth, for each field.
    // About the whole.
    Refusal,
    UnknownResult,
    NoRecord,
    NotJson,
    Endless,
    ServerError,
    NewerVersion,
};

/// The envelope with that lie in it. `seed` decides a mixed one.
std::string Tell(Lie lie, const std::string& envelope, unsigned seed);

}  // namespace wl
