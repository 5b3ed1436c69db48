/*
 * Edits one line of text from typed characters, keys and presses, and mirrors it in a label with a
 * blinking caret. While the field has the focus, OnFrame inserts typed text, then reads the keys,
 * then redraws. Changes to the value pass through Edit, which stores it, shows it and then
 * signals. The value is kept as UTF-8, but caret positions count characters, so the methods decode
 * and encode between the two.
 */
#include "engine/ui/text_input.h"

#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_items.h"
#include "engine/ui/utf8.h"
#include "engine/world/clock.h"
#include "engine/world/world.h"

namespace wl {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

std::u32string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) {
        const bool control = character < U' ' || (character >= 0x7F && character < 0xA0);
        return control || character == kReplacementMark;
    });
    return characters;
}

}  // namespace

TextInput::TextInput(const TextInputDef& def) : HitArea({def.size}), m_field(def) { Show(); }

void TextInput::SetValue(std::string_view value) {
    const std::u32string characters = Printable(value).substr(0, m_field.maxLength);
    // The caret goes to the end. A value set from code raises onChange too, if it differs.
    Edit(characters, characters.size());
}

void TextInput::SetFocus(bool focus) {
    if (focus == m_focused) return;
    if (focus) {
        // The others let go first, because losing the focus ends text entry, which Show then
        // starts for this field. This field is still unfocused here, so its own call returns at
        // once.
        for (const Ref<TextInput>& other : World::FindComponents<TextInput>()) other->SetFocus(false);
    }
    m_focused = focus;
    m_lastEdit = Clock::RealTime();
    if (!focus) Input::SetTextEntry({});
    Show();
}

void TextInput::OnPointerDown(const Vec2& point) {
    m_caret = GapNearest(point);
    SetFocus(true);
}

void TextInput::OnFrame() {
    if (!m_focused) return;
    // A press on the field itself keeps the focus.
    if (!IsInteractable() || (Input::WasPressed() && !IsPressed())) return SetFocus(false);

    Insert(Input::TypedText());
    // While a syllable is being composed, the keys belong to the input method.
    if (Input::Composition().empty()) ReadKeys();
    Show();
}

std::size_t TextInput::GapNearest(const Vec2& point) const {
    const std::u32string characters = DecodeUtf8(m_value);
    if (!m_field.label) return characters.size();
    const Label& label = *m_field.label;
    const float x = ToLocalPoint(label.Obj(), point).x - label.TextRect().min.x;
    const auto offset = [&](std::size_t gap) {
        return label.OffsetOf(EncodeUtf8(characters.substr(0, gap)).size());
    };

    // A gap is passed when the point lies beyond the middle of the next character. With offsets 0,
    // 10 and 20, x = 14 passes 5 but not 15, which gives gap 1.
    std::size_t gap = 0;
    while (gap < characters.size() && x > (offset(gap) + offset(gap + 1)) / 2) ++gap;
    return gap;
}

void TextInput::Edit(const std::u32string& characters, std::size_t caret) {
    const std::string before = std::exchange(m_value, EncodeUtf8(characters));
    m_caret = caret;
    m_lastEdit = Clock::RealTime();
    Show();
    // Signalled last, so a handler sees the finished state. Moving the caret alone does not
    // signal.
    if (m_value != before) onChange();
}

void TextInput::Insert(std::string_view text) {
    if (text.empty()) return;
    std::u32string characters = DecodeUtf8(m_value);
    // The value never exceeds the limit, so the subtraction cannot wrap round. With a limit of 10
    // and 8 characters, "abcd" adds "ab".
    const std::u32string added = Printable(text).substr(0, m_field.maxLength - characters.size());
    Edit(characters.insert(m_caret, added), m_caret + added.size());
}

void TextInput::ReadKeys() {
    std::u32string characters = DecodeUtf8(m_value);
    const bool atStart = m_caret == 0;
    const bool atEnd = m_caret == characters.size();

    if (Input::WasPressed(Key::Backspace) && !atStart) {
        Edit(characters.erase(m_caret - 1, 1), m_caret - 1);
    } else if (Input::WasPressed(Key::Delete) && !atEnd) {
        Edit(characters.erase(m_caret, 1), m_caret);
    } else if (Input::WasPressed(Key::Left) && !atStart) {
        Edit(characters, m_caret - 1);
    } else if (Input::WasPressed(Key::Right) && !atEnd) {
        Edit(characters, m_caret + 1);
    } else if (Input::WasPressed(Key::Home)) {
        Edit(characters, 0);
    } else if (Input::WasPressed(Key::End)) {
        Edit(characters, characters.size());
    } else if (Input::WasPressed(Key::Enter)) {
        // The focus goes before the signal, so a handler may take it back.
        SetFocus(false);
        onSubmit();
    }
}

void TextInput::Show() {
    std::string shown = m_value;
    // For "éa" with the caret at 1 this is byte 2, as é takes two bytes.
    std::size_t caretByte = EncodeUtf8(DecodeUtf8(m_value).substr(0, m_caret)).size();
    if (m_focused) {
        const std::string composed = EncodeUtf8(Printable(Input::Composition()));
        // The syllable being composed is only shown, not stored in the value.
        shown.insert(caretByte, composed);
        caretByte += composed.size();
    }
    if (m_field.placeholder) m_field.placeholder->SetActive(shown.empty());
    if (m_caretSprite) m_caretSprite->SetEnabled(false);
    if (!m_field.label) return;
    // The text must be set before ShowCaret measures it.
    m_field.label->SetText(shown);
    if (m_focused) ShowCaret(caretByte);
}

void TextInput::ShowCaret(std::size_t byte) {
    const Label& label = *m_field.label;
    if (!m_caretSprite)
        m_caretSprite = label.Obj().AddChild("Caret").Add<Sprite>(SpriteDef{.name = kSolidSprite});
    const UiRect text = label.TextRect();
    Object& caret = m_caretSprite->Obj();
    caret.SetLocalPosition({text.min.x + label.OffsetOf(byte), text.Center().y, 0});
    m_caretSprite->SetSize({kCaretWidth, label.FittedFontSize()});
    m_caretSprite->SetColor(label.GetColor());
    // Counted from the last edit or focus change, so the caret is visible for half a second after
    // each.
    m_caretSprite->SetEnabled(std::fmod(Clock::RealTime() - m_lastEdit, kBlinkSeconds) < kBlinkSeconds / 2);
    Input::SetTextEntry({.active = true, .position = Ui::ToPixels(m_caretSprite->WorldRect().min)});
}

}  // namespace wl
