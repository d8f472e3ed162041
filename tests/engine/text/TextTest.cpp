/*
 * Checks the way from a string to its picture: the distance field behind a glyph's edges, the
 * parsing of tags, the fitting of lines into a box, the filling of the shared atlas, and the
 * translations that supply the text. The first three work on plain values, while the atlas and the
 * bound text need a TestCanvas with a running scene. The last test walks the language tables
 * themselves, so a faulty translation fails here.
 */
#include <gtest/gtest.h>

#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestCanvas.h"

namespace sl {

namespace {

TEST(DistanceField, MeasuresADiscToAFractionOfAPixel) {
    constexpr int kSide = 40, kSpread = 8, kSamples = 16;
    constexpr float kRadius = 19.7f;
    // Positive inside the disc, zero on its edge and negative outside. The exact answer is known
    // everywhere, so the field can be judged against it.
    const auto depthAt = [](Vec2 point) { return kRadius - glm::length(point - kSide / 2.f); };
    Greymap disc{kSide, kSide};
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
        int inside = 0;
        // A pixel's grey is the share of its 16 x 16 sample points that fall inside the disc,
        // which gives the edge its soft steps.
        for (int i = 0; i < kSamples * kSamples; ++i)
            inside += depthAt(Vec2(pixel % kSide, pixel / kSide) +
                              (Vec2(i % kSamples, i / kSamples) + 0.5f) / float(kSamples)) > 0;
        // A fully covered pixel counts 256 hits, which would wrap to 0 in a byte.
        disc.values.push_back(uint8_t(std::min(inside, 255)));
    }

