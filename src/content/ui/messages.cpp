#include "content/ui/messages.h"

#include "content/ui/theme/theme.h"
#include "core/ui/toast_message.h"
#include "engine/world/templates.h"
#include "lobby/popups/popup_message.h"
#include "net/client/connect_blind.h"

namespace wl {
namespace {

using namespace Theme;

constexpr int kAboveAllPopups = 100;

// It has no title, since it also speaks before the string table is loaded.
void BuildPopupMessage(Object& root) {
    auto& popup = root.Add<PopupMessage>();
    Object& body = AddPopup(root, {.size = {1040, 620},
                                   .ribbon = false,
                                   .onClose = {&popup, &PopupMessage::Close},
                                   .closeName = "Close"})
                       .body;
    AddInset(body, "Inset", {{0, 60}, {930, 340}});
    AddIcon(AddIcon(body, "Medal", {{0, 300}, {150, 155}}, "Round_Blue").Obj(), "Icon", {{0, 8}, {96, 96}},
            "Icon_Notice");
    popup.description =
        AddText(body, "description", {{0, 56}, {850, 290}}, {.style = TextStyle::Ink, .fontSize = 40});
    popup.btn = AddButton(body, "OnClickOK", {{0, -192}, {400, 120}}, {&popup, &PopupMessage::OnClickOK},
                          {.captionName = "btn"})
                    .caption;
}

void BuildToastMessage(Object& root) {
    auto& toast = root.Add<ToastMessage>();
    root.Add<SortOrder>(kAboveAllPopups);
    toast.m_sprMsgBg = AddPanel(root, "m_sprMsgBg", {{0, 250}, {1240, 124}}, "Toast_Bg");
    toast.m_lbText = AddText(toast.m_sprMsgBg->Obj(), "m_lbText", {{0, 0}, {1140, 100}});
}

/// Most waits are over in a frame or two, and should pass without a flicker.
class FadeInLate : public Component {
    void OnAttach() override {
        m_fade = Obj().Add<AlphaTween>(0.f, 1.f, TweenDef{.seconds = 0.2f, .delay = 0.15f});
    }
    void OnEnable() override { m_fade->Restart(); }

    Ref<Tween> m_fade;
};

void BuildConnectBlind(Object& root) {
    auto& blind = root.Add<ConnectBlind>();
    // Takes every tap from the first frame on, while there is nothing to see yet.
    AddDim(root, 0);
    Object& shown = AddGroup(root, "Shown");
    shown.Add<FadeInLate>();
    AddDim(shown, 0.5f);
    AddPanel(shown, "Plate", {{0, 0}, {250, 250}});
    blind.m_twRot = AddSpinner(shown, "m_twRot", {{0, 4}, {150, 150}}).Obj().Get<Tween>();
}

}  // namespace

void RegisterMessageDialogs() {
    Templates::Register("UI/Dialog/PopupMessage", BuildPopupMessage);
    Templates::Register("UI/Dialog/ToastMessage", BuildToastMessage);
    Templates::Register("UI/Dialog/ConnectBlind", BuildConnectBlind);
}

}  // namespace wl
