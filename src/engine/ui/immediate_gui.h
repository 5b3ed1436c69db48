#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/object.h"

namespace wl {

/// A plain interface for developers' tools that is described anew in every frame. It fills the screen with
/// rows from the top down, above all other widgets.
///
///     void OnGui() override {
///         FlexibleSpace();
///         BeginRow();
///         if (GuiButton("Connect", {400, 100})) Connect();
///         GuiLabel(StateName());
///         EndRow();
///     }
class ImmediateGui : public Component {
public:
    /// The face of the buttons; without one they are plain boxes.
    std::string m_buttonSprite;

protected:
    virtual void OnGui() = 0;

    /// Shares the height that the rows leave over with the other flexible spaces.
    void FlexibleSpace();
    /// Controls between the two stand side by side; any other has a row to itself.
    void BeginRow();
    void EndRow();
    /// True in the frame in which it was clicked.
    bool GuiButton(std::string_view text, const Vec2& size);
    void GuiLabel(std::string_view text);

private:
    struct Control {
        Ref<Object> object;
        bool isButton = false;
        bool clicked = false;
        Vec2 corner;  // From the top left, before spaces are counted.
        int spacesAbove = 0;
    };

    void OnFrame() final;
    void OnDisable() final;
    void OnDestroy() final;
    Control& NextControl(bool isButton, std::string_view text);
    Object& MakeControl(bool isButton);
    void Advance(const Vec2& size);

    Ref<Object> m_panel;
    std::vector<Control> m_controls;
    std::size_t m_used = 0;
    Vec2 m_cursor;
    float m_rowHeight = 0;
    int m_spaces = 0;
    bool m_inRow = false;
};

}  // namespace wl
