#pragma once

#include "table_packer/sheet.h"

namespace wl::packer {

/// Throws a `SourceError` at the first cell that holds the key of a row which does not exist.
/// A cell that is 0 or empty refers to nothing.
void CheckReferences(const Sheets& sheets);

}  // namespace wl::packer
