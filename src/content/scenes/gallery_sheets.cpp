/*
 * Builds the sample sheets of a gallery: controls, cards, atlas icons, larger pictures and one
 * sentence in several scripts. The public functions hang their widgets under the sheet they are
 * given and keep no state of their own; what has to react later lives in callbacks that refer to
 * the created objects. The prize popup breaks the nesting, as it goes under the world's "Popup"
 * object. In the card list and the strips, names that the atlas lacks are passed over, so gaps in
 * the tables or number ranges leave no empty cells.
 */
#include "content/scenes/gallery_sheets.h"

#include <fmt/core.h>

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"
#include "content/ui/theme/theme.h"
#include "core/common/com_util.h"
#include "core/tables/table_card_deck.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/picture.h"
#include "engine/world/world.h"

namespace wl::GallerySheets {
namespace {

using namespace Theme;

// The world must already hold an object named "Popup", because the result of the search is used
// unchecked. The popup is built once and handed back switched off. Opening and closing only toggle
// that one object, so nothing is rebuilt between two openings.
Object& AddPrizePopup() {
    Object& popup = World::Find("Popup")->AddChild("Prize");
    // `popup` is itself a reference, so the capture refers to the object and stays valid after
    // this function returns, for as long as the object lives. The popup's own close control and
    // the "Take" button share this callback.
    const Callback<> close{&popup, [&popup] { popup.SetActive(false); }};
    Object& body = AddPopup(popup, {.size = {900, 680}, .key = 10907, .onClose = close}).body;
    AddRays(body, "Rays", {{0, 60}, {520, 520}});
    AddIcon(body, "Chest", {{0, 60}, {330, 300}}, "Gold_03");
    AddButton(body, "Take", {{0, -220}, {400, 120}}, close,
              {.key = 62, .icon = "Icon_Check", .tone = Tone::Green});
    popup.SetActive(false);
    return popup;
}

// The popup is made first because the callback of "OpenPopup" needs it. Buttons with an empty
// callback show their look and start nothing.
void AddButtons(Object& column) {
    Object& prize = AddPrizePopup();
    AddButton(column, "Battle", {{0, 290}, {540, 160}}, {}, {.key = 10906, .icon = "Icon_Battle"});
    AddButton(column, "OpenPopup", {{-138, 145}, {264, 104}}, {&prize, [&prize] { prize.SetActive(true); }},
              {.key = 10907, .icon = "Icon_Gift", .tone = Tone::Blue});
    AddButton(column, "OpenMessage", {{138, 145}, {264, 104}},
              [] { UIManager::Instance().SetErrorMessage(ComUtil::GetString(102), {}); },
              {.key = 10908, .tone = Tone::Red});
    AddButton(column, "OpenToast", {{-138, 30}, {264, 104}},
              [] { UIManager::Instance().OpenToastMsg(ComUtil::GetString(215)); },
              {.key = 10909, .tone = Tone::Slate});
    // The price is literal text, while the labelled buttons around it pass a string key.
    AddButton(column, "Buy", {{138, 30}, {264, 104}}, {},
              {.text = "800", .icon = "Icon_Gold", .tone = Tone::Green});
    AddButton(column, "Shop", {{-180, -120}, {180, 170}}, {},
              {.key = 10911, .icon = "Icon_Shop", .tone = Tone::Slate});
    AddIconButton(column, "Refresh", {0, -120}, {}, "Icon_Refresh", Tone::Gold);
    AddIconButton(column, "Help", {110, -120}, {}, "Icon_Help", Tone::Slate);
    AddIconButton(column, "Locked", {220, -120}, {}, "Icon_Lock").button.SetInteractable(false);
    AddRibbon(column, "Title", {0, -300}, 540, 172, Tone::Red);
}

void AddFields(Object& column) {
    AddTextInput(column, "Input", {{0, 322}, {520, 96}}, {.placeholderKey = 10910, .maxLength = 16});
    AddSwitch(column, "Switch", {-155, 205}, true);
    AddCheckBox(column, "CheckBox", {30, 205}, true);
    AddSpinner(column, "Spinner", {{190, 205}, {110, 110}});
    Slider& slider = AddSlider(column, "Slider", {0, 95}, 480);
    // The progress bar is a `Slider` too, so its `SetValue` can listen directly to the slider. It
    // is hooked up before the starting value is set, so that 0.65 can reach the bar as well.
    slider.onChange.Add(&AddProgressBar(column, "Progress", {{0, 15}, {520, 44}}), &Slider::SetValue);
    slider.SetValue(0.65f);
    AddText(AddBubble(column, "Bubble", {{-110, -84}, {300, 104}}, -70).Obj(), "Text", {{0, 2}, {250, 70}},
            {.key = 151, .style = TextStyle::InkBold});
    AddText(column, "Banner", {{160, -84}, {220, 120}}, {.key = 172, .style = TextStyle::Banner});
    AddInset(column, "Inset", {{0, -270}, {520, 200}});
    AddText(column, "Ink", {{0, -272}, {470, 170}}, {.key = 199, .style = TextStyle::Ink});
}

/// Tapping a row writes its number into `picked`.
void AddRows(Object& column) {
    // Made before the rows, since the callback of each row refers to this label.
    Label& picked = AddText(column, "Picked", {{0, 340}, {540, 60}}, {.text = "-"});
    Object& grid = AddList(column, "Rows", {{0, -36}, {580, 672}}, {.cell = {524, 116}}).grid.Obj();
    const char* const medals[] = {"1st_Bg", "2nd_Bg", "3rd_Bg"};
    const char* const countries[] = {"KR", "BR", "WA", "SE", "JP"};
    // Places count from 1, so the array lookups below either subtract 1 or wrap around.
    for (int place = 1; place <= 20; ++place) {
        const std::string number = std::to_string(place);
        const Vec2 size{524, 108};
        // Place 4 stands in for the player's own row and gets the highlighted background.
        Object& row =
            AddPanel(grid, "Row" + number, {.size = size}, place == 4 ? "List_Bg_me" : "List_Bg").Obj();
        // `number` is captured by value because the string dies at the end of each pass, while the
        // label outlives the loop.
        MakeTappable(row, size, {&picked, [&picked, number] { picked.SetText(number); }});
        // The test keeps the index within the three medals; from place 4 on, the plain badge is
        // used.
        AddIcon(row, "Medal", {{-204, 2}, {88, 88}}, place <= 3 ? medals[place - 1] : "Rank_Bg");
        AddText(row, "Place", {{-204, 6}, {60, 60}}, {.text = number, .fontSize = 34});
        // The remainder keeps the index within the five countries: place 1 gives "BR", place 5
        // wraps to "KR".
        AddFlag(row, "Flag", {{-110, 4}, {64, 48}}).SetSprite(countries[place % std::size(countries)]);
        // Falls evenly with the place, from 2015 at place 1 to 400 at place 20.
        AddText(row, "Points", {{40, 4}, {200, 60}},
                {.text = std::to_string(2100 - 85 * place), .align = Align::Left});
        // Integer division puts three places in a league: 1 to 3 give League_107, 4 to 6 give
        // League_106, and 19 and 20 give League_101.
        AddIcon(row, "League", {{200, 6}, {92, 92}}, fmt::format("League_{}", 107 - (place - 1) / 3));
    }
}

/// A sideways list of the pictures named by a pattern and a range of numbers.
void AddStrip(Object& sheet, const Theme::Box& box, const Vec2& cell, std::string_view pattern, int first,
              int last) {
    // The cell is 12 units larger than the picture, which leaves the gap between neighbours.
    Object& grid = AddList(sheet, "Strip", box, {.cell = cell + 12.f, .columns = 0}).grid.Obj();
    for (int number = first; number <= last; ++number) {
        // The pattern is a run-time argument, so fmt cannot check it while compiling and needs
        // `fmt::runtime`; a malformed pattern throws here. "Emoticon_{}_S_1" with 5001 gives
        // "Emoticon_5001_S_1".
        const std::string name = fmt::format(fmt::runtime(pattern), number);
        if (Sprites::Exists(name)) AddIcon(grid, name, {.size = cell}, name);
    }
}

/// Pages of the creatures' portraits, which are textures of their own and no sprites of the atlas.
void AddPortraits(Object& sheet, const Theme::Box& box) {
    const ListParts list = AddList(sheet, "Portraits", box, {.cell = {box.size.x - 50, 240}, .columns = 0});
    for (const CreatureDef* creature : AllCreatures()) {
        // The page takes the creature's name because the carousel callback below reads it back as
        // the caption. Renaming pages would change the text shown.
        Object& page = list.grid.Obj().AddChild(creature->name);
        // Both teams share a page, blue 110 units left of the centre and red 110 units right of
        // it.
        for (const ETeam team : {ETeam::Blue, ETeam::Red}) {
            AddGroup(page, "Portrait", {team == ETeam::Blue ? -110 : 110, 0})
                .Add<Picture>(WidgetDef{.size = Vec2(kPortraitSize) * 0.72f})
                .SetTexture(CreaturePortrait(*creature, team));
        }
    }
    // Starts without text and is filled when the carousel reports a centred page.
    Label& name = AddText(sheet, "Centered", {box.at + Vec2(0, -80), {300, 50}}, {});
    list.view.Obj().Add<Carousel>(list.grid.Obj()).onCenter.Add(&name, [&name](const Object& page) {
        name.SetText(page.Name());
    });
}

}  // namespace

// The three columns sit side by side around the sheet's origin, each in a group of its own, so the
// helpers can place their widgets relative to the column.
void AddControls(Object& sheet) {
    AddButtons(AddGroup(sheet, "Buttons", {-600, 0}));
    AddFields(AddGroup(sheet, "Fields", {-20, 0}));
    AddRows(AddGroup(sheet, "Ranking", {580, 0}));
}

// Shows the cards of the deck table whose icon is in the atlas, with a few dimmed ones among them
// so that both looks can be compared.
void AddCards(Object& sheet) {
    Object& grid = AddList(sheet, "CardList", {.size = kSize}, {.cell = {242, 286}, .columns = 7}).grid.Obj();
    for (const auto& row : TORVA::TBL::table_card_deck::Data::_list) {
        if (!Sprites::Exists(row->_card_icon)) continue;
        // Counted before this card is added, and skipped rows do not count: with 5 cards in the
        // grid the sixth is dimmed, then the twelfth, and so on.
        const bool dimmed = grid.ChildCount() % 6 == 5;
        const CardFaceParts card = AddCardFace(grid, row->_card_icon, {}, {.selection = "Selection"});
        // Replaces the picture that the face was created with, as the dimmed look has a sprite of
        // its own ending in "_D".
        card.picture->SetSprite(row->_card_icon + (dimmed ? "_D" : ""));
        card.frame->SetSprite(dimmed ? "Card_Frame_Dimmed" : "Card_Frame");
        // The cost is padded to two digits: 3 gives "Card_Cost_03", or "Card_Cost_03_Dimmed" on a
        // dimmed card.
        card.cost->SetSprite(fmt::format("Card_Cost_{:02}{}", row->_cost, dimmed ? "_Dimmed" : ""));
        // The attack type is the index into these four names. `at` throws for a value outside 0 to
        // 3 instead of reading past the array.
        card.type->SetSprite(std::array{"None", "Type_Near", "Type_Range", "Type_Air"}.at(row->_attack_type));
        card.name->SetStringKey(row->_name_key);
        Object& glow = card.selection->Obj();
        // Counted after the card was added, so the second card shown starts out selected. Tapping
        // toggles one card alone, and several can glow at once.
        glow.SetActive(grid.ChildCount() == 2);
        MakeTappable(card.root, kCardSize, {&glow, [&glow] { glow.SetActive(!glow.IsActiveSelf()); }});
    }
}

void AddIcons(Object& sheet) {
    Object& grid =
        AddList(sheet, "IconList", {.size = kSize}, {.cell = {170, 146}, .columns = 10}).grid.Obj();
    for (const std::string& name : Sprites::Names()) {
        const Vec2 size = Sprites::SizeOf(name);
        // The flags are the sprites with two-letter names, such as "KR". They are left out, as is
        // whatever is larger than 160 on either side.
        const bool isFlag = name.size() == 2;
        if (isFlag || size.x > 160 || size.y > 160) continue;
        Object& cell = grid.AddChild(name);
        // Caps each side on its own and never enlarges: 160 by 80 gets a box of 100 by 80, and 40
        // by 40 keeps its size.
        AddIcon(cell, "Icon", {{0, 16}, glm::min(size, 100.f)}, name);
        AddText(cell, "Name", {{0, -52}, {166, 30}},
                {.text = name, .style = TextStyle::Hint, .fontSize = 19});
    }
}

// The mission strip spans x from -880 to 320 and the portraits from 340 to 880, so the top row
// fills the sheet's width of 1760 with a gap of 20.
void AddPictures(Object& sheet) {
    AddStrip(sheet, {{-280, 228}, {1200, 300}}, {360, 240}, "Mission_{}", 1, 15);
    AddPortraits(sheet, {{610, 228}, {540, 300}});
    AddStrip(sheet, {{0, -30}, {kSize.x, 200}}, {152, 152}, "Emoticon_{}_S_1", 5001, 5012);
    // Seven pictures 250 apart run from -750 to 750, which centres the row. Adding a name means
    // moving this start as well.
    float x = -750;
    for (const char* name : {"Gold_01", "Gold_02", "Gold_03", "Gem_02", "NoAds_02", "Versus", "Master_1"}) {
        AddIcon(sheet, name, {{x, -260}, {230, 220}}, name);
        x += 250;
    }
}

void AddScripts(Object& sheet) {
    Object& grid = AddGroup(sheet, "Samples");
    // Eight samples in four columns make two rows, 1760 by 752 in all, which just fits `kSize`. A
    // ninth sample would start a third row and outgrow the sheet.
    grid.Add<Grid>(GridDef{.cell = {440, 376}, .columns = 4, .align = Align::Center});
    for (const char* text :
         {"Hold both towers to send your animals deep into the enemy's forest.",
          "두 타워를 모두 점령하면 적의 숲 깊숙이 동물들을 보낼 수 있습니다.",
          "両方のタワーを占領すると、敵の森の奥まで動物を送り込めます。",
          "占领两座塔楼，就能把动物送进敌人的森林深处。", "佔領兩座塔樓，就能把動物送進敵人的森林深處。",
          "ยึดหอคอยทั้งสองเพื่อส่งสัตว์ของคุณเข้าไปในป่าของศัตรู",
          "Chiếm cả hai tháp để đưa muông thú tiến sâu vào rừng của đối thủ.",
          "Захватите обе башни, чтобы отправить зверей в глубь вражеского леса."}) {
        Object& inset = AddInset(grid, "Sample", {.size = {424, 360}}).Obj();
        AddText(inset, "Plain", {{0, 78}, {380, 170}}, {.text = text, .style = TextStyle::Ink});
        AddText(inset, "Outlined", {{0, -90}, {380, 150}}, {.text = text, .style = TextStyle::Small});
    }
}

}  // namespace wl::GallerySheets
