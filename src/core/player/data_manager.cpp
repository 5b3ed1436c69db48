/*
 * Mirrors the player's cards and emoticons from the server's answers and derives the inventories
 * that can be swapped into the ready sets. A login or refresh answer replaces the lists and then
 * rebuilds both inventories. Later purchases and swaps patch the lists in place instead. Cards and
 * emoticons share the template helpers, which compare entries by key alone.
 */
#include "core/player/data_manager.h"

#include <algorithm>

#include "core/common/settings.h"
#include "engine/world/clock.h"
#include "net/records/account.h"
#include "net/records/shop.h"

namespace wl {
namespace {

// Cards and emoticons follow the same rules, each by its own key.
template <class Item>
constexpr auto kKey = &Item::deck_key;
// Emoticon records have their own key member, and this specialisation must stand before the first
// helper that is instantiated for them.
template <>
constexpr auto kKey<AccountEmoticonVo> = &AccountEmoticonVo::emoticon_key;

template <class Item>
std::vector<int> Keys(const std::vector<Item>& items) {
    std::vector<int> keys;
    for (const Item& item : items) keys.push_back(item.*kKey<Item>);
    return keys;
}

template <class Item>
bool Holds(const std::vector<Item>& items, int key) {
    return std::ranges::count(items, key, kKey<Item>) > 0;
}

// Only the key changes: the entry keeps its position and its other fields. Without a match the
// list stays as it is, which `Swap` relies on for cards that are not lent.
template <class Item>
void ReplaceFirst(std::vector<Item>& items, int from, int to) {
    const auto found = std::ranges::find(items, from, kKey<Item>);
    if (found != items.end()) (*found).*kKey<Item> = to;
}

// A key that is already owned adds no second entry. A new entry gets only its key and the owner
// flag; the other fields keep their initial values.
template <class Item>
void Grant(std::vector<Item>& owned, int key) {
    if (Holds(owned, key)) return;
    Item& item = owned.emplace_back();
    item.*kKey<Item> = key;
    item.owner = true;
}

// Lent keys come first, and an owned key that is also lent is skipped the second time. With lent
// {3, 4}, owned {4, 5} and ready {3}, the result is {4, 5}: 3 is ready, 4 comes from the lent
// list, and 5 from the owned one.
template <class Items>
std::vector<int> Inventory(const Items& owned, const Items& lent, const Items& ready) {
    std::vector<int> keys;
    for (const int key : Keys(lent)) {
        if (!Holds(ready, key)) keys.push_back(key);
    }
    for (const int key : Keys(owned)) {
        if (!Holds(ready, key) && !Holds(lent, key)) keys.push_back(key);
    }
    return keys;
}

// Swapping ready 1 for inventory 5 turns ready {1, 2} into {5, 2}, and inventory {5, 7} into {7,
// 1}. If 5 was lent, its entry in the lent list now carries key 1; if it was only owned, that list
// is unchanged.
template <class Items>
void Swap(Items& readyItems, Items& lentItems, std::vector<int>& inventory, int ready, int inven) {
    ReplaceFirst(readyItems, ready, inven);
    ReplaceFirst(lentItems, inven, ready);
    if (const auto found = std::ranges::find(inventory, inven); found != inventory.end())
        inventory.erase(found);
    inventory.push_back(ready);
}

}  // namespace

DataManager::DataManager()
    : EventUrl(Settings::Current().imageUrl + "drav_event/popup_banner_en.jpg"),
      NoticeUrl(Settings::Current().imageUrl + "drav_event/DRAV_Notice.jpg") {}

// Used for both the login and the refresh answer, so both types must offer all the fields read
// here under the same names.
template <class Answer>
void DataManager::TakeCollection(const Answer& cData) {
    m_MyInfo.my_decks = cData.my_decks;
    m_MyInfo.random_decks = cData.random_decks;
    m_MyInfo.ready_decks = cData.ready_decks;
    m_MyInfo.my_emoticons = cData.my_emoticons;
    m_MyInfo.random_emoticons = cData.random_emoticons;
    m_MyInfo.ready_emoticons = cData.ready_emoticons;
    m_MyInfo.gold = cData.gold;
    m_MyInfo.gem = cData.gem;
    m_MyInfo.refreshTime = cData.refresh_date;
    // Comes after the lists are replaced, because the inventories are computed from them.
    UpdateMyInfoInven();
}

void DataManager::InitAccount(const ResAccountLogin& cData) {
    m_MyInfo.nLevel = cData.master_level;
    m_MyInfo.nSID = cData.account_sid;
    m_MyInfo.nNickname = cData.nickname;
    m_MyInfo.point = cData.league_point;
    m_MyInfo.nExp = cData.exp_value;
    m_MyInfo.country = cData.country;
    m_MyInfo.league_key = cData.league_key;
    m_MyInfo.push_agree = cData.push_agree;
    m_MyInfo.friend_request_count = cData.friend_request_count;
    m_MyInfo.post_count = cData.post_count;
    m_MyInfo.tutorial = cData.tutorial;
    ads_free_date = cData.ads_free_date;
    TakeCollection(cData);
}

void DataManager::InitDeck(const ResRefreshAll& cData) { TakeCollection(cData); }

void DataManager::UpdateMyInfoInven() {
    listInvenDeck = Inventory(m_MyInfo.my_decks, m_MyInfo.random_decks, m_MyInfo.ready_decks);
    listInvenEmot = Inventory(m_MyInfo.my_emoticons, m_MyInfo.random_emoticons, m_MyInfo.ready_emoticons);
}

bool DataManager::IsMyDeck(int deckKey) const { return Holds(m_MyInfo.my_decks, deckKey); }
bool DataManager::IsReadyDeck(int deckKey) const { return Holds(m_MyInfo.ready_decks, deckKey); }
bool DataManager::IsRandomDeck(int deckKey) const { return Holds(m_MyInfo.random_decks, deckKey); }
bool DataManager::isInvenDeck(int key) const { return std::ranges::count(listInvenDeck, key) > 0; }

bool DataManager::IsMyEmot(int emoticon_key) const { return Holds(m_MyInfo.my_emoticons, emoticon_key); }
bool DataManager::IsReadyEmot(int emoticon_key) const {
    return Holds(m_MyInfo.ready_emoticons, emoticon_key);
}
bool DataManager::IsRandomEmot(int emoticon_key) const {
    return Holds(m_MyInfo.random_emoticons, emoticon_key);
}
bool DataManager::isInvenEmot(int key) const { return std::ranges::count(listInvenEmot, key) > 0; }

// The inventory is not made anew: a swap takes a lent entry out of the pool's list, and it would be lost.
void DataManager::AddMyDeck(int deckKey) {
    Grant(m_MyInfo.my_decks, deckKey);
    // A lent card that is then bought is usually listed already and must not appear twice, while a
    // ready one stays out of the inventory.
    if (!isInvenDeck(deckKey) && !IsReadyDeck(deckKey)) listInvenDeck.push_back(deckKey);
}

void DataManager::AddMyEmot(int emoticon_key) {
    Grant(m_MyInfo.my_emoticons, emoticon_key);
    if (!isInvenEmot(emoticon_key) && !IsReadyEmot(emoticon_key)) listInvenEmot.push_back(emoticon_key);
}

void DataManager::ChangeReadyDeck(int ready, int inven) {
    Swap(m_MyInfo.ready_decks, m_MyInfo.random_decks, listInvenDeck, ready, inven);
}

void DataManager::ChangeReadyEmot(int ready, int inven) {
    Swap(m_MyInfo.ready_emoticons, m_MyInfo.random_emoticons, listInvenEmot, ready, inven);
}

std::vector<int> DataManager::GetReadyDeckList() const { return Keys(m_MyInfo.ready_decks); }

std::vector<int> DataManager::GetReadyEmotList() const { return Keys(m_MyInfo.ready_emoticons); }

bool DataManager::isNoAds() const {
    const std::string today = FormatLocalDate(Clock::Now());
    // This compares text, so it follows the calendar only while both dates share a zero-padded
    // form with the year first. A stored value that adds a time after today's date compares
    // greater, so that day counts. The length check rejects shorter text such as "none", whose
    // letters would sort after digits.
    return ads_free_date.size() >= today.size() && today <= ads_free_date;
}

}  // namespace wl
