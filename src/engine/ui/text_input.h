#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace wl {

class Sprite;

struct TextInputDef {
    Ref<Label> label;         ///< Shows the value; give it `wrap = false`.
    Ref<Object> placeholder;  ///< Shown while the field is empty.
    int maxLength = 100;      ///< In characters.
    Vec2 size;                ///< As for a hit area.
};

/// A one-line text field. A press on it takes the focus; Enter, a press elsewhere or hiding it gives it up.
class TextInput : public HitArea {
public:
    explicit TextInput(const TextInputDef& def);

    Signal<> onChange;
    Signal<> onSubmit;  ///< Enter was pressed.

    const std::string& Value() const { return m_value; }
    /// Control characters, bytes that are not UTF-8 and whatever passes the length limit are dropped.
    void SetValue(std::string_view value);

    bool HasFocus() const { return m_focused; }
    void SetFocus(bool focus);

private:
    void OnPointerDown(const Vec2& point) override;
    void OnFrame() override;
    void OnDisable() override { SetFocus(false); }

    std::size_t GapNearest(const Vec2& point) const;
    void Edit(const std::u32string& characters, std::size_t caret);
    void Insert(std::string_view text);
    void ReadKeys();
    void Show();
    void ShowCaret(std::size_t byte);

    TextInputDef m_field;
    Ref<Sprite> m_caretSprite;
    std::string m_value;
    std::size_t m_caret = 0;  // In characters.
    double m_lastEdit = 0;
    bool m_focused = false;
};

}  // namespace wl
