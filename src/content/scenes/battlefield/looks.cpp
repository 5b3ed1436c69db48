#include "content/scenes/battlefield/looks.h"

#include "engine/anim/animator.h"

namespace wl {
namespace {

void AddPoints(Object& building, float height) {
    building.Add<Animator>();
    building.AddChild("Root_Dummy");
    building.AddChild("FXDummy_breast", kUp * (height / 2));
    building.AddChild("FXDummy_fire", kUp * height);
    building.AddChild("FXDummy_name", kUp * height);
}

}  // namespace

Object& DressTower(Object& tower) {
    AddPoints(tower, Field::kTowerHeight);
    return tower.AddChild("Crystal");
}

void DressBase(Object& base, ETeam) {
    AddPoints(base, Field::kBaseHeight);
    base.AddChild("Hud_Dum", kUp * Field::kBaseHeight);
}

void DressSpawnArea(Object&, ETeam, std::span<const Field::Patch>) {}

void DressField(const Battlefield&) {}

}  // namespace wl
