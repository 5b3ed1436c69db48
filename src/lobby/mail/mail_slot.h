/*
 * Holds a mailbox row's sid and hands it to the stored callback on a tap, so Init must come before
 * the first tap.
 */
#pragma once

#include <cstdint>

#include "engine/world/callback.h"
#include "engine/world/component.h"

namespace wl {

class Label;
class Sprite;
struct PostVo;

/// One row of the mailbox.
class MailSlot : public Component {
public:
    void Init(const PostVo& cData, Callback<std::int64_t> OnCallback);
    void OnClickRecv() { m_OnCallback(m_nSID); }

    Ref<Sprite> m_sprIcon;
    Ref<Label> m_lbName;
    Ref<Label> m_lbData;

private:
    std::int64_t m_nSID = 0;
    Callback<std::int64_t> m_OnCallback;
};

}  // namespace wl
