#pragma once

#include <array>
#include <vector>

#include "engine/room/room.h"
#include "engine/world/component.h"

/// The panels and widgets of the developers' test scenes.
namespace wl {

class Button;
class Label;
class TextInput;

/// The open rooms as they stood when the panel appeared. Any choice closes it.
class Panel_LobbyMain : public Component {
public:
    void OnClickClose() { Obj().Destroy(); }
    void OnClickCreate();
    void OnClickBtn1() { JoinListed(0); }
    void OnClickBtn2() { JoinListed(1); }
    void OnClickBtn3() { JoinListed(2); }
    void OnClickBtn4() { JoinListed(3); }
    void OnClickBtn5() { JoinListed(4); }

    std::array<Ref<Label>, 5> mButtonText;
    Ref<Label> mTitle;

private:
    void OnStart() override;
    void JoinListed(std::size_t index);

    std::vector<Room::Listing> rooms;
};

// Three layouts whose buttons do nothing.
class Panel_Login : public Component {
public:
    void OnClickLogin() {}

    Ref<TextInput> mInputId;
    Ref<Button> mBtnLogin;
};

class Panel_Matching : public Component {
public:
    void OnClickReady1() {}
    void OnClickReady2() {}
    void OnClickReady3() {}
    void OnClickReady4() {}

    std::vector<Ref<Label>> mTeam1NickName;
    std::vector<Ref<Label>> mTeam1Status;
    std::vector<Ref<Label>> mTeam2NickName;
    std::vector<Ref<Label>> mTeam2Status;
    Ref<Button> mBtnLogin;
};

class Panel_NickName : public Component {
public:
    void OnClickChange() {}

    Ref<TextInput> mInputNickName;
    Ref<Button> mBtnLogin;
};

/// Shows that code reaches a wired label.
class UITest : public Component {
public:
    void OnClickTest() {}

    Ref<Label> mLabel;

private:
    void OnStart() override;
};

/// Shows that code reaches the label of a template that it has loaded.
class TestUI : public Component {
public:
    Ref<Object> parentObject;

private:
    void OnStart() override;
};

}  // namespace wl
