#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Each fuzzer defines `Seeds` and `Run`; fuzzer.cpp connects them to libFuzzer.
namespace wl::fuzz {

/// Sound inputs to start from. They are written into the corpus folder, the program's last argument.
std::vector<std::string> Seeds();
void Run(std::string_view input);

/// Ends the program, so that libFuzzer keeps the input, unless the promise holds.
void Require(bool holds, std::string_view promise);

/// Parts an input into steps. Unlike a length, a separator survives the insertion of bytes.
std::vector<std::string_view> Split(std::string_view input, char separator);
/// The one byte with which no value on the wire begins.
inline constexpr char kMessageSeparator = '\xC1';

/// Takes the first byte off the input, as a choice from 0 to `count` - 1.
std::size_t TakeChoice(std::string_view& input, std::size_t count);
inline std::string WithChoice(std::size_t choice, const std::string& rest) {
    return static_cast<char>(choice) + rest;
}

}  // namespace wl::fuzz
