/*
 * Fills a news popup in one of two languages: Korean players get the Korean carousel and texts,
 * everyone else the English ones.
 */
#include "lobby/notices/popup_notice.h"

#include "core/common/com_util.h"
#include "core/common/settings.h"
#include "engine/services/links.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace wl {

void PopupNotice::Initialize() {
    m_language = ComUtil::GetLanguage();
    const bool bKorean = m_language == Language::Korean;
    // One flag drives both calls, so exactly one carousel is switched on, and only that one gets
    // the OnCneter handler below.
    center_kr->Obj().SetActive(bKorean);
    center_en->Obj().SetActive(!bKorean);
    m_ChkText1->SetText(bKorean ? "화면을 좌우로 이동(Click and Drag)하시면 더 많은 내용을 볼 수 있습니다."
                                : "Click and Drag the screen left and right to see more.");
    m_ChkText2->SetText(bKorean ? "구글 Play 스토어에서 'Harrowmere'을 검색하세요."
                                : "Seach for 'Harrowmere' in the Google Play Store.");
    (bKorean ? center_kr : center_en)->onCenter.Add(this, &PopupNotice::OnCneter);
    UIBase::Initialize();
}

void PopupNotice::OnClickButton() { OpenLink(Settings::Current().noticeStoreUrl); }

}  // namespace wl
