#pragma once

#include "core/ui/ui_manager.h"

namespace wl {

/// A menu page whose one button goes back to the page below.
class PageSystemMenu : public UIBase {
public:
    void onClickExit() { m_UIMgr->CloseStackPage(EUIDialog::PageSystemMenu); }
};

}  // namespace wl
