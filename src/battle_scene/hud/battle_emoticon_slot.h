#pragma once

#include <array>
#include <string>

#include "engine/world/object.h"

namespace wl {

class Label;
class Sprite;

/// One emoticon, a picture or a text: still on the desk, or played in a bubble for three seconds.
class BattleEmoticonSlot : public Component {
public:
    struct CInnerEmoticon {
        Ref<Object> goRoot;
        Ref<Object> goBubble;
        Ref<Sprite> sprIcon;
        Ref<Label> lbText;

        void ShowIcon(const std::string& strSpriteName) const;
        void ShowText(const std::string& strText) const;
    };
    enum View { kDeskView, kBubbleView };

    void InitDeckIcon(const std::string& strSpriteName);
    void InitDeckText(const std::string& strText);
    void PlayIcon(const std::string& strSpriteName);
    void PlayText(const std::string& strText);

    std::array<CInnerEmoticon, 2> m_Emoticon;  ///< Indexed by `View`.
    float m_fToggleTime = 0.5f;                ///< How long each of a picture's two frames shows.

private:
    Routine CoPlayIcon(std::string strName);
    Routine CoPlayText(std::string strText);
};

}  // namespace wl
