#include "engine/render/gl_device.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
#include <malloc.h>

#include "engine/render/changed_area.h"
#include "engine/render/headless_context.h"
#include "engine/world/log.h"

namespace wl {
namespace {

constexpr int kSamples = 4;
/// The least block that the heap maps on its own.
constexpr int kOwnMappingFrom = 256 * 1024;
/// The vertex buffer's first size, a little over what a lobby page takes.
constexpr std::size_t kLeastVertexBuffer = std::size_t{1} << 18;
/// The side of the blocks of texels whose opacity is noted.
constexpr int kOpaqueBlock = 8;

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 worldToClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
invariant gl_Position;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 result;
void main() { result = color; })";

// The bias holds on to the sharper of two mipmaps a little longer.
constexpr const char* kTexturedShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv, -0.5) * color; })";

/// glibc maps a large block of its own, and gives it back when it is freed, but once such a block is freed it
/// raises the size from which it does so to that block's. The software renderer frees blocks of up to 213 kB
/// many times a frame, and pictures of several megabytes come and go, so the size would soon stand in the
/// megabytes: those pictures would then come from the heap, where the renderer's blocks that stay pin them.
/// A fixed size, above the renderer's blocks, keeps them in mappings of their own.
void GiveLargeBlocksTheirOwnMappings() {
    static const bool done = mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom) != 0;
    (void)done;
}

bool RunsOnTheCpu() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetLayering(Layering layering) {
    const bool writesDepth = layering == Layering::Solid || layering == Layering::Mask;
    const bool writesColor = layering != Layering::Mask;
    SetCapability(GL_DEPTH_TEST, layering != Layering::Overlay);
    SetCapability(GL_BLEND, !writesDepth);
    glDepthMask(writesDepth);
    glColorMask(writesColor, writesColor, writesColor, writesColor);
}

