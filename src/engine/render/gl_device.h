#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/changed_area.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace wl {

class HeadlessContext;

/// Puts draw lists through OpenGL ES 3.0. Internal to the engine's drawing.
class GlDevice {
public:
    /// Uses the current context, or else makes one. Null, with an error in the log, when there is no GL.
    static std::unique_ptr<GlDevice> Create();

    explicit GlDevice(std::unique_ptr<HeadlessContext> ownContext);
    ~GlDevice();

    /// Gives the part of the window that now differs from what it showed, empty with nothing done when it
    /// already shows this picture, unless `always`. When the window `keeps` what is drawn into it from one
    /// picture to the next, only the part that changed is drawn, straight into it; otherwise the whole
    /// picture is copied in.
    PixelArea DrawToWindow(const DrawList& list, glm::ivec2 size, bool always, bool keeps);
    /// Returns once the picture is finished.
    void DrawOffscreen(const DrawList& list, glm::ivec2 size);
    Image DrawToImage(const DrawList& list, glm::ivec2 size);

    /// How many times the vertex buffer has been given a new store.
    int VertexStoresMade() const { return m_vertexStoresMade; }
    /// What the last picture drawn into a target took.
    Drawing LastDrawing() const { return m_lastDrawing; }

private:
    class Program;
    class Target;
    struct Uploaded {
        std::weak_ptr<Texture> source;
        unsigned name = 0;
        /// For each block of texels, row by row, whether all of them are opaque, and whether all are blank.
        std::vector<bool> opaqueBlocks;
        std::vector<bool> blankBlocks;
        int blocksWide = 0;
    };

    /// Whether any texture's pixels went up to GL.
    bool UploadTextures(const DrawList& list);
    bool Upload(const TexturePtr& texture);
    /// Leaves the finished picture bound for reading. Gives the part that was drawn again, empty when the
    /// target held this picture already.
    PixelArea DrawToTarget(Target& target, const DrawList& list, glm::ivec2 size, bool whole = false);
    /// Notes which blocks of the rows from `firstRow` on are opaque, and which blank.
    static void NoteBlocks(Uploaded& uploaded, const Image& image, int firstRow, int rows);
    bool IsOpaque(const Texture& texture, glm::ivec2 begin, glm::ivec2 end) const;
    /// For each row of blocks, the span of those that are not blank.
    bool FindVisible(const Texture& texture, glm::ivec2 begin, glm::ivec2 end,
                     std::vector<PixelArea>& parts) const;
    /// Draws into the device's own target, for a picture that is not shown.
    void DrawOwnTarget(const DrawList& list, glm::ivec2 size);
    /// Where the list is drawn from over the target's underlay, made for it when its first vertices were
    /// `ahead` of the last change, twice in a row, and the rest is drawn over them; 0 for none.
    std::size_t UnderlayFor(Target& target, const DrawList& list, glm::ivec2 size, std::size_t ahead);
    /// Draws the vertices from `from` to `to` within `area`, over the `underlay` when there is one, which
    /// then holds what comes before `from`.
    void Submit(const DrawList& list, glm::ivec2 size, const std::vector<PixelArea>& areas,
                const Target* underlay = nullptr, std::size_t from = 0,
                std::size_t to = std::numeric_limits<std::size_t>::max());
    /// The same within the scissor's area.
    void SubmitArea(const DrawList& list, const Target* underlay, std::size_t from, std::size_t to);
    /// The buffer lives as long as the device and grows by doubling, so that the driver is not asked for a
    /// new store on each frame.
    void FillVertexBuffer(const std::vector<DrawList::Vertex>& vertices);

    std::unique_ptr<HeadlessContext> m_ownContext;
    std::unique_ptr<Program> m_plain;
    std::unique_ptr<Program> m_textured;
    std::unique_ptr<Target> m_multisampled;
    std::unique_ptr<Target> m_target;
    /// The window's own buffer, drawn into when it keeps its picture.
    std::unique_ptr<Target> m_window;
    /// Whether the window shows the picture of the device's own target, copied in.
    bool m_windowShowsTarget = false;
    unsigned m_vertexBuffer = 0;
    std::size_t m_vertexBufferBytes = 0;
    int m_vertexStoresMade = 0;
    Drawing m_lastDrawing;
    std::map<const Texture*, Uploaded> m_uploaded;
    /// Room for working out the parts of a picture to draw.
    std::vector<PixelArea> m_covers;
    std::vector<PixelArea> m_parts;
    std::vector<PixelArea> m_cut;
    /// Counts the times that pixels went up to GL, so that a target can tell whether its picture used others.
    int m_uploads = 0;
};

}  // namespace wl
