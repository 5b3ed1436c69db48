#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_base.h"

namespace wl {

class Grid;

/// The choice of language. A change goes through the loading scene, so that every text is made anew.
class PopupLanguage : public UIBase {
public:
    void Open() override;
    void Close() override;
    void Init();
    void OnClickLanguage(int language);

    Ref<Grid> grid;

private:
    /// Each language's number and its own name for itself, in the order shown.
    std::vector<std::pair<int, std::string>> counturyDic;
    int m_language = 0;
    int m_language_before = 0;
};

}  // namespace wl
