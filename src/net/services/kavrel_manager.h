#pragma once

#include <string>

#include "core/framework/base_singleton.h"

namespace wl {

/// Reports the game's milestones to the analytics service, one standard event a call.
class KavrelManager : public BaseSingleton<KavrelManager> {
public:
    void LevelUp();
    void TutorialBegin();
    void TutorialComplete();
    void Login();
    void SignUp();
    /// The advert after a battle.
    void Ads();
    /// The advert after a mission.
    void Ads2();
    void EarnVirtualCurrency(int value, const std::string& virtualCurrencyName);
    void SpendVirtualCurrency(int value, const std::string& virtualCurrencyName, const std::string& itemName);
};

}  // namespace wl
