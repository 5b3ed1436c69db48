#include "content/ui/ui_root.h"

#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace wl {

void RegisterUiRoot() {
    Templates::Register("UI/UIRoot", [](Object& root) {
        root.Add<UiRoot>();
        // Each has an order of its own, so that nothing within one can be sorted past the next.
        int order = 0;
        for (const char* name : {"HUD", "Page", "Popup"}) root.AddChild(name).Add<SortOrder>(order++);
    });
}

}  // namespace wl
