/*
 * Sets and reads a material's fields by name. Two constant tables, one for colours and one for
 * floats, pair each name with a pointer to a `MaterialDef` member, and one template searches
 * whichever table it is given. A colour's name passed to `SetFloat` is therefore unknown there. An
 * unknown name is logged; a setter then changes nothing.
 */
#include "engine/render/material.h"

#include "engine/world/log.h"

namespace wl {
namespace {

template <class T>
struct Property {
    std::string_view name;
    T MaterialDef::*field;
};

constexpr Property<Color> kColors[] = {
    {"_Color", &MaterialDef::color},
    {"_ColorTint1", &MaterialDef::tint1},
    {"_ColorTint2", &MaterialDef::tint2},
    {"_AmbientColor", &MaterialDef::ambient},
    {"_EmissionColor", &MaterialDef::emission},
    {"_RimColor", &MaterialDef::rim},
};
constexpr Property<float> kFloats[] = {{"_Fade", &MaterialDef::fade}, {"_Glow", &MaterialDef::glow}};

// Returns a member pointer rather than a value, so that setters and the getter share one search;
// null means not found.
template <class T, std::size_t N>
T MaterialDef::*FieldNamed(const Property<T> (&properties)[N], std::string_view name) {
    for (const Property<T>& property : properties) {
        if (property.name == name) return property.field;
    }
    Log::Error("A material has no such property: {}", name);
    return nullptr;
}

}  // namespace

void Material::SetColor(std::string_view name, const Color& value) {
    if (const auto field = FieldNamed(kColors, name)) this->*field = value;
}

Color Material::GetColor(std::string_view name) const {
    const auto field = FieldNamed(kColors, name);
    return field ? this->*field : kBlack;
}

void Material::SetFloat(std::string_view name, float value) {
    if (const auto field = FieldNamed(kFloats, name)) this->*field = value;
}

}  // namespace wl
