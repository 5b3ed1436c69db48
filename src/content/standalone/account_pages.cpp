/*
 * Builds the pages for choosing a nickname and a character, registered as templates under their
 * dialog paths. Each builder adds the page component first, or creates it along with its grid,
 * then stores the created widgets in its members and binds the buttons to its methods. The page
 * classes thus hold the behaviour, while layout and captions stay here.
 */
#include "content/standalone/captions.h"
#include "content/standalone/standalone.h"
#include "content/ui/theme/theme.h"
#include "core/tables/table_master_set.h"
#include "engine/world/templates.h"
#include "lobby/standalone/page_set_character.h"
#include "lobby/standalone/page_set_nickname.h"

namespace wl {
namespace {

using namespace Theme;
using TORVA::TBL::table_master_set;

constexpr Color kCalmForest = Hex(0x8c9ab4);
constexpr int kNicknameLength = 12;

void AddNameRow(PageSetNickName& page, Object& panel) {
    const InputParts field =
        AddTextInput(panel, "inputNickname", {{-170, 270}, {720, 104}}, {.maxLength = kNicknameLength});
    page.inputNickname = field.input;
    field.input.onClick.Add(&page, &PageSetNickName::onClickNickNameInput);
    // Looks the label up under the name that the text input gave it, so the renaming has to come
    // after. The result is used unchecked: the input must have a child "Placeholder" with a
    // `Label`.
    page.iLabel = field.input.Obj().FindChild("Placeholder")->Get<Label>();
    page.iLabel->Obj().SetName("iLabel");
    page.iLabel->SetStringKey(Caption::kNicknameHint);
    // The page keeps the button's caption, not the button, so that it can change the wording.
    page.buttonLabel =
        AddButton(
            panel, "onClickNickNameCheck", {{374, 266}, {320, 112}},
            {&page, &PageSetNickName::onClickNickNameCheck},
            {.key = Caption::kCheck, .icon = "Icon_Search", .tone = Tone::Blue, .captionName = "buttonLabel"})
            .caption;
}

void AddChoices(PageSetNickName& page, Object& row) {
    constexpr Vec2 kTile{340, 450};
    // The cell is 20 units larger than the tile on both axes, which leaves the gap between tiles.
    row.Add<Grid>(GridDef{.cell = kTile + 20.f, .columns = 0, .align = Align::Center});
    for (const auto& master : table_master_set::Data::_list) {
        Object& tile =
            AddPanel(row, "onClickcharacter" + std::to_string(master->_key), {.size = kTile}, "List_Bg")
                .Obj();
        // Taken before this tile's label is appended, so the first tile gets 0 and the index
        // always matches the tile's entry in `chooseLabel`. The callback passes this position,
        // whereas the object's name carries the table key; the two may differ.
        const int index = static_cast<int>(page.chooseLabel.size());
        MakeTappable(tile, kTile, {&page, [&page, index] { page.onClickcharacter(index); }});
        AddIcon(tile, "Portrait", {{0, 62}, {256, 288}}, master->_image_master);
        AddText(tile, "Name", {{0, -112}, {310, 48}},
                {.key = master->_name_string, .color = kGold, .fontSize = 34});
        AddInset(tile, "Inset", {{0, -174}, {260, 64}});
        page.chooseLabel.push_back(AddText(tile, "chooseLabel", {{0, -174}, {230, 52}},
                                           {.key = Caption::kNotChosen, .style = TextStyle::InkBold}));
    }
}

void BuildNicknamePage(Object& root) {
    auto& page = root.Add<PageSetNickName>();
    AddBackdrop(root, kCalmForest);
    Object& panel = AddPanel(root, "Panel", {{0, -30}, {1200, 880}}, "Popup_Frame").Obj();
    AddRibbon(panel, "Title", {0, 424}, 820, Caption::kNewProfile);
    AddNameRow(page, panel);
    AddChoices(page, AddGroup(panel, "Choices", {0, -36}));
    AddButton(panel, "onClickSetAccount", {{0, -342}, {420, 120}},
              {&page, &PageSetNickName::onClickSetAccount}, {.key = Caption::kStart, .icon = "Icon_Play"});
}

void BuildCharacterPage(Object& root) {
    AddBackdrop(root, kCalmForest);
    AddRibbon(root, "Title", {0, 420}, 900, Caption::kChooseSummoner);
    // The grid is left empty here; the page receives it through `masterGrid`.
    root.Add<PageSetCharacter>().masterGrid =
        AddGroup(root, "masterGrid", {0, -60})
            .Add<Grid>(GridDef{.cell = {500, 720}, .columns = 0, .align = Align::Center});
}

}  // namespace

void Standalone::RegisterAccountPages() {
    Templates::Register("UI/Dialog/PageSetNickName", BuildNicknamePage);
    Templates::Register("UI/Dialog/PageSetCharacter", BuildCharacterPage);
}

}  // namespace wl
