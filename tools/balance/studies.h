#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wl::balance {

struct StudyDef {
    int count = 0;  ///< How many matches it plays.
    std::uint64_t seed = 1;
    int jobs = 1;
    std::vector<int> keys;  ///< Only these leagues or missions; all when empty.
};

/// One question about the balance. It plays its matches and prints the answer as Markdown.
struct Study {
    std::string name;
    std::string about;
    int usualCount;
    void (*run)(const StudyDef&);
};

std::vector<Study> AllStudies();

}  // namespace wl::balance
