#pragma once

#include <memory>

#include "core/framework/base_singleton.h"

namespace wl {

struct CMatchPlayer;

/// What a match shares among its entities.
class EntityManager : public BaseSingleton<EntityManager> {
public:
    void SetMatchPlayer(std::shared_ptr<CMatchPlayer> cPlayer) { m_MatchPlayer = std::move(cPlayer); }
    std::shared_ptr<CMatchPlayer> GetMatchPlayer() const { return m_MatchPlayer; }

    /// Starts the thinking of every registered entity.
    void AIStart() {}

    /// The opponent; null until he is known.
    std::shared_ptr<CMatchPlayer> m_MatchPlayer;
};

}  // namespace wl
