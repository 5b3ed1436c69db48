#pragma once

#include "core/ui/ui_base.h"

namespace wl {

/// A page of battle rules, with no behaviour of its own.
class PageGameTuto : public UIBase {
public:
    Ref<Object> m_Step1;
};

}  // namespace wl