void Clear(const DrawList::Pass& pass) {
    const auto isOverlay = [](const DrawList::Batch& batch) { return batch.layering == Layering::Overlay; };
    GLbitfield buffers =
        std::all_of(pass.batches.begin(), pass.batches.end(), isOverlay) ? 0 : GL_DEPTH_BUFFER_BIT;
    if (pass.background) {
        glClearColor(pass.background->r, pass.background->g, pass.background->b, pass.background->a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    SetLayering(Layering::Solid);
    glClear(buffers);
}

void DescribeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// Copies the framebuffer bound for reading into another, and binds that one.
void CopyInto(GLuint framebuffer, glm::ivec2 size) {
    SetLayering(Layering::Solid);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

/// Copies pixels as they are.
void SetCopying() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

/// Whether a list is drawn from its vertex `first` on in its last pass, blended over what is there without
/// the depth buffer, so that what comes before can be drawn once and kept as a picture.
bool OverlayFrom(const DrawList& list, std::size_t first) {
    if (list.Passes().empty() || first == 0 || first >= list.Vertices().size()) return false;
    const std::vector<DrawList::Batch>& batches = list.Passes().back().batches;
    return !batches.empty() && batches.front().begin <= first &&
           std::all_of(batches.begin(), batches.end(), [first](const DrawList::Batch& batch) {
               return batch.end <= first || batch.layering == Layering::Overlay;
           });
}

/// The whole picture, as two triangles in clip space that sample a texture of its size.
constexpr std::array<DrawList::Vertex, 6> kWholePicture{{
    {{-1, -1, 0}, {0, 0}, {255, 255, 255, 255}},
    {{1, 1, 0}, {1, 1}, {255, 255, 255, 255}},
    {{-1, 1, 0}, {0, 1}, {255, 255, 255, 255}},
    {{-1, -1, 0}, {0, 0}, {255, 255, 255, 255}},
    {{1, -1, 0}, {1, 0}, {255, 255, 255, 255}},
    {{1, 1, 0}, {1, 1}, {255, 255, 255, 255}},
}};

void SetSampling(const TextureDef& def) {
    const GLint wrap = def.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, def.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

}  // namespace

class GlDevice::Program {
public:
    explicit Program(const char* fragmentShader) {
        Attach(GL_VERTEX_SHADER, kVertexShader);
        Attach(GL_FRAGMENT_SHADER, fragmentShader);
        glLinkProgram(m_name);
        GLint linked = GL_FALSE;
        glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
        if (!linked) Log::Error("The graphics driver refused a shader; OpenGL ES 3.0 is needed");
        m_worldToClip = glGetUniformLocation(m_name, "worldToClip");
    }
    ~Program() { glDeleteProgram(m_name); }

    void Use(const Mat4& worldToClip) const {
        glUseProgram(m_name);
        glUniformMatrix4fv(m_worldToClip, 1, GL_FALSE, &worldToClip[0][0]);
    }

private:
    void Attach(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(m_name, shader);
        glDeleteShader(shader);
    }

    GLuint m_name = glCreateProgram();
    GLint m_worldToClip = -1;
};

/// A framebuffer with colour and depth that takes whatever size it is asked for, or the window's own, and
/// the picture that it holds.
class GlDevice::Target {
public:
    /// `sampled` makes its colour a texture, to draw with.
    explicit Target(int samples, bool sampled = false) : m_samples(samples), m_sampled(sampled) {
        glGenFramebuffers(1, &m_name);
        m_sampled ? glGenTextures(1, &m_color) : glGenRenderbuffers(1, &m_color);
        glGenRenderbuffers(1, &m_depth);
    }
    /// The window's, whose size is the window's.
    Target() : m_samples(0) {}
    ~Target() {
        if (m_name == 0) return;
        glDeleteFramebuffers(1, &m_name);
        m_sampled ? glDeleteTextures(1, &m_color) : glDeleteRenderbuffers(1, &m_color);
        glDeleteRenderbuffers(1, &m_depth);
    }

    GLuint Name() const { return m_name; }
    GLuint ColorTexture() const { return m_color; }

    void Bind(glm::ivec2 size) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_name);
        if (size == m_size || m_name == 0) return;
        m_size = size;
        if (m_sampled) {
            glBindTexture(GL_TEXTURE_2D, m_color);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
        } else {
            Allocate(m_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        }
        Allocate(m_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }

    DrawList held;
    glm::ivec2 heldSize{0};
    /// The device's count of uploads when it was drawn.
    int heldUploads = -1;
    /// How many of the first vertices were drawn as before in the last picture.
    std::size_t heldAhead = 0;

    /// The picture of the first vertices of the lists drawn here, while they stay the same.
    std::unique_ptr<Target> underlay;
    /// 0 while there is no such picture.
    std::size_t underlayVertices = 0;
    glm::ivec2 underlaySize{0};
    int underlayUploads = -1;

private:
    void Allocate(GLuint buffer, GLenum format, GLenum attachment) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, format, m_size.x, m_size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    int m_samples;
    bool m_sampled = false;
    glm::ivec2 m_size;
    GLuint m_name = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
};

std::unique_ptr<GlDevice> GlDevice::Create() {
    GiveLargeBlocksTheirOwnMappings();
    if (glGetString(GL_VERSION)) return std::make_unique<GlDevice>(nullptr);
    if (auto context = HeadlessContext::Create()) return std::make_unique<GlDevice>(std::move(context));
    Log::Error("Cannot draw: no OpenGL ES 3.0 context could be made");
    return nullptr;
}

GlDevice::GlDevice(std::unique_ptr<HeadlessContext> ownContext)
    : m_ownContext(std::move(ownContext)),
      m_plain(std::make_unique<Program>(kPlainShader)),
      m_textured(std::make_unique<Program>(kTexturedShader)),
      m_multisampled(RunsOnTheCpu() ? nullptr : std::make_unique<Target>(kSamples)),
      m_target(std::make_unique<Target>(0)),
      m_window(std::make_unique<Target>()) {
    glGenBuffers(1, &m_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    for (const auto& [texture, uploaded] : m_uploaded) glDeleteTextures(1, &uploaded.name);
    glDeleteBuffers(1, &m_vertexBuffer);
}

PixelArea GlDevice::DrawToWindow(const DrawList& list, glm::ivec2 size, bool always, bool keeps) {
    // Multisampled pictures are resolved into the window whole.
    if (keeps && !m_multisampled) {
        m_windowShowsTarget = false;
        return DrawToTarget(*m_window, list, size, always);
    }
    if (DrawToTarget(*m_target, list, size).IsEmpty() && m_windowShowsTarget && !always) return {};
    CopyInto(0, size);
    m_windowShowsTarget = true;
    // The window's buffer now holds another picture than the one drawn into it.
    m_window->heldSize = {0, 0};
    return PixelArea::Whole(size);
}

void GlDevice::DrawOffscreen(const DrawList& list, glm::ivec2 size) {
    DrawOwnTarget(list, size);
    glFinish();
}

Image GlDevice::DrawToImage(const DrawList& list, glm::ivec2 size) {
    DrawOwnTarget(list, size);
    Image image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL counts rows from the bottom.
    for (int row = 0; row < size.y / 2; ++row) {
        std::swap_ranges(&image.At(0, row), &image.At(0, row) + size.x, &image.At(0, size.y - 1 - row));
    }
    return image;
}

void GlDevice::DrawOwnTarget(const DrawList& list, glm::ivec2 size) {
    if (!DrawToTarget(*m_target, list, size).IsEmpty()) m_windowShowsTarget = false;
}

PixelArea GlDevice::DrawToTarget(Target& target, const DrawList& list, glm::ivec2 size, bool whole) {
    if (UploadTextures(list)) ++m_uploads;
    target.Bind(size);
    const bool multisampled = m_multisampled && &target == m_target.get();
    if (multisampled) m_multisampled->Bind(size);
    // The target still holds the last picture drawn into it, so only the part that differs is drawn again.
    const bool comparable = target.heldUploads == m_uploads && size == target.heldSize;
    const VisibleTexels visible = [this](const Texture& texture, glm::ivec2 begin, glm::ivec2 end,
                                         std::vector<PixelArea>& parts) {
        return FindVisible(texture, begin, end, parts);
    };
    const PixelArea area =
        whole || !comparable ? PixelArea::Whole(size) : ChangedArea(target.held, list, size, visible, m_cut);
    const std::size_t ahead = comparable ? SameVerticesAhead(target.held, list) : 0;
    const std::size_t behind = comparable ? SameVerticesBehind(target.held, list) : 0;
    target.held = list;
    target.heldSize = size;
    target.heldUploads = m_uploads;
    if (area.IsEmpty()) {
        m_lastDrawing = {};
        return area;
    }
    // What opaque rectangles drawn after the last change cover has not changed, and is left as it is.
    m_covers.clear();
    if (!whole && comparable) {
        const OpaqueTexels opaque = [this](const Texture& texture, glm::ivec2 begin, glm::ivec2 end) {
            return IsOpaque(texture, begin, end);
        };
        FindCovers(list, list.Vertices().size() - behind, size, opaque, m_covers);
    }
    Subtract(area, m_covers, m_parts, m_cut);
    const std::size_t from = multisampled ? 0 : UnderlayFor(target, list, size, ahead);
    Submit(list, size, m_parts, from == 0 ? nullptr : target.underlay.get(), from);
    if (multisampled) CopyInto(target.Name(), size);
    m_lastDrawing.vertices = list.Vertices().size() - from;
    m_lastDrawing.pixels = 0;
    for (const PixelArea& part : m_parts) {
        const glm::ivec2 extent = part.end - part.begin;
        m_lastDrawing.pixels += std::int64_t{extent.x} * extent.y;
    }
    return area;
}

std::size_t GlDevice::UnderlayFor(Target& target, const DrawList& list, glm::ivec2 size, std::size_t ahead) {
    // Made only once two pictures in a row began alike, so that a list that changes near its start each
    // time is not drawn twice.
    const std::size_t steady = std::min(ahead, std::exchange(target.heldAhead, ahead));
    if (ahead < target.underlayVertices || size != target.underlaySize || m_uploads != target.underlayUploads)
        target.underlayVertices = 0;
    if (target.underlayVertices == 0 && OverlayFrom(list, steady)) {
        if (!target.underlay) target.underlay = std::make_unique<Target>(0, true);
        target.underlay->Bind(size);
        m_cut.assign(1, PixelArea::Whole(size));
        Submit(list, size, m_cut, nullptr, 0, steady);
        target.underlayVertices = steady;
        target.underlaySize = size;
        target.underlayUploads = m_uploads;
        target.Bind(size);
    }
    return target.underlayVertices;
}

// Comes before a framebuffer is bound, since painting a deferred texture may draw a picture itself.
bool GlDevice::UploadTextures(const DrawList& list) {
    std::erase_if(m_uploaded, [](const auto& entry) {
        const bool gone = entry.second.source.expired();
        if (gone) glDeleteTextures(1, &entry.second.name);
        return gone;
    });
    bool changed = false;
    for (const DrawList::Pass& pass : list.Passes()) {
        for (const DrawList::Batch& batch : pass.batches) {
            if (batch.texture) changed |= Upload(batch.texture);
        }
    }
    return changed;
}

bool GlDevice::Upload(const TexturePtr& texture) {
    const int firstRow = std::exchange(texture->m_staleBegin, 0);
    const int rows = std::exchange(texture->m_staleEnd, 0) - firstRow;
    const auto found = m_uploaded.find(texture.get());

    if (found == m_uploaded.end()) {
        // Before the entry is made, since painting the pixels may draw on this device.
        const Image& image = texture->Pixels();
        Uploaded& uploaded = m_uploaded[texture.get()];
        uploaded.source = texture;
        glGenTextures(1, &uploaded.name);
        glBindTexture(GL_TEXTURE_2D, uploaded.name);
        SetSampling(texture->m_def);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        NoteBlocks(uploaded, image, 0, image.height);
    } else if (rows > 0) {
        const Image& image = texture->Pixels();
        glBindTexture(GL_TEXTURE_2D, found->second.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        &image.At(0, firstRow));
        NoteBlocks(found->second, image, firstRow, rows);
    } else {
        texture->LetGoOfPixels();
        return false;
    }
    if (texture->m_def.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // GL keeps a copy of its own, and a device made later loads them again.
    texture->LetGoOfPixels();
    return true;
}

void GlDevice::FillVertexBuffer(const std::vector<DrawList::Vertex>& vertices) {
    const std::size_t bytes = vertices.size() * sizeof(DrawList::Vertex);
    const std::size_t needed = bytes + sizeof(kWholePicture);
    if (needed > m_vertexBufferBytes) {
        m_vertexBufferBytes = std::max({needed, 2 * m_vertexBufferBytes, kLeastVertexBuffer});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertexBufferBytes), nullptr, GL_DYNAMIC_DRAW);
        ++m_vertexStoresMade;
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(bytes), sizeof(kWholePicture),
                    kWholePicture.data());
}

void GlDevice::Submit(const DrawList& list, glm::ivec2 size, const std::vector<PixelArea>& areas,
                      const Target* underlay, std::size_t from, std::size_t to) {
    glViewport(0, 0, size.x, size.y);
    FillVertexBuffer(list.Vertices());
    for (const PixelArea& area : areas) {
        const glm::ivec2 extent = area.end - area.begin;
        SetCapability(GL_SCISSOR_TEST, area != PixelArea::Whole(size));
        glScissor(area.begin.x, area.begin.y, extent.x, extent.y);
        SubmitArea(list, underlay, from, to);
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::SubmitArea(const DrawList& list, const Target* underlay, std::size_t from, std::size_t to) {
    if (underlay) {
        m_textured->Use(Mat4(1));
        glBindTexture(GL_TEXTURE_2D, underlay->ColorTexture());
        SetCopying();
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(list.Vertices().size()), kWholePicture.size());
    }
    const std::span<const DrawList::Pass> passes = list.Passes();
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const DrawList::Pass& pass = passes[i];
        // The underlay holds every pass before the last, and the last one's start.
        if (underlay && i + 1 < passes.size()) continue;
        if (!underlay) Clear(pass);
        for (const DrawList::Batch& batch : pass.batches) {
            const std::size_t begin = std::max(batch.begin, from);
            const std::size_t end = std::min(batch.end, to);
            if (begin >= end) continue;
            (batch.texture ? m_textured : m_plain)->Use(pass.worldToClip);
            if (batch.texture) glBindTexture(GL_TEXTURE_2D, m_uploaded.at(batch.texture.get()).name);
            SetLayering(batch.layering);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(begin), static_cast<GLsizei>(end - begin));
        }
    }
}

void GlDevice::NoteBlocks(Uploaded& uploaded, const Image& image, int firstRow, int rows) {
    uploaded.blocksWide = (image.width + kOpaqueBlock - 1) / kOpaqueBlock;
    const int blocksHigh = (image.height + kOpaqueBlock - 1) / kOpaqueBlock;
    uploaded.opaqueBlocks.resize(static_cast<std::size_t>(uploaded.blocksWide * blocksHigh));
    uploaded.blankBlocks.resize(uploaded.opaqueBlocks.size());
    const int firstBlock = firstRow / kOpaqueBlock;
    const int endBlock = std::min(blocksHigh, (firstRow + rows + kOpaqueBlock - 1) / kOpaqueBlock);
    for (int blockY = firstBlock; blockY < endBlock; ++blockY) {
        for (int blockX = 0; blockX < uploaded.blocksWide; ++blockX) {
            bool opaque = true, blank = true;
            for (int y = blockY * kOpaqueBlock;
                 (opaque || blank) && y < std::min(image.height, (blockY + 1) * kOpaqueBlock); ++y) {
                for (int x = blockX * kOpaqueBlock;
                     (opaque || blank) && x < std::min(image.width, (blockX + 1) * kOpaqueBlock); ++x) {
                    const Pixel texel = image.At(x, y);
                    opaque = opaque && texel.a == 255;
                    blank = blank && texel.r == 0 && texel.g == 0 && texel.b == 0 && texel.a == 0;
                }
            }
            const auto block = static_cast<std::size_t>(blockY * uploaded.blocksWide + blockX);
            uploaded.opaqueBlocks[block] = opaque;
            uploaded.blankBlocks[block] = blank;
        }
    }
}

bool GlDevice::IsOpaque(const Texture& texture, glm::ivec2 begin, glm::ivec2 end) const {
    const auto found = m_uploaded.find(&texture);
    if (found == m_uploaded.end() || found->second.opaqueBlocks.empty()) return false;
    const Uploaded& uploaded = found->second;
    const glm::ivec2 texels(texture.Width(), texture.Height());
    const bool beyond =
        glm::any(glm::lessThan(begin, glm::ivec2(0))) || glm::any(glm::greaterThan(end, texels));
    // Beyond its edges a texture repeats, or else repeats its edge; smaller mipmaps blend in texels
    // farther off.
    if ((beyond && texture.m_def.repeat) || texture.m_def.mipmaps) return false;
    const glm::ivec2 first = glm::clamp(begin, glm::ivec2(0), texels - 1) / kOpaqueBlock;
    const glm::ivec2 last = (glm::clamp(end, glm::ivec2(1), texels) - 1) / kOpaqueBlock;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!uploaded.opaqueBlocks[static_cast<std::size_t>(y * uploaded.blocksWide + x)]) return false;
        }
    }
    return true;
}

