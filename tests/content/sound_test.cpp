/*
 * Gathers clip names from two sources, the ESoundID values and the sound columns of the unit and
 * master skill tables, and expects Audio::FindClip to know each one under "sound/". The tables
 * must load first, because the row lists are read straight from their static storage.
 */
#include "base/enum_names.h"
#include "core/sound/sound_id.h"
#include "core/tables/catalogue.h"
#include "core/tables/table_master_skill.h"
#include "core/tables/table_unit.h"
#include "engine/audio/audio.h"
#include "support/engine_test.h"

namespace wl {
namespace {

using SoundContentTest = EngineTest;

TEST_F(SoundContentTest, EverySoundIdAndEverySoundOfARowHasAClip) {
    TORVA::TBL::LoadBuiltTables();
    std::vector<std::string> names;
    // Ids are walked as consecutive ints; FX_START only marks where a range begins, so it needs no
    // clip, and the walk ends before FX_END.
    for (int id = static_cast<int>(ESoundID::bgm_title); id < static_cast<int>(ESoundID::FX_END); ++id) {
        if (ESoundID(id) != ESoundID::FX_START) names.push_back(EnumName(ESoundID(id)));
    }
    for (const auto& row : TORVA::TBL::table_unit::Data::_list) {
        names.insert(names.end(), {row->_sound_skill_start, row->_sound_skill_hit, row->_sound_attack,
                                   row->_sound_death, row->_sound_hit});
    }
    for (const auto& row : TORVA::TBL::table_master_skill::Data::_list) {
        names.insert(names.end(), {row->_sound_skill_start, row->_sound_skill_hit});
    }
    // A row may leave a sound column blank, so blanks go before the lookup.
    std::erase(names, "");
    for (const std::string& name : names) EXPECT_TRUE(Audio::FindClip("sound/" + name)) << name;
}

}  // namespace
}  // namespace wl
