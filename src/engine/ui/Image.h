#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Icon.h"
#include "engine/ui/Graphic.h"

namespace sl {

struct QuadBrush;

/// The look of a box that is drawn without a sprite.
struct BoxStyle {
    /// A radius that makes a pill or a disc of any box.
    static constexpr float kRound = 1e6f;

    float radius = 0;
    /// The brightness at the top and at the bottom, against the image's colour.
    Vec2 gradient{1, 1};
    float border = 0;
    Color borderColor = kClear;
    /// How far the shadow spreads, and how far it drops.
    float shadow = 0;
    float shadowDrop = 0;
    Color shadowColor = kClear;
    /// Softens the box's own edge, for a glow.
    float blur = 0;
    /// The height of a darker side under the box, which makes it look thick.
    float lip = 0;
    float lipShade = 0.72f;
};

/// Which part of an image shows while it is not full. Radial runs clockwise from the top.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Radial };

/// A rounded box, a sprite or an icon, in its colour.
class Image final : public Graphic {
public:
    explicit Image(Color tint = kWhite, const BoxStyle& boxStyle = {}) : style(boxStyle) { SetColor(tint); }

    /// Touches stop here, as on a panel.
    bool blocksTouches = false;

    const BoxStyle& Style() const { return style; }
    void SetStyle(const BoxStyle& value);
    const Sprite& GetSprite() const { return sprite; }
    /// Stretched over the box. From now on an empty sprite shows nothing.
    void SetSprite(const Sprite& value);
    /// Keeps the sprite this many times as wide as it is tall; 0 stretches it.
    void SetAspect(float value);
    /// Keeps the sprite's edges from stretching: `fraction` of it on each side is drawn `units` wide.
    void SetSlices(float fraction, float units);
    Icon GetIcon() const { return icon; }
    void SetIcon(Icon value);

    float Fill() const { return fill; }
    /// From 0 to 1.
    void SetFill(float amount);
    void SetFillMode(FillMode mode);

private:
    enum class Shows { Box, Sprite, Icon };

    void Draw(QuadList& quads, Vec2 size) override;
    bool Opaque() const override;
    bool StopsTouches() const override { return blocksTouches; }

    void DrawBox(QuadList& quads, const Area& box) const;
    void DrawSprite(QuadList& quads, Area box) const;
    void DrawFilled(QuadList& quads, const Area& patch, const QuadBrush& brush) const;

    Shows shows = Shows::Box;
    BoxStyle style;
    Sprite sprite;
    Icon icon = Icon::None;
    float aspect = 0;
    float sliceFraction = 0, sliceUnits = 0;
    float fill = 1;
    FillMode fillMode = FillMode::FromLeft;
};

Tween TweenFill(Image& target, float to, float seconds);

}  // namespace sl
