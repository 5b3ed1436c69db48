/*
 * Ties a fuzzer's Seeds and Run to libFuzzer: the seeds are saved before fuzzing starts, and Run
 * is then called for every input. A broken promise aborts the process, which libFuzzer takes as a
 * crash. Split and TakeChoice cut the input without copying, so their views last only as long as
 * its bytes.
 */
#include "fuzzer.h"

#include <cstdint>
#include <cstdlib>

#include <fmt/core.h>

#include "base/bundle.h"
#include "base/files.h"

namespace wl::fuzz {

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

std::vector<std::string_view> Split(std::string_view input, char separator) {
    std::vector<std::string_view> steps;
    // "ab|c|" gives "ab" and "c": a separator at the end adds no empty step, though two in a row
    // do. The minimum covers a last step without a separator.
    while (!input.empty()) {
        steps.push_back(input.substr(0, input.find(separator)));
        input.remove_prefix(std::min(steps.back().size() + 1, input.size()));
    }
    return steps;
}

std::size_t TakeChoice(std::string_view& input, std::size_t count) {
    if (input.empty()) return 0;
    // A plain char may be negative, which would spoil the remainder.
    const auto byte = static_cast<std::uint8_t>(input.front());
    input.remove_prefix(1);
    return byte % count;
}

}  // namespace wl::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    // When the last argument is a single input to replay, no seeds are written.
    if (!std::filesystem::is_directory(corpus)) return 0;
    for (const std::string& seed : wl::fuzz::Seeds()) {
        wl::fuzz::Require(wl::WriteFileAtomically(corpus / wl::BundleHash(seed), seed), "seeds can be saved");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    wl::fuzz::Run({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
