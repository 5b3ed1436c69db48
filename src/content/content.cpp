#include "content/content.h"

#include "content/ui/messages.h"
#include "content/ui/ui_root.h"

namespace wl {

void RegisterContent() {
    RegisterUiRoot();
    RegisterMessageDialogs();
}

}  // namespace wl
