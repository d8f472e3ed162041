#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace sl {

struct RichChar {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color32> color;
};

/// Takes any bytes: broken UTF-8 becomes question marks, and what is not a known tag stays as it was written.
void ParseRichText(std::string_view text, bool readTags, std::vector<RichChar>& out);
std::string WithoutTags(std::string_view text);
/// `text` inside a colour tag.
std::string ColorTagged(std::string_view text, Color color);

/// Takes the first character off a text that is not empty.
char32_t TakeUtf8(std::string_view& text);
void AppendUtf8(std::string& text, char32_t code);

}  // namespace sl
