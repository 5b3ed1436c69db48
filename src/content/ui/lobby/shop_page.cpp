/*
 * Builds the shop page with a tab of gold packages and a tab of passes, three offers in each. The
 * offers come from consecutive rows of the shop table, and a tap on one passes its row key to
 * PageShop::OnClickBuy. Gold offers also leave their price and amount labels with the page, while
 * passes show a description instead.
 */
#include "content/ui/lobby/sub_page_parts.h"
#include "content/ui/lobby/sub_pages.h"
#include "core/tables/table_shop.h"
#include "lobby/shop/page_shop.h"

namespace wl {
namespace {

using namespace Theme;
using namespace SubPage;
using TORVA::TBL::table_shop;

// Each tab reads three keys upwards from its first: 10001 to 10003 here, 30001 to 30003 for the
// passes.
constexpr int kFirstGoldKey = 10001;
constexpr int kFirstPassKey = 30001;
constexpr int kOffersPerTab = 3;
constexpr float kTabsWidth = 760;
constexpr Vec2 kOfferSize{500, 716};

void AddOffer(PageShop& page, Object& tab, const table_shop::Data::Values& row, float x) {
    Object& offer = AddPanel(tab, "Offer", {{x, 4}, kOfferSize}, "Panel_Well").Obj();
    AddRays(offer, "Rays", {{0, 84}, {440, 440}});
    AddIcon(offer, "Picture", {{0, 84}, {330, 302}}, row._icon);
    AddText(offer, "Name", {{0, 300}, {kOfferSize.x - 40, 70}}, {.key = row._name_key, .fontSize = 44});
    // The key is copied into the handler, so a later tap does not depend on the row still being
    // there.
    const auto onClick = [&page, key = row._key] { page.OnClickBuy(key); };
    const ButtonParts buy =
        AddButton(offer, "OnClickBuy", {{0, -268}, {400, 124}}, {&page, onClick},
                  {.text = std::to_string(row._price2_value), .icon = "Icon_Gem", .tone = Tone::Green});

    constexpr Box kWorth{{0, -136}, {420, 108}};
    // Tells the tabs apart by object identity, so m_RootGold must be set before its offers are
    // added.
    if (&tab != page.m_RootGold.Get()) {
        AddText(offer, "Description", kWorth, {.key = row._dec_key1, .style = TextStyle::Body});
        return;
    }
    buy.caption->Obj().SetName("m_GoldPrice");
    // Both lists grow together, so equal indices in them belong to the same offer.
    page.m_GoldPrice.push_back(buy.caption);
    page.m_GoldCount.push_back(
        AddText(offer, "m_GoldCount", kWorth,
                {.text = std::to_string(row._product_value), .style = TextStyle::Banner, .fontSize = 80}));
}

void AddOffers(PageShop& page, Object& tab, int firstKey) {
    for (int i = 0; i < kOffersPerTab; ++i) {
        // Gives -540, 0 and 540: offers 500 wide with gaps of 40.
        const float x = static_cast<float>(i - 1) * (kOfferSize.x + 40);
        // A key without a row leaves its place empty; the other offers do not move up.
        if (const auto row = table_shop::Data::GetItem(firstKey + i)) AddOffer(page, tab, *row, x);
    }
}

}  // namespace

PageShop& BuildShopPage(Object& root, Object& area) {
    auto& page = root.Add<PageShop>();
    const auto tabs = AddTabs(
        area, TabRow(kTabsWidth),
        {{"OnClickTabGold", kGoldPackages, {&page, &PageShop::OnClickTabGold}, "Icon_Gold", "m_GoldTabText"},
         {"OnClickTabGem", kPasses, {&page, &PageShop::OnClickTabGem}, "Icon_Gem", "m_GemTabText"}});
    page.m_GoldTabBG = tabs[0].face;
    page.m_GoldTabText = tabs[0].caption;
    page.m_GemTabBG = tabs[1].face;
    page.m_GemTabText = tabs[1].caption;
    AddTabNote(area, kTabsWidth, kShopNote);

    Object& panel = AddTabbedPanel(area);
    page.m_RootGold = AddGroup(panel, "m_RootGold");
    AddOffers(page, *page.m_RootGold, kFirstGoldKey);
    page.m_RootGem = AddGroup(panel, "m_RootGem");
    AddOffers(page, *page.m_RootGem, kFirstPassKey);
    page.m_RootGem->SetActive(false);
    return page;
}

}  // namespace wl
