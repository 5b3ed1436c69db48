#pragma once

namespace wl {

class Object;
class PageMain;

void RegisterMainPage();
/// The hand that shows where to tap, in the lobby's tour and in the tutorial battle.
void RegisterTourPointer();
void RegisterMailbox();
void RegisterLevelUp();
void RegisterOptions();
void RegisterNotices();
void RegisterFriends();

/// The main page's overlay: the deck editor's help and the guided tour.
void AddLobbyTour(Object& root, PageMain& page);

}  // namespace wl
