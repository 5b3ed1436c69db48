#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "net/records/post.h"

namespace wl {

class Grid;
class Label;
class ScrollBar;
class ScrollView;
class Tween;

/// The mailbox. It only asks; the lobby scene hears the answers and calls back.
class UIPopupMail : public UIBase {
public:
    void Open() override;
    void SetMailList(std::vector<PostVo> listMail);
    void DisplayMailList(bool bResetScroll);
    /// The list keeps its place.
    void RemoveSlot(std::int64_t nSID);

    void OnClickRecvAll();
    void OnCallbackRecv(std::int64_t nSID);
    void OnClickClose();

    Ref<Tween> m_Tween;
    Ref<ScrollBar> m_Scrollbar;
    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<Label> m_lbCount;
    Ref<Object> m_Nodata;

private:
    Routine CoResetScroll();

    std::vector<PostVo> m_listMail;
};

}  // namespace wl
