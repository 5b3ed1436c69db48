/*
 * Lists the offered languages and stores the one picked. Opening rebuilds the rows and notes the
 * language in force. A click on a row sets the choice and closes the popup, and it is the closing
 * that saves the choice and, if it differs, asks for the next scene.
 */
#include "lobby/options/popup_language.h"

#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/player/data_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/services/prefs.h"
#include "engine/ui/grid.h"
#include "lobby/options/ui_language.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

constexpr int kStringLanguageName = 122;

using enum Language;
constexpr Language kOffered[] = {
    Korean,  English, Japanese,   ChineseSimplified, ChineseTraditional, French,  German,
    Russian, Thai,    Vietnamese, Italian,           Portuguese,         Spanish, Indonesian};

}  // namespace

void PopupLanguage::Init() {
    counturyDic.clear();
    for (const Language language : kOffered) {
        counturyDic.emplace_back(static_cast<int>(language),
                                 ComUtil::GetString(kStringLanguageName, language));
    }
    // Both start equal, so closing without a pick stores the current language again and leaves the
    // scene alone.
    m_language_before = m_language = static_cast<int>(ComUtil::GetLanguage());
}

void PopupLanguage::Open() {
    // Rows left from an earlier opening must go first, or the list would show each language twice.
    grid->Obj().DestroyChildren();
    Init();
    for (const auto& [language, name] : counturyDic) {
        const auto row = m_UIMgr->AddComponentTo<UILanguage>(grid->Obj(), EUIComponent::UILanguage);
        if (row) row->Init(name, language == m_language, language, {this, &PopupLanguage::OnClickLanguage});
    }
    grid->Reposition();
    UIBase::Open();
}

void PopupLanguage::OnClickLanguage(int language) {
    m_language = language;
    Close();
}

void PopupLanguage::Close() {
    Prefs::SetInt(ComType::PREF_LANGUAGE, m_language);
    if (m_language != m_language_before)
        ClientManager::Instance().m_CurScene->SetNextScene(ESceneType::Loding);
    m_DataMgr->EventCount = 0;
    UIBase::Close();
}

}  // namespace wl
