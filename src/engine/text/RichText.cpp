/*
 * Converts between UTF-8 with simple tags and a list of characters that carry their own style.
 * ParseRichText walks the text once: OpenTags takes in each known tag, and whatever else is there
 * goes through TakeUtf8 and gets the style open at that point. WithoutTags runs the same parser
 * and writes the bare characters back with AppendUtf8.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>

#include <fmt/core.h>

namespace sl {

namespace {

constexpr size_t kLongestTag = 20;

std::optional<Color32> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, uint32_t> kNamed[] = {
        {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF0000},  {"green", 0x00FF00}, {"blue", 0x0000FF},
        {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"cyan", 0x00FFFF}, {"grey", 0x808080}};
    for (const auto& [name, rgb] : kNamed) {
        if (text == name) return Color::Hex(rgb);
    }
    // Only #RRGGBB and #RRGGBBAA pass, so the digits always fit in 32 bits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" is refused here.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return {};
    // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, (digits & 255) / 255.f);
}

/// The tags that are open at some point of a text.
struct OpenTags {
    // Colours form a stack, so closing one brings back the one around it. Bold is counted apart
    // from them, so the two kinds of tag may overlap.
    std::vector<Color32> colors;
    int bold = 0;

    /// False for what is not a tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColorIs = "color=";
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            // A stray closing tag is swallowed; without the floor it would cancel the next opening
            // one.
            bold = std::max(bold - 1, 0);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag.starts_with('#') || tag.starts_with(kColorIs)) {
            const auto color = ParseColor(tag.starts_with('#') ? tag : tag.substr(kColorIs.size()));
            if (!color) return false;
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

void ParseRichText(std::string_view text, bool readTags, std::vector<RichChar>& out) {
    out.clear();
    OpenTags open;
    while (!text.empty()) {
        if (readTags && text[0] == '<') {
            // The '>' must be among the first 20 bytes, which keeps the search short for a lone
            // '<'. The longest hex form, "<color=#RRGGBBAA>", takes 17.
            const size_t end = text.substr(0, kLongestTag).find('>');
            if (end != text.npos && open.Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // After a refused tag only its '<' is taken here, and the rest is read as ordinary text.
        out.push_back({TakeUtf8(text), open.bold > 0});
        if (!open.colors.empty()) out.back().color = open.colors.back();
    }
}

std::string WithoutTags(std::string_view text) {
    std::vector<RichChar> characters;
    ParseRichText(text, true, characters);
    std::string bare;
    for (const RichChar& character : characters) AppendUtf8(bare, character.code);
    return bare;
}

std::string ColorTagged(std::string_view text, Color color) {
    // Alpha is not written: the tag has six digits.
    const Color32 bytes = color;
    return fmt::format("<#{:02X}{:02X}{:02X}>{}</color>", bytes.r, bytes.g, bytes.b, text);
}

char32_t TakeUtf8(std::string_view& text) {
    const uint8_t lead = text[0];
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // The leading ones give the length: 0xE2 has three, so two bytes follow. A stray continuation
    // byte has one, which gives 0 and is refused.
    const int following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3) return '?';

    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence is not consumed, so it can start the next character.
        if (text.empty() || (text[0] & 0xC0) != 0x80) return '?';
        code = code << 6 | (text[0] & 0x3F);
        text.remove_prefix(1);
    }
    // The least code for each length. Longer spellings than needed are refused: C0 80 decodes to
    // 0, below 0x80.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kLeast[following] || code > 0x10FFFF || surrogate ? '?' : code;
}

void AppendUtf8(std::string& text, char32_t code) {
    // 0x20AC passes two of the limits, so it becomes E2 82 AC: the top four bits, then six and
    // six.
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    constexpr uint8_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    text += char(kLead[following] | code >> 6 * following);
    for (int i = following; i-- > 0;) text += char(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace sl
