/*
 * Restarts the indicator's turning tween each time the blind is opened.
 */
#include "net/client/connect_blind.h"

#include "engine/ui/tween.h"

namespace wl {

void ConnectBlind::Open() {
    UIBase::Open();
    m_twRot->Restart();
}

}  // namespace wl
