#include "content/content.h"

#include "content/scenes/gallery.h"
#include "content/ui/messages.h"
#include "content/ui/ui_root.h"

namespace wl {

void RegisterContent() {
    RegisterUiRoot();
    RegisterMessageDialogs();
    RegisterGallery();
}

}  // namespace wl