bool GlDevice::FindVisible(const Texture& texture, glm::ivec2 begin, glm::ivec2 end,
                           std::vector<PixelArea>& parts) const {
    const auto found = m_uploaded.find(&texture);
    // Smaller mipmaps blend in texels farther off.
    if (found == m_uploaded.end() || found->second.blankBlocks.empty() || texture.m_def.mipmaps) return false;
    const Uploaded& uploaded = found->second;
    const glm::ivec2 texels(texture.Width(), texture.Height());
    const bool beyond =
        glm::any(glm::lessThan(begin, glm::ivec2(0))) || glm::any(glm::greaterThan(end, texels));
    if (beyond && texture.m_def.repeat) return false;
    const glm::ivec2 first = glm::clamp(begin, glm::ivec2(0), texels - 1) / kOpaqueBlock;
    const glm::ivec2 last = (glm::clamp(end, glm::ivec2(1), texels) - 1) / kOpaqueBlock;
    for (int y = first.y; y <= last.y; ++y) {
        int from = last.x + 1, to = first.x - 1;
        for (int x = first.x; x <= last.x; ++x) {
            if (uploaded.blankBlocks[static_cast<std::size_t>(y * uploaded.blocksWide + x)]) continue;
            from = std::min(from, x);
            to = x;
        }
        if (from > to) continue;
        PixelArea part{glm::ivec2(from, y) * kOpaqueBlock,
                       glm::min(glm::ivec2(to + 1, y + 1) * kOpaqueBlock, texels)};
        // Beyond its edges a texture repeats its edge.
        part.begin = glm::mix(part.begin, glm::min(begin, part.begin), glm::equal(part.begin, glm::ivec2(0)));
        part.end = glm::mix(part.end, glm::max(end, part.end), glm::equal(part.end, texels));
        if (!parts.empty() && parts.back().begin.x == part.begin.x && parts.back().end.x == part.end.x &&
            parts.back().end.y == part.begin.y) {
            parts.back().end.y = part.end.y;
        } else {
            parts.push_back(part);
        }
    }
    return true;
}

}  // namespace wl
