#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/base_singleton.h"
#include "core/player/user_info.h"

namespace wl {

class Texture;
struct ResAccountLogin;
struct ResRefreshAll;

/// The player's account as last received from the server. Nothing here sends a request or posts an event.
class DataManager : public BaseSingleton<DataManager> {
public:
    DataManager();

    void InitAccount(const ResAccountLogin& cData);
    void InitDeck(const ResRefreshAll& cData);
    /// Rebuilds the inventories: what is lent, then what is owned, less what is ready.
    void UpdateMyInfoInven();

    bool IsMyDeck(int deckKey) const;
    bool IsReadyDeck(int deckKey) const;
    bool IsRandomDeck(int deckKey) const;
    bool isInvenDeck(int key) const;
    bool IsMyEmot(int emoticon_key) const;
    bool IsReadyEmot(int emoticon_key) const;
    bool IsRandomEmot(int emoticon_key) const;
    bool isInvenEmot(int key) const;

    /// Mirror a purchase or a gift. Nothing for what is already owned.
    void AddMyDeck(int deckKey);
    void AddMyEmot(int emoticon_key);

    /// Mirror the swap of a ready card or emoticon with one from the inventory.
    void ChangeReadyDeck(int ready, int inven);
    void ChangeReadyEmot(int ready, int inven);

    std::vector<int> GetReadyDeckList() const;
    std::vector<int> GetReadyEmotList() const;
    std::vector<int>& GetInvenDeckList() { return listInvenDeck; }
    std::vector<int>& GetInvenEmotList() { return listInvenEmot; }
    CAccount& GetMyInfo() { return m_MyInfo; }

    void UpdateNickname(std::string nickname) { m_MyInfo.nNickname = std::move(nickname); }
    void SetExp(int exp) { m_MyInfo.nExp = exp; }
    void SetLeaguePoint(int league_point) { m_MyInfo.point = league_point; }
    void SetLeague(int key) { m_MyInfo.league_key = key; }
    void SetMasterLevel(int master_level) { m_MyInfo.nLevel = master_level; }
    void SetGold(int gold) { m_MyInfo.gold = gold; }
    void SetGem(int gem) { m_MyInfo.gem = gem; }
    void SetPushAgree(bool agree) { m_MyInfo.push_agree = agree; }
    bool GetPushAgree() const { return m_MyInfo.push_agree; }

    void SetEventUrl(std::string url) { EventUrl = std::move(url); }
    const std::string& GetEventUrl() const { return EventUrl; }
    void SetEventTexture(std::shared_ptr<Texture> texture) { EventTexture = std::move(texture); }
    const std::shared_ptr<Texture>& GetEventTexture() const { return EventTexture; }

    /// Whether the player is free of adverts today; the stored day itself still counts.
    bool isNoAds() const;

    std::string EventUrl;
    std::string NoticeUrl;
    std::shared_ptr<Texture> EventTexture;
    std::shared_ptr<Texture> NoticeTexture;
    int EventCount = 0;  ///< How often the day's event popup was shown since the start.
    CAccount m_MyInfo;
    std::vector<int> listInvenDeck;
    std::vector<int> listInvenEmot;
    std::string ads_free_date;

private:
    template <class Answer>
    void TakeCollection(const Answer& cData);
};

}  // namespace wl