    const Greymap field = DistanceField(disc, kSpread);
    ASSERT_EQ(field.width, kSide + 2 * kSpread);
    float worst = 0;
    for (int i = 0; i < field.width * field.height; ++i) {
        // The field has a margin of kSpread on each side, so its pixel (8, 8) is the disc's (0,
        // 0). The half moves from the pixel's corner to its centre.
        const float depth = depthAt(Vec2(i % field.width - kSpread, i / field.width - kSpread) + 0.5f);
        // A stored 128 is the edge and a step is 1/16 of a pixel: 0 means 8 pixels outside, 144
        // means 1 inside. Depths beyond the spread cannot be stored, so the expected one is
        // clamped too.
        const float stored = float(field.values.at(i) - 128) / 128 * kSpread;
        worst = std::max(worst, std::abs(stored - std::clamp<float>(depth, -kSpread, kSpread)));
    }
    EXPECT_LT(worst, 0.25f);
}

TEST(RichText, ReadsKnownTagsAndLeavesTheRest) {
    // Closing tags without an opening one vanish, while unknown or malformed tags stay as text. In
    // the last case each broken UTF-8 sequence, whether cut short, overlong or a surrogate,
    // becomes one question mark.
    const std::pair<const char*, const char*> cases[] = {
        {"<#FF0000>a</color><color=red><b>b</b>", "ab"},
        {"</color></b>a", "a"},
        {"1 < 2 > 0 <i> <#12> <color=> <#GGGGGG> <b", "1 < 2 > 0 <i> <#12> <color=> <#GGGGGG> <b"},
        {"é€🍎", "é€🍎"},
        {"\xFF|\xC3|\xC0\x80|\xED\xA0\x80|\xF0\x9F", "?|?|?|?|?"},
    };
    for (const auto& [text, bare] : cases) EXPECT_EQ(WithoutTags(text), bare);

    std::vector<RichChar> read;
    // Colours nest: closing the inner one brings back the red around it, and closing that leaves
    // no colour at all.
    ParseRichText("<#FF0000><color=#0000FF80><b>a</b></color>b</color>c", true, read);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_TRUE(read[0].bold && read[0].color == Color32(Color{0, 0, 1, 0.5f}));
    EXPECT_TRUE(!read[1].bold && read[1].color == Color32(Color{1, 0, 0}));
    EXPECT_FALSE(read[2].color);
    ParseRichText("<b>", false, read);
    EXPECT_EQ(read.size(), 3u);
}

TEST(TextLayout, WrapsThenShrinksThenOwnsUpToClipping) {
    // A text may shrink from 40 to 28 and no further. At 190 wide the unwrapped line fits by
    // shrinking; at 100 it is still too wide at 28 and counts as clipped. An empty text keeps one
    // line and fits even a box of no size.
    const struct {
        const char* text;
        bool wraps;
        Vec2 box;
        size_t lines;
        bool shrunk, clipped;
    } cases[] = {
        {"Fresh bread", false, {300, 50}, 1, false, false},
        {"Fresh bread", false, {190, 50}, 1, true, false},
        {"Fresh bread", false, {100, 50}, 1, true, true},
        {"Fresh bread", true, {190, 100}, 2, false, false},
        {"Fresh bread", true, {100, 40}, 2, true, true},
        {"a\n\nb", false, {100, 200}, 3, false, false},
        {"", true, {0, 0}, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} in {} x {}", c.text, c.box.x, c.box.y));
        TextLayout layout;
        layout.SetText(c.text, {.size = 40, .minSize = 28, .wraps = c.wraps});
        layout.Fit(c.box);
        EXPECT_EQ(layout.Lines().size(), c.lines);
        EXPECT_EQ(layout.Size() < 40, c.shrunk);
        EXPECT_GE(layout.Size(), 28);
        EXPECT_EQ(layout.Clipped(), c.clipped);
    }
}

TEST(GlyphAtlas, WhatAScreenFillingPanelCoversIsRasterisedBeforeItIsUncovered) {
    TestCanvas scene;
    Interface& interface = Scene::Get<Interface>();
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    Text& sum = scene.Box(scene.root, {100, 100}, {600, 100}).Add<Text>(TextStyle{}.Weighted(Weight::Black));
    sum.SetText("Grüße 17");
    scene.Box(scene.root, {100, 300}, {100, 100}).Add<Image>().SetIcon(Icon::Alarm);
    GameObject& cover = scene.Child(scene.root, {.fullScreen = true});
    cover.Add<Image>(kBlack);
    scene.Frames();
    // Unless the cover hides everything behind it, the count below would prove nothing about
    // covered texts.
    ASSERT_TRUE(interface.HidesWorld());
    interface.Quads();
    // Counted while the sum and the icon are still covered, so their glyphs must be in the atlas
    // by now.
    const size_t prepared = atlas.Cells().size();

    cover.SetActive(false);
    scene.Frames();
    interface.Quads();
    EXPECT_EQ(atlas.Cells().size(), prepared) << "in the first picture that shows them";
    // Of these figures the first text held none, so a text has to bring in all ten digits, not
    // just its own.
    sum.SetText("Grüße 2036 4598");
    scene.Frames();
    interface.Quads();
    EXPECT_EQ(atlas.Cells().size(), prepared) << "any other figure";
}

TEST(Localization, ABoundTextFollowsTheLanguageEvenWhileHidden) {
    TestCanvas scene;
    auto& localization = Scene::Get<Localization>();
    // Any key will do, so the test takes whichever entry the English table yields first.
    const auto& [key, english] = *Localization::TableOf(0).begin();
    Text& text = scene.Child(scene.root).Add<Text>();
    text.Bind(LocalizedString::Plain("{1}: {0} {2}").With("{1}", LocalizedString(key)));
    // Only {1} was given a value; the placeholders without one stay in the text as they are.
    EXPECT_EQ(text.GetText(), english + ": {1} {2}");

    scene.root.SetActive(false);
    EXPECT_FALSE(localization.Select("xx"));
    EXPECT_TRUE(localization.Select("de"));
    EXPECT_EQ(text.GetText(), Localization::TableOf(2).at(key) + ": {1} {2}");
    // A newly made Localization starts with the language chosen through the other one.
    EXPECT_EQ(Localization().Selected(), 2) << "the next launch";

    // A key without a translation is shown as itself and remembered as missing.
    EXPECT_EQ(LocalizedString("no.such.key").Get(), "no.such.key");
    EXPECT_EQ(localization.MissingKeys(), std::set<std::string>{"no.such.key"});
}

TEST(Localization, EveryLanguageHasEveryKeyArgumentAndGlyph) {
    // Lists the placeholders in order of digit, each once, so translations may arrange or repeat
    // them freely: "{1} of {0}" gives "01".
    const auto arguments = [](const std::string& text) {
        std::string found;
        for (char digit = '0'; digit <= '9'; ++digit) {
            if (text.find(std::string{'{', digit, '}'}) != text.npos) found += digit;
        }
        return found;
    };
    const Localization::Table& english = Localization::TableOf(0);
    for (int language = 0; language < int(kLanguages.size()); ++language) {
        const Localization::Table& table = Localization::TableOf(language);
        // This loop finds keys a translation lacks, and the next one finds keys that English
        // lacks.
        for (const auto& [key, text] : english) EXPECT_TRUE(table.contains(key)) << kLanguages[language].code << key;
        for (const auto& [key, text] : table) {
            SCOPED_TRACE(fmt::format("{}: {}", kLanguages[language].code, key));
            ASSERT_TRUE(english.contains(key));
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(arguments(text), arguments(english.at(key)));
            // TakeUtf8 takes one character off the front of rest, which ends the loop.
            for (std::string_view rest = text; !rest.empty();) EXPECT_TRUE(fonts::Has(TakeUtf8(rest)));
        }
    }
}

}  // namespace

}  // namespace sl
