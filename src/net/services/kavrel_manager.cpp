/*
 * Reports the player's milestones and currency movements as analytics events. The player's data is
 * read from `DataManager` at the moment of the call, so update it first.
 */
#include "net/services/kavrel_manager.h"

#include "core/player/data_manager.h"
#include "engine/services/analytics.h"

namespace wl {

using namespace Analytics;

void KavrelManager::LevelUp() {
    const auto& player = DataManager::Instance().m_MyInfo;
    // Raise `nLevel` before calling: on going from 4 to 5, an early call would report 4.
    Record(kLevelUp, {{kCharacter, player.nSID}, {kLevel, player.nLevel}});
}

void KavrelManager::TutorialBegin() { Record(kTutorialBegin); }

void KavrelManager::TutorialComplete() { Record(kTutorialComplete); }

// `nSID` must already be filled in from the account.
void KavrelManager::Login() { Record(kLogin, {{kMethod, DataManager::Instance().m_MyInfo.nSID}}); }

void KavrelManager::SignUp() { Record(kSignUp, {{kMethod, DataManager::Instance().m_MyInfo.nSID}}); }

void KavrelManager::Ads() { Record(kViewItem); }

void KavrelManager::Ads2() { Record(kViewItemList); }

void KavrelManager::EarnVirtualCurrency(int value, const std::string& virtualCurrencyName) {
    // The amount is recorded as given; the event, not a sign, tells earning from spending.
    Record(kEarnVirtualCurrency, {{kValue, value}, {kVirtualCurrencyName, virtualCurrencyName}});
}

void KavrelManager::SpendVirtualCurrency(int value, const std::string& virtualCurrencyName,
                                         const std::string& itemName) {
    Record(kSpendVirtualCurrency,
           {{kItemName, itemName}, {kValue, value}, {kVirtualCurrencyName, virtualCurrencyName}});
}

}  // namespace wl
