#pragma once

namespace wl {

/// Registers the two dialogs that every scene may show: "PopupMessage" and "ToastMessage".
void RegisterMessageDialogs();

}  // namespace wl
