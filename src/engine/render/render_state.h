#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_storage.h"
#include "engine/render/quads.h"
#include "engine/world/object.h"
#include "engine/world/system.h"

namespace wl {

class Camera;
class Decal;
class GlDevice;
class Light;
class MeshRenderer;
class ParticleEmitter;

/// The components of one class, in the order they were made.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (m_members.size() == m_members.capacity()) DropDestroyed();
        m_members.emplace_back(member);
    }

    /// Those that are enabled, on an active object of one of the layers.
    std::vector<T*> Active(LayerMask layers = LayerMask::All()) const {
        std::vector<T*> active;
        Active(active, layers);
        return active;
    }
    /// The same, in place of what `active` held.
    void Active(std::vector<T*>& active, LayerMask layers = LayerMask::All()) const {
        active.clear();
        for (T* member : m_members) {
            if (!member || !member->IsEnabled()) continue;
            const Object& object = member->Obj();
            if (object.IsActive() && layers.Has(object.GetLayer())) active.push_back(member);
        }
    }

private:
    void DropDestroyed() {
        std::erase_if(m_members, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> m_members;
};

/// Everything there is to draw. Internal to the engine's drawing.
class RenderState : public System {
public:
    RenderState();
    ~RenderState() override;
    static RenderState& Current() { return GetSystem<RenderState>(); }

    /// The active cameras in the order they draw.
    std::vector<Camera*> CamerasInOrder() const;
    /// The same, in place of what `ordered` held.
    void CamerasInOrder(std::vector<Camera*>& ordered) const;
    /// Made on first use; null when there is no GL.
    GlDevice* Device();

    glm::ivec2 screenSize{1280, 720};
    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<MeshRenderer> renderers;
    Roster<Decal> decals;
    Roster<ParticleEmitter> emitters;
    std::vector<std::pair<Layer, QuadSource>> quadSources;
    DrawList lastFrame;
    FrameStorage frameStorage;
    std::uint32_t emittersMade = 0;

private:
    std::unique_ptr<GlDevice> m_device;
    bool m_triedDevice = false;
};

}  // namespace wl
