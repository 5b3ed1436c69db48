#pragma once

namespace wl {

/// The loading page and the sign-in page.
void RegisterTitlePages();
/// The terms and the nickname.
void RegisterStartupPopups();
/// The house advert, the offer to renew the pool, and the wait for a purchase.
void RegisterAdvertUi();

}  // namespace wl
