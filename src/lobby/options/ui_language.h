#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace wl {

/// One entry of the language list.
class UILanguage : public Component {
public:
    void Init(const std::string& strText, bool check, int nLanguage, Callback<int> callback) {
        text->SetText(strText);
        toggle->SetOn(check);
        name = nLanguage;
        cb = std::move(callback);
    }
    void OnClickLanguage() { cb(name); }

    Ref<Label> text;
    Ref<Toggle> toggle;

private:
    Callback<int> cb;
    int name = 0;  ///< The language's number.
};

}  // namespace wl
