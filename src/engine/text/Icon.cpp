/*
 * Turns an icon into UTF-8, its enum value being the code point.
 */
#include "engine/text/Icon.h"

#include "engine/text/RichText.h"

namespace sl {

std::string IconText(Icon icon) {
    std::string text;
    AppendUtf8(text, char32_t(icon));
    return text;
}

}  // namespace sl
