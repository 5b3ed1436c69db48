#pragma once

#include <memory>

namespace wl {

/// An OpenGL ES 3.0 context that needs no display. It is current for as long as it lives.
class HeadlessContext {
public:
    /// Null when the machine offers none.
    static std::unique_ptr<HeadlessContext> Create();

    HeadlessContext(void* display, void* context) : m_display(display), m_context(context) {}
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

private:
    void* m_display;
    void* m_context;
};

}  // namespace wl
