#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wl::packer {

/// Where a cell starts. Lines and columns count from 1, columns in bytes, as compilers do.
struct Place {
    std::string file;
    int line = 1;
    int column = 1;

    std::string ToString() const;
};

/// A mistake in a source file, worded so that an editor can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& message);
};

struct Cell {
    std::string text;
    Place place;
};

using Record = std::vector<Cell>;

/// Splits comma-separated text. A cell in double quotes may hold commas, line breaks and doubled quotes.
/// Blank lines are skipped.
std::vector<Record> ParseCsv(const std::string& file, std::string_view text);

}  // namespace wl::packer
