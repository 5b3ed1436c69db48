#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace wl {

/// A named group of objects that cameras, rays and the collision matrix select by. A name becomes a
/// layer when it is first used; there is room for 32.
class Layer {
public:
    static constexpr int kCapacity = 32;

    Layer() = default;  ///< "Default"
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}

    int Index() const { return m_index; }
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t m_index = 0;
};

/// A set of layers: `LayerMask{"Ground", "SpawnArea"}`, or `~LayerMask{"UI"}` for all the others.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) Add(layer);
    }
    static LayerMask All() { return ~LayerMask(); }

    void Add(Layer layer) { m_bits |= 1u << layer.Index(); }
    bool Has(Layer layer) const { return HasIndex(layer.Index()); }
    bool HasIndex(int index) const { return m_bits >> index & 1; }
    LayerMask operator~() const {
        LayerMask others;
        others.m_bits = ~m_bits;
        return others;
    }

private:
    std::uint32_t m_bits = 0;
};

}  // namespace wl
