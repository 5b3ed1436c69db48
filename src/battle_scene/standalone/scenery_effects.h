#pragma once

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace wl {

struct Template;

/// Scenery that sets off a fixed programme of effects, each once, as its scene starts. An effect is three
/// fields: its template, its anchor, and its delay in game time.
class EffectProgramme : public Component {
protected:
    void Schedule(std::string_view name, float delay, std::function<void()> create);
    /// The copy is on its own from then on. Nothing for an effect that was left out.
    static void Create(const Template* effect, const Object* anchor);
};

/// The eleven effects of a temple backdrop.
class BG_TempleCtrl : public EffectProgramme {
public:
    void Createef001() { Create(ef001, ef001Pos); }
    void Createef001_1() { Create(ef001_1, ef001_1Pos); }
    void Createef002() { Create(ef002, ef002Pos); }
    void Createef002_1() { Create(ef002_1, ef002_1Pos); }
    void Createef002_2() { Create(ef002_2, ef002_2Pos); }
    void Createef003() { Create(ef003, ef003Pos); }
    void Createef003_1() { Create(ef003_1, ef003_1Pos); }
    void Createef004() { Create(ef004, ef004Pos); }
    void Createef004_1() { Create(ef004_1, ef004_1Pos); }
    void Createef005() { Create(ef005, ef005Pos); }
    void Createef006() { Create(ef006, ef006Pos); }

    const Template* ef001 = nullptr;
    Ref<Object> ef001Pos;
    float ef001Time = 0;
    const Template* ef001_1 = nullptr;
    Ref<Object> ef001_1Pos;
    float ef001_1Time = 0;
    const Template* ef002 = nullptr;
    Ref<Object> ef002Pos;
    float ef002Time = 0;
    const Template* ef002_1 = nullptr;
    Ref<Object> ef002_1Pos;
    float ef002_1Time = 0;
    const Template* ef002_2 = nullptr;
    Ref<Object> ef002_2Pos;
    float ef002_2Time = 0;
    const Template* ef003 = nullptr;
    Ref<Object> ef003Pos;
    float ef003Time = 0;
    const Template* ef003_1 = nullptr;
    Ref<Object> ef003_1Pos;
    float ef003_1Time = 0;
    const Template* ef004 = nullptr;
    Ref<Object> ef004Pos;
    float ef004Time = 0;
    const Template* ef004_1 = nullptr;
    Ref<Object> ef004_1Pos;
    float ef004_1Time = 0;
    const Template* ef005 = nullptr;
    Ref<Object> ef005Pos;
    float ef005Time = 0;
    const Template* ef006 = nullptr;
    Ref<Object> ef006Pos;
    float ef006Time = 0;

private:
    void OnStart() override;
};

/// The six effects of a sword backdrop.
class InSwordCtrl : public EffectProgramme {
public:
    void Createef001() { Create(ef001, ef001Pos); }
    void Createef002() { Create(ef002, ef002Pos); }
    void Createef003() { Create(ef003, ef003Pos); }
    void Createef004() { Create(ef004, ef004Pos); }
    void Createef005() { Create(ef005, ef005Pos); }
    void Createef006() { Create(ef006, ef006Pos); }

    const Template* ef001 = nullptr;
    Ref<Object> ef001Pos;
    float ef001Time = 0;
    const Template* ef002 = nullptr;
    Ref<Object> ef002Pos;
    float ef002Time = 0;
    const Template* ef003 = nullptr;
    Ref<Object> ef003Pos;
    float ef003Time = 0;
    const Template* ef004 = nullptr;
    Ref<Object> ef004Pos;
    float ef004Time = 0;
    const Template* ef005 = nullptr;
    Ref<Object> ef005Pos;
    float ef005Time = 0;
    const Template* ef006 = nullptr;
    Ref<Object> ef006Pos;
    float ef006Time = 0;

private:
    void OnStart() override;
};

}  // namespace wl
