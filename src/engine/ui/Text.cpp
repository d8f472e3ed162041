/*
 * Shows plain or bound words, doing the costly work late: a bound string is looked up when the
 * text is read, and the words are shaped when they are measured, laid out or drawn. Setters only
 * mark what is stale and ask for a new layout. Drawing passes over the glyphs for the shadow, for
 * the outline and last for the letters and emoji.
 */
#include "engine/ui/Text.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Localization.h"
#include "engine/ui/QuadList.h"

namespace sl {

namespace {

/// Where an emoji's square stands from the pen, in ems.
constexpr Area kEmojiBox{{0.04f, -0.22f}, {1.2f, 0.94f}};

/// Visits each glyph that shows, with its pen.
template <class Visit>
void ForEachGlyph(const TextLayout& layout, Visit visit) {
    for (size_t line = 0; line < layout.Lines().size(); ++line) {
        Vec2 pen = layout.Origin(line);
        for (size_t i = layout.Lines()[line].begin; i < layout.Lines()[line].end; ++i) {
            const ShapedGlyph& glyph = layout.Glyphs()[i];
            // Spaces and control codes show nothing but still move the pen.
            if (glyph.source.code > ' ') {
                visit(glyph, pen + glyph.offset * layout.Size());
            }
            pen.x += glyph.advance * layout.Size();
        }
    }
}

}  // namespace

const std::string& Text::GetText() const {
    if (std::exchange(untranslated, false)) text = binding.Get();
    return text;
}

void Text::SetText(std::string_view value) {
    if (!binding.Empty()) binding = {};
    // While a lookup is pending, text holds older words, so a match with it proves nothing. The
    // exchange drops the lookup and skips the comparison.
    if (!std::exchange(untranslated, false) && value == text) return;
    text = value;
    unshaped = true;
    Relayout();
}

void Text::Bind(const LocalizedString& value) {
    binding = value;
    Translate();
}

void Text::SetStyle(const TextStyle& value) {
    style = value;
    SetColor(style.color);
    unshaped = true;
    Relayout();
}

const TextLayout& Text::Layout() {
    const Vec2 size = GetRect().Size();
    Shaped().Fit(size);
    // This is the one layout that Draw also fits and SetStyle makes stale, so read it at once
    // rather than keep the reference.
    return layout;
}

void Text::Translate() {
    // Subscribes at the first binding only. The handler checks the binding again, since SetText
    // may have ended it by then.
    if (!binding.Empty() && !std::exchange(followsLanguage, true)) {
        Scene::Get<Localization>().changed.Subscribe(*this, [this] {
            if (!binding.Empty()) Translate();
        });
    }
    untranslated = unshaped = true;
    Relayout();
}

TextLayout& Text::Shaped() {
    // GetText runs any pending lookup first, so the shaping gets the current words.
    if (std::exchange(unshaped, false)) layout.SetText(GetText(), style);
    return layout;
}

float Text::Measure(int axis, float width, std::span<Rect* const>) {
    return axis == 0 ? Shaped().NaturalWidth() : Shaped().HeightFor(width);
}

void Text::Draw(QuadList& quads, Vec2 box) {
    // White with the text's alpha: layers with colours of their own fade with the text but do not
    // take its tint.
    const Color fade = kWhite.WithAlpha(GetColor().a);
    if (fade.a <= 0) return;
    Shaped().Fit(box);
    const float size = layout.Size();
    // Each layer is finished before the next, so that no outline covers a neighbouring letter.
    const auto underlay = [&](Color color, float drop) {
        if (color.a <= 0) return;
        ForEachGlyph(layout, [&](const ShapedGlyph& glyph, Vec2 pen) {
            if (glyph.id.face == Typeface::Emoji) return;
            quads.AddGlyph(glyph.id, pen - Vec2(0, drop), size, color * fade, style.outline);
        });
    };
    underlay(style.shadowColor, style.shadow);
    underlay(style.outlineColor, 0);
    ForEachGlyph(layout, [&](const ShapedGlyph& glyph, Vec2 pen) {
        if (glyph.id.face != Typeface::Emoji) {
            quads.AddGlyph(glyph.id, pen, size, glyph.source.color ? glyph.source.color->ToColor() * fade : GetColor());
        } else if (glyph.advance > 0) {
            // The box is 1.16 ems each way: at size 50, a square of 58 that starts 2 right of the
            // pen and 11 below it.
            const Area square{pen + kEmojiBox.min * size, pen + kEmojiBox.max * size};
            const TexturePtr& picture = fonts::EmojiSprite(glyph.id).texture;
            quads.Add(square, {QuadKind::Sprite, square, fade, fade, kClear, {{0, 1}, {1, 0}}, {}, 0, &picture});
        }
    });
}

void Text::Prepare() {
    // A sum, a count or the clock may come to show any other figure.
    const auto figure = [](const ShapedGlyph& glyph) { return glyph.source.code >= '0' && glyph.source.code <= '9'; };
    if (std::ranges::any_of(Shaped().Glyphs(), figure)) GlyphAtlas::Shared().PrepareFigures(style.weight);
}

}  // namespace sl
