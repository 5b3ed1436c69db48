#pragma once

#include <vector>

#include "engine/world/object.h"

namespace wl {

class Label;
class Sprite;

/// The shop: gold packages on one tab, advert-free passes on the other, all paid in gems.
class PageShop : public Component {
public:
    void OnClickTabGem() { ChooseTab(*m_RootGem); }
    void OnClickTabGold() { ChooseTab(*m_RootGold); }
    void OnClickBuy(int key);

    Ref<Sprite> m_GemTabBG;
    Ref<Sprite> m_GoldTabBG;
    Ref<Label> m_GemTabText;
    Ref<Label> m_GoldTabText;
    Ref<Object> m_RootGem;
    Ref<Object> m_RootGold;
    std::vector<Ref<Label>> m_GoldCount;
    std::vector<Ref<Label>> m_GoldPrice;

private:
    void ChooseTab(const Object& root);
};

}  // namespace wl
