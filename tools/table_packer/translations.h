#pragma once

#include "table_packer/sheet.h"

namespace wl::packer {

/// Throws a `SourceError` at the first text of the string table that is missing, or whose placeholders,
/// such as {0}, are not those of the English one. Their order is the translator's.
void CheckTranslations(const Sheet& strings);

}  // namespace wl::packer
