#pragma once

#include "core/ui/ui_base.h"

namespace wl {

class Grid;
struct CResSetMasterCharacter;

/// Lists the summoners and makes one of them the account's. No scene opens it.
class PageSetCharacter : public UIBase {
public:
    void Open() override;
    void Close() override;

    void GetMasterChareater();
    void SetMasterCharacter(int masterKey);

    Ref<Grid> masterGrid;

private:
    void ResponseSetMasterCharacter(const CResSetMasterCharacter& param);
};

}  // namespace wl
