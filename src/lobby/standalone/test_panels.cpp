/*
 * Drives small test panels. The lobby panel takes a snapshot of the rooms at its start, and its
 * numbered buttons join by position in that snapshot; the other two just write a text to a label.
 */
#include "lobby/standalone/test_panels.h"

#include <fmt/core.h>

#include "engine/services/identity.h"
#include "engine/ui/label.h"
#include "engine/world/object.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

constexpr int kRoomSize = 2;

}  // namespace

void Panel_LobbyMain::OnStart() {
    // Returning here leaves `rooms` empty, so the numbered buttons find nothing to join.
    if (!Room::IsConnected()) return mTitle->SetText("서버연결안됨");

    mTitle->SetText(Room::IsInRoom() ? "방에 입장했음" : "방에 입장하지 못함 (로비에있음)");
    rooms = Room::List();
    // Rooms beyond the last button are not shown. One player in room "abc" reads "abc(1/2)".
    for (std::size_t i = 0; i < rooms.size() && i < mButtonText.size(); ++i) {
        mButtonText[i]->SetText(fmt::format("{}({}/{})", rooms[i].name, rooms[i].playerCount, kRoomSize));
    }
}

void Panel_LobbyMain::OnClickCreate() {
    // A fresh GUID as the name makes this create a room in practice, not join one.
    if (Room::IsConnected()) Room::JoinOrCreate(NewGuid(), kRoomSize);
    Obj().Destroy();
}

void Panel_LobbyMain::JoinListed(std::size_t index) {
    // A button without a room does nothing and leaves the panel open.
    if (index >= rooms.size()) return;
    Room::Join(rooms[index].name);
    Obj().Destroy();
}

void UITest::OnStart() { mLabel->SetText("AAAA"); }

void TestUI::OnStart() {
    Instantiate("2DTest/Title", {.parent = parentObject})->Get<Label>()->SetText("바뀐 텍스트를 보세요.");
}

}  // namespace wl
