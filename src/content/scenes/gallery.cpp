/*
 * Builds a page with a top bar, a row of tabs and one panel per entry of kSheets, of which one
 * shows at a time. Each tab's callback passes its index to Gallery::Show, which marks the tab and
 * switches the panels.
 */
#include "content/scenes/gallery.h"

#include "content/scenes/gallery_sheets.h"
#include "content/ui/theme/theme.h"
#include "core/tables/catalogue.h"
#include "core/ui/ui_manager.h"
#include "engine/world/world.h"

namespace wl {
namespace {

using namespace Theme;

struct Sheet {
    const char* name;
    int key;
    const char* icon;
    void (*build)(Object& sheet);
};

// The order here is the order of the tabs, and an entry's index picks both its tab and its panel.
constexpr Sheet kSheets[] = {
    {"Controls", 10900, "Icon_Options", GallerySheets::AddControls},
    {"Cards", 10901, "Icon_Deck", GallerySheets::AddCards},
    {"Icons", 10902, "Icon_Star", GallerySheets::AddIcons},
    {"Pictures", 10903, "Icon_Missions", GallerySheets::AddPictures},
    {"Scripts", 10904, "Icon_Language", GallerySheets::AddScripts},
    {"Creatures", 10905, "Icon_Paw", GallerySheets::AddCreatures},
};

class Gallery : public Component {
public:
    void Show(std::size_t shown) {
        SelectTab(m_tabs, shown);
        // An index past the end would hide every sheet.
        for (std::size_t i = 0; i < m_sheets.size(); ++i) m_sheets[i]->SetActive(i == shown);
    }

    std::vector<ButtonParts> m_tabs;
    std::vector<Ref<Object>> m_sheets;
};

void AddTopBar(Object& page) {
    AddIcon(page, "Logo", {{-730, 462}, {330, 154}}, "Logo");
    AddCounter(page, "Trophies", {{-20, 470}, {230, 64}}, "Icon_Trophy").SetText("1240");
    AddCounter(page, "Gems", {{260, 470}, {230, 64}}, "Icon_Gem").SetText("85");
    AddCounter(page, "Gold", {{540, 470}, {230, 64}}, "Icon_Gold").SetText("12500");
    AddBadge(AddIconButton(page, "Mail", {740, 470}, {}, "Icon_Mail").root, "New", {40, 36}, "3");
    AddIconButton(page, "Friends", {860, 470}, {}, "Icon_Friends", Tone::Green);
}

void BuildGallery() {
    TORVA::TBL::LoadBuiltTables();
    UIManager::Instance().InitUIRoot();
    // The page is used straight away, so an object named "Page" must exist by this point.
    Object& page = World::Find("Page")->AddChild("Gallery");
    auto& gallery = page.Add<Gallery>();
    AddBackdrop(page);
    AddTopBar(page);

    std::vector<TabDef> tabs;
    for (const Sheet& sheet : kSheets) {
        // The index is copied before the tab is pushed, so it is 0 for "Controls" and 5 for
        // "Creatures". The callback can refer to the lists in `gallery` although they are filled
        // further down, since it reads them when it runs.
        const Callback<> show{&gallery, [&gallery, index = tabs.size()] { gallery.Show(index); }};
        tabs.push_back({std::string("Tab") + sheet.name, sheet.key, show, sheet.icon});
    }
    gallery.m_tabs = AddTabs(page, {{0, 336}, {1740, 96}}, tabs);
    for (const Sheet& sheet : kSheets) {
        Object& panel = AddPanel(page, sheet.name, {{0, -114}, GallerySheets::kSize + Vec2(60, 66)}).Obj();
        sheet.build(panel);
        gallery.m_sheets.push_back(panel);
    }
    // This comes last because it needs both lists filled; the other five panels are switched off
    // here.
    gallery.Show(0);
}

}  // namespace

void RegisterGallery() { Scenes::Register("Gallery", BuildGallery); }

}  // namespace wl
