/*
 * Builds a full-screen advert with a countdown and a skip button, a popup that offers a choice
 * between paying and watching an advert, and a plain waiting screen with a spinner. The advert
 * screen keeps no time of its own: its countdown reads the Adverts service on each frame, and its
 * skip button calls that service directly. The offer sends its taps to its own popup component
 * instead. All three builders are registered as templates.
 */
#include <cmath>

#include "content/ui/flourishes.h"
#include "content/ui/startup/startup_ui.h"
#include "content/ui/theme/theme.h"
#include "engine/services/adverts.h"
#include "engine/world/templates.h"
#include "lobby/popups/popup_network_loding.h"
#include "lobby/popups/refresh_message.h"

namespace wl {
namespace {

using namespace Theme;

// Well above the order of 100 that toast messages use, so the advert covers those too.
constexpr int kAboveTheWholeScene = 1000;

// Sits on the dial and copies the service's remaining time to the label and the ring. Both read
// the same source, so they cannot drift apart.
class AdvertCountdown : public Component {
public:
    AdvertCountdown(Label& seconds, Sprite& ring) : m_seconds(seconds), m_ring(ring) {}

private:
    void OnFrame() override {
        // Rounds up, so 4.2 seconds left shows 5, and 0 does not appear while time remains.
        m_seconds->SetText(std::to_string(static_cast<int>(std::ceil(Adverts::SecondsLeft()))));
        // The ring shows the share that is left: 15 seconds of 30 fill half of it.
        m_ring->SetAmount(Adverts::SecondsLeft() / Adverts::Duration());
    }

    Ref<Label> m_seconds;
    Ref<Sprite> m_ring;
};

void AddCountdown(Object& parent, const Vec2& at) {
    Object& dial = AddIcon(parent, "Countdown", {at, {110, 114}}, "Round_Slate").Obj();
    Sprite& ring = AddIcon(dial, "Ring", {{0, 4}, {92, 92}}, "Ring");
    ring.SetColor(kGold);
    ring.SetFill(Fill::CounterClockwise);
    dial.Add<AdvertCountdown>(AddText(dial, "Seconds", {{0, 5}, {70, 64}}), ring);
}

void AddMissionPostcards(Object& root) {
    for (int i = -1; i <= 1; ++i) {
        const auto side = static_cast<float>(i);
        Object& card =
            AddInset(root, "Postcard", {{side * 430, -100 - std::abs(side) * 36}, {396, 276}}).Obj();
        card.SetLocalRotation(Euler(0, 0, -side * 8));
        AddIcon(card, "Picture", {}, "Mission_" + std::to_string(8 + i * 5));
        Bob(card, 14, 1.4f + side * 0.2f);
    }
}

void BuildHouseAdvert(Object& root) {
    root.SetLayer("UI");
    root.Add<SortOrder>(kAboveTheWholeScene);
    // Fully opaque, so nothing of the scene behind shows through, and it takes the taps that would
    // otherwise reach that scene.
    AddDim(root, 1);
    AddBackdrop(root, Hex(0x9fb4e0));
    AddRays(root, "Rays", {{0, 60}, {1700, 1700}}, Hex(0xfff6c8, 0.5f));
    AddIcon(root, "Logo", {{0, 280}, {860, 400}}, "Logo");
    AddMissionPostcards(root);
    AddRibbon(root, "Slogan", {0, -400}, 1300, 10102, Tone::Red);

    Object& mark = AddPanel(root, "Mark", {.size = {190, 72}}, "Panel_Glass").Obj();
    // Measured from the window's corner to the middle of the mark. With a size of 190 by 72, this
    // leaves a margin of 30 at the left and at the top.
    mark.Add<ScreenAnchor>(Align::TopLeft, Vec2(125, -66));
    AddText(mark, "Caption", {.size = {160, 56}}, {.key = 10100, .style = TextStyle::Small});

    // Follows the window's right edge, so its children use negative x. The skip button covers -310
    // to -30 and the dial -445 to -335.
    Object& corner = AddGroup(root, "Corner");
    corner.Add<ScreenAnchor>(Align::TopRight, Vec2(0, -84));
    AddCountdown(corner, {-390, 0});
    AddButton(corner, "Skip", {{-170, 0}, {280, 104}}, &Adverts::Skip,
              {.key = 10101, .icon = "Icon_Right", .tone = Tone::Slate});
}

void BuildRefreshMessage(Object& root) {
    auto& popup = root.Add<RefreshMessage>();
    Object& body = AddPopup(root, {.size = {1120, 600},
                                   .key = 10110,
                                   .onClose = {&popup, &RefreshMessage::Close},
                                   .closeName = "Close"})
                       .body;
    Object& inset = AddInset(body, "Inset", {{0, 66}, {1000, 250}}).Obj();
    AddIcon(inset, "Cards", {{-370, 6}, {150, 150}}, "Icon_Deck");
    AddIcon(inset, "Arrows", {{-312, -50}, {84, 84}}, "Icon_Refresh");
    AddText(inset, "Offer", {{110, 0}, {700, 200}}, {.key = 10111, .style = TextStyle::Ink, .fontSize = 40});

    // This caption has no key, because the popup writes it through the field. The advert button's
    // caption is fixed by its key and needs no field.
    popup.coin =
        AddButton(body, "OnClickCoin", {{-280, -166}, {440, 120}}, {&popup, &RefreshMessage::OnClickCoin},
                  {.icon = "Icon_Gold", .tone = Tone::Green, .captionName = "coin"})
            .caption;
    AddText(body, "Or", {{0, -160}, {100, 50}}, {.key = 10113, .style = TextStyle::Hint});
    AddButton(body, "OnClickAd", {{280, -166}, {440, 120}}, {&popup, &RefreshMessage::OnClickAd},
              {.key = 10112, .icon = "Icon_Advert", .tone = Tone::Blue});
}

// Offers nothing to tap and wires no fields, so it has to be closed from code. The dim keeps taps
// from what lies behind during the wait.
void BuildPopupNetworkLoding(Object& root) {
    root.Add<PopupNetworkLoding>();
    AddDim(root, 0.4f);
    AddPanel(root, "Plate", {{0, 0}, {250, 250}});
    AddSpinner(root, "Spinner", {{0, 4}, {150, 150}});
}

}  // namespace

void RegisterAdvertUi() {
    // The path comes from Adverts, so the service and this registration share one constant.
    Templates::Register(std::string(Adverts::kScreenTemplate), BuildHouseAdvert);
    Templates::Register("UI/Dialog/RefreshMessage", BuildRefreshMessage);
    Templates::Register("UI/Dialog/PopupNetworkLoding", BuildPopupNetworkLoding);
}

}  // namespace wl
