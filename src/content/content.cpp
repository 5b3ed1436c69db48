#include "content/content.h"

#include "content/prefabs/entities.h"
#include "content/scenes/gallery.h"
#include "content/ui/messages.h"
#include "content/ui/ui_root.h"
#include "content/ui/world_gauges.h"

namespace wl {

void RegisterContent() {
    RegisterUiRoot();
    RegisterWorldGauges();
    RegisterEntities();
    RegisterMessageDialogs();
    RegisterGallery();
}

}  // namespace wl
