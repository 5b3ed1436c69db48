#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/shelf_packer.h"
#include "engine/render/texture.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_painter.h"

namespace wl {

/// Keeps the pictures of the texts that were drawn, in a few shared textures. Internal to the kit.
class TextAtlas : public System {
public:
    struct Entry {
        TextInk ink;
        float scale = 0;
        TextureRegion region;
        UiRect box;  ///< From the text's top left; empty for a blank text.
    };

    /// Starts afresh once old texts take too much room. Entries hold until the next call.
    void BeginFrame();

    /// Rasterises the text when it has not been drawn in that way before.
    Entry Find(const std::shared_ptr<TextLayout>& layout, const TextInk& ink, float scale);

private:
    static constexpr int kPageSide = 1024;

    TextureRegion Store(Image image);

    ShelfPacker m_packer{kPageSide};
    std::vector<TexturePtr> m_pages;
    std::vector<TexturePtr> m_oversized;
    std::map<std::shared_ptr<TextLayout>, std::vector<Entry>> m_entries;
    std::size_t m_texturesOfOneFrame = 0;
    bool m_justEmptied = false;
};

}  // namespace wl
