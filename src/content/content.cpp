#include "content/content.h"

namespace wl {

void RegisterContent() {
}

}  // namespace wl
