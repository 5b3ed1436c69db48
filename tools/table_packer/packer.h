#pragma once

#include <filesystem>

#include "base/bundle.h"

namespace wl::packer {

/// Makes a .tbl file for every table. Its rows come from NAME.csv, or from all the .csv files in the
/// folder NAME; with neither it is empty. Throws `SourceError` at the first mistake.
Bundle PackTables(const std::filesystem::path& sourceFolder);

/// Writes the loose files to tables/, and the bundle with its manifest to the site of each platform.
void PublishTables(const Bundle& tables, const std::filesystem::path& assetFolder);

}  // namespace wl::packer
