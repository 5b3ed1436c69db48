/*
 * Runs OnGui in each frame and turns its calls into real widgets that are kept from frame to
 * frame. Each GuiButton or GuiLabel call takes the next entry of m_controls through NextControl,
 * notes a corner at m_cursor, and moves the cursor on with Advance. OnFrame positions everything
 * only afterwards, since the height of a flexible space depends on all the rows. Controls are
 * matched to calls by order alone, not by their text.
 */
#include "engine/ui/immediate_gui.h"

#include <limits>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "engine/world/world.h"

namespace wl {
namespace {

// Lies between controls and rows, and also forms the left and top margin.
constexpr float kGap = 12;
constexpr Color kButtonColor = Rgb(62, 76, 98);

}  // namespace

void ImmediateGui::OnFrame() {
    if (!m_panel) {
        const Ref<UiRoot> root = World::FindComponent<UiRoot>();
        m_panel = (root ? *root : World::Create("GuiRoot").Add<UiRoot>()).Obj().AddChild("Gui");
        m_panel->Add<SortOrder>(std::numeric_limits<int>::max());
        // The old controls went with the old panel, so they are made afresh below the new one.
        m_controls.clear();
    }
    m_panel->SetActive(true);
    m_used = 0;
    m_spaces = 0;
    m_cursor = Vec2(kGap);
    OnGui();
    // Closes a row that OnGui left open, so that its height counts below.
    EndRow();

    // Entries past m_used had no call in this frame.
    for (; m_controls.size() > m_used; m_controls.pop_back()) m_controls.back().object->Destroy();
    const Vec2 view = Ui::ViewSize();
    // Rows ending at 200 in a view 1000 high leave 800; two spaces get 400 each. The lower bound
    // of 1 avoids dividing by zero.
    const float space = glm::max(view.y - m_cursor.y, 0.f) / glm::max(m_spaces, 1);
    for (const Control& control : m_controls) {
        const Vec2 corner = control.corner + Vec2(0, control.spacesAbove * space);
        // Corners count down from the top left, but the panel counts up from the middle: in a view
        // of 1000 x 800, (12, 12) becomes (-488, 388).
        control.object->SetLocalPosition({corner.x - view.x / 2, view.y / 2 - corner.y, 0});
    }
}

void ImmediateGui::OnDisable() {
    if (m_panel) m_panel->SetActive(false);
}

void ImmediateGui::OnDestroy() {
    if (m_panel) m_panel->Destroy();
}

void ImmediateGui::FlexibleSpace() {
    EndRow();
    ++m_spaces;
}

void ImmediateGui::BeginRow() {
    EndRow();
    m_inRow = true;
}

void ImmediateGui::EndRow() {
    // Taking the height resets it, so a second call in a row moves nothing.
    m_cursor = {kGap, m_cursor.y + std::exchange(m_rowHeight, 0)};
    m_inRow = false;
}

bool ImmediateGui::GuiButton(std::string_view text, const Vec2& size) {
    Control& control = NextControl(true, text);
    control.object->Get<Sprite>()->SetSize(size);
    control.object->GetInTree<Label>()->SetSize(size);
    Advance(size);
    // The click arrived through the button's signal before this call; clearing it reports it once.
    return std::exchange(control.clicked, false);
}

void ImmediateGui::GuiLabel(std::string_view text) {
    Advance(NextControl(false, text).object->GetInTree<Label>()->Size());
}

ImmediateGui::Control& ImmediateGui::NextControl(bool isButton, std::string_view text) {
    if (m_used == m_controls.size()) m_controls.emplace_back();
    Control& control = m_controls[m_used];
    // A place that changes between button and label gets a new object, and a pending click there
    // is dropped.
    if (!control.object || control.isButton != isButton) {
        if (control.object) control.object->Destroy();
        control = {.object = MakeControl(isButton), .isButton = isButton};
    }
    ++m_used;
    control.corner = m_cursor;
    control.spacesAbove = m_spaces;
    control.object->GetInTree<Label>()->SetText(text);
    return control;
}

Object& ImmediateGui::MakeControl(bool isButton) {
    Object& object = m_panel->AddChild(isButton ? "Button" : "Label");
    if (isButton) {
        const bool plain = m_buttonSprite.empty();
        object.Add<Sprite>(SpriteDef{.name = plain ? kSolidSprite : m_buttonSprite,
                                     .pivot = Align::TopLeft,
                                     .color = plain ? kButtonColor : kWhite});
        // Captures the index, as m_controls may move its entries when it grows. NextControl raises
        // m_used only after this, so it is still this control's own place.
        object.Add<Button>().onClick.Add(this,
                                         [this, index = m_used] { m_controls.at(index).clicked = true; });
    }
    object.AddChild("Text").Add<Label>(
        LabelDef{.pivot = Align::TopLeft, .bold = true, .align = Align::Center, .outline = 3});
    return object;
}

void ImmediateGui::Advance(const Vec2& size) {
    m_cursor.x += size.x + kGap;
    // The tallest control sets the row: heights of 100 and 60 put the next row 112 lower.
    m_rowHeight = glm::max(m_rowHeight, size.y + kGap);
    if (!m_inRow) EndRow();
}

}  // namespace wl
