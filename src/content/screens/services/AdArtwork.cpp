/*
 * Draws a campaign as a full-screen poster or as a thin strip, out of its two colours, three
 * products and translated texts. Both builders rename the object that they get, cover it with a
 * gradient of the deep colour and put the rest on that backdrop. The poster has its packs on the
 * left and its words on the right, and parts of it pop in one after another. Nothing here listens
 * for a press; that is left to whoever owns the root.
 */
#include "content/screens/services/AdArtwork.h"

#include "content/screens/kit/Boxes.h"
#include "content/templates/ProductLabels.h"
#include "engine/render/Painter.h"
#include "engine/scene/Tween.h"
#include "game/core/ProductSO.h"

namespace sl {
namespace {

using namespace ui;

/// Longer than anyone looks at an ad.
constexpr float kSpinSeconds = 600;
// The rays turn in one long tween of 7 * 600 = 4200 degrees, a little under twelve turns, and then
// stand still.
constexpr float kSpinDegreesPerSecond = 7;

// The campaign "fizzwick" and "slogan" make the key "campaign.fizzwick.slogan".
LocalizedString TextOf(const Campaign& campaign, const char* which) {
    return LocalizedString(fmt::format("campaign.{}.{}", campaign.name, which));
}

// The rays are plain white and fade out towards the rim, so the image that shows them can tint
// them in a campaign's colour.
Sprite Sunburst() {
    constexpr int kSide = 1024, kRays = 14;
    // Painted on the first call and shared by every later poster.
    static const TexturePtr texture = PaintedTexture(kSide, kSide, [](Painter& p) {
        const Vec2 center(kSide / 2);
        for (int ray = 0; ray < kRays; ++ray) {
            // With 14 rays, one starts every 360 / 14 = 25.7 degrees and covers half of that,
            // 12.9, which leaves an equal gap before the next.
            const float from = 360.f * ray / kRays;
            p.MoveTo(center).Arc(center, kSide / 2, from, from + 180.f / kRays).Close();
        }
        p.Fill(Ink::Radial(center, kSide / 2, {kWhite, kWhite.WithAlpha(0.6f), kWhite.WithAlpha(0)}));
    });
    return {texture};
}

/// The game is paused under an ad, so all of its motion is unscaled.
void PopIn(Node node, float delay) {
    // The scale has to be 0 at once, or the node would show at full size until its delay is over.
    node->transform->SetLocalScale(0);
    TweenScale(*node->transform, Vec3(1), 0.45f).SetEase(ease::OutBack).Delay(delay).Unscaled();
}

Ref<Image> Pack(Node parent, const Campaign& campaign, size_t index, const RectPlace& place, float tilt) {
    const auto picture = Picture(parent, "Pack", Scene::Get<ProductLabels>().PosterOf(campaign.Product(index)), place);
    picture->transform->SetLocalRotation(Euler(0, 0, tilt));
    return picture;
}

void BuildShowcase(Node parent, const Campaign& campaign) {
    const auto stage = Group(parent, "Showcase", At(Anchor::Center, {-440, -10}).Size(900));
    const auto rays = Picture(stage, "Rays", Sunburst(), At(Anchor::Center).Size(1800));
    rays->SetColor(campaign.bright.WithAlpha(0.2f));
    TweenSpin(*rays->transform, kForward, kSpinDegreesPerSecond * kSpinSeconds, kSpinSeconds)
        .SetEase(ease::Linear)
        .Unscaled();
    Patch(stage, "Halo", kWhite.WithAlpha(0.14f), At(Anchor::Center).Size(780), BoxStyle::kRound);
    const auto disc = Patch(stage, "Disc", campaign.bright, At(Anchor::Center).Size(680));
    disc->SetStyle({.radius = BoxStyle::kRound, .gradient = {1.06f, 0.9f}});
    const auto shadow = Patch(stage, "Shadow", kBlack.WithAlpha(0.35f), At(Anchor::Center, {0, -250}).Size(700, 70));
    shadow->SetStyle({.radius = BoxStyle::kRound, .blur = 40});

    PopIn(Pack(stage, campaign, 1, At(Anchor::Center, {-255, -80}).Size(370), 12), 0.2f);
    PopIn(Pack(stage, campaign, 2, At(Anchor::Center, {255, -80}).Size(370), -12), 0.3f);
    // The first product is added last to lie over the two packs beside it, but its shorter delay
    // makes it appear before them.
    PopIn(Pack(stage, campaign, 0, At(Anchor::Center, {0, -10}).Size(540), 0), 0.05f);

    const struct {
        Vec2 at;
        float size;
    } sparkles[] = {{{-340, 320}, 110}, {{350, 290}, 80}, {{300, -370}, 64}};
    for (const auto& sparkle : sparkles) {
        PopIn(Symbol(stage, "Sparkle", Icon::Sparkles, kWhite, At(Anchor::Center, sparkle.at).Size(sparkle.size)),
              0.5f);
    }
}

void BuildPitch(Node parent, const Campaign& campaign) {
    const auto pitch =
        Column(parent, "Pitch", At(Anchor::Center, {480, -10}).Width(780), {.gap = 28, .align = Anchor::Left});
    Label(pitch, "Brand", Plain(campaign.Product(0).itemBrand),
          theme::kTitle.Sized(72).Colored(campaign.bright).Left());
    Label(pitch, "Slogan", TextOf(campaign, "slogan"),
          theme::kPlateTitle.Sized(104).Left().Wrapped().Shadowed(6, kBlack.WithAlpha(0.25f)));
    Label(pitch, "Line", TextOf(campaign, "line"), theme::kPlateBody.Sized(42).Left());
    const auto tag = Row(Patch(pitch, "Tag", campaign.bright, Fit(), BoxStyle::kRound), Flow{.padding = {36, 20}});
    Symbol(tag, "Icon", Icon::Store, campaign.deep);
    Label(tag, "Text", "ad.callToAction", theme::kHeading.Colored(campaign.deep));
    PopIn(tag, 0.6f);
}

}  // namespace

void BuildPoster(GameObject& root, const Campaign& campaign) {
    root.name = "Poster";
    // The deep colour replaces the usual half-clear one, so the poster hides the screen beneath
    // instead of dimming it.
    const auto backdrop = Scrim(root, campaign.deep);
    backdrop->SetStyle({.gradient = {1.12f, 0.62f}});
    BuildShowcase(backdrop, campaign);
    BuildPitch(backdrop, campaign);
}

void BuildBannerStrip(GameObject& root, const Campaign& campaign) {
    root.name = "Strip";
    const auto backdrop = Patch(root, "Backdrop", campaign.deep, Fill(), 0);
    backdrop->SetStyle({.gradient = {1.08f, 0.78f}});
    Patch(backdrop, "Edge", campaign.bright, At(Anchor::Top).Wide().Height(4), 0);
    // Lowered by half of the edge line's 4 units, which centres it in the space below that line.
    Chip(backdrop, "Mark", "ad.mark", theme::kInk, At(Anchor::Left, {theme::kMargin, -2}));

    // The inset of 4 matches the height of the edge line. The 200 on the left makes room for the
    // mark, and the same on the right keeps the row centred.
    const auto row = Row(backdrop, "Pitch", Fill({200, 0, 200, 4}), {.gap = 28});
    const auto packs =
        Row(Patch(row, "Packs", campaign.bright, Fit(), BoxStyle::kRound), {.gap = 0, .padding = {24, 4}});
    // The first product goes in the middle here too, so the order is 1, 0, 2.
    for (size_t index : {1, 0, 2}) Picture(packs, "Pack", campaign.Product(index).itemIcon, Sized(68, 68));
    Label(row, "Brand", Plain(campaign.Product(0).itemBrand), theme::kHeading.Sized(44).Colored(campaign.bright));
    Label(row, "Slogan", TextOf(campaign, "slogan"), theme::kPlateLabel.Sized(38));
    Symbol(row, "More", Icon::ChevronRight, campaign.bright);
}

}  // namespace sl
