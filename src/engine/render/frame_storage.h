#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/draw_quads.h"
#include "engine/render/material.h"

namespace wl {

class Camera;
class Decal;
class Light;
class MeshRenderer;
class ParticleEmitter;

/// What drawing a frame keeps for the next, so that once it has grown to what a scene shows, a frame asks
/// the heap for nothing. Internal to the engine's drawing.
struct FrameStorage {
    /// A mesh that a camera is about to draw.
    struct QueuedMesh {
        const MeshRenderer* renderer;
        MaterialDef material;
        float distance;
        /// Its place in the queue as made, which sorting keeps among equals.
        std::size_t order;
    };

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Quad> quads;
    QuadBatcher quadBatcher;
    std::vector<MeshRenderer*> renderers;
    std::vector<QueuedMesh> queue;
    std::vector<Vec3> points;
    std::vector<Mat4> poses;
    std::vector<Decal*> decals;
    std::vector<ParticleEmitter*> emitters;
    /// Each emitter's distance and its place in `emitters`, for sorting.
    std::vector<std::pair<float, std::size_t>> emitterOrder;
};

}  // namespace wl
