#pragma once

namespace wl {

/// Registers the dialogs that every scene may show: "PopupMessage", "ToastMessage" and "ConnectBlind".
void RegisterMessageDialogs();

}  // namespace wl
