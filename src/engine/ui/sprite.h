#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widget.h"

namespace wl {

class Texture;
struct SpriteImage;

/// A sprite that is always there: plain white, for dims, lines and bars of one colour.
inline constexpr const char* kSolidSprite = "Solid";

/// The way in which a filled sprite grows with its amount. The round ones start at twelve o'clock.
enum class Fill { None, Right, Left, Up, Down, Clockwise, CounterClockwise };

struct SpriteDef {
    std::string name;  ///< An empty name shows nothing.
    Vec2 size;         ///< Zero takes the picture's own size.
    Align pivot = Align::Center;
    Color color = kWhite;
    Fill fill = Fill::None;  ///< A plain picture is cut off; a nine-sliced one is made shorter.
    float amount = 1;
    bool keepShape = false;  ///< Fits the picture into the box instead of stretching it.
};

/// Shows a named picture; one that has borders is nine-sliced. A name that no picture has shows nothing, and
/// is logged once and noted among the missing assets as soon as it is set.
class Sprite : public Widget {
public:
    explicit Sprite(SpriteDef def = {});

    const std::string& Name() const { return m_def.name; }
    void SetSprite(std::string_view name);

    Fill GetFill() const { return m_def.fill; }
    void SetFill(Fill fill) { m_def.fill = fill; }
    float Amount() const { return m_def.amount; }
    /// Limited to 0 to 1.
    void SetAmount(float amount);

    Vec2 Size() const override;
    void Paint(UiPainter& painter) const override;

private:
    SpriteDef m_def;
    SpriteImage* m_image = nullptr;
};

/// The pictures that sprites can name: those packed from content/sprites, the flags by upper-case country
/// code, and those registered here.
namespace Sprites {

bool Exists(std::string_view name);
/// Sorted.
std::vector<std::string> Names();
/// In UI units; zero when there is no such picture.
Vec2 SizeOf(std::string_view name);

/// Names a picture that `make` draws the first time that it is on screen, ahead of the frame's widgets.
void Register(std::string name, const Vec2& size, std::function<std::shared_ptr<Texture>()> make);

}  // namespace Sprites

}  // namespace wl
