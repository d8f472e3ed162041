/*
 * Resolves a key through Localization, or takes plain text as it is, then fills in the arguments,
 * each resolved by its own Get.
 */
#include "engine/text/LocalizedString.h"

#include "engine/text/Localization.h"

namespace sl {

LocalizedString LocalizedString::Plain(std::string text) {
    LocalizedString made(std::move(text));
    made.plain = true;
    return made;
}

std::string LocalizedString::Get() const {
    if (key.empty()) return {};
    const std::string& pattern = plain ? key : Scene::Get<Localization>().Find(key);
    if (arguments.empty()) return pattern;

    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Just one character fits between the braces. With two arguments "{1}" gives 1 and is
        // replaced, while "{7}" stays as written; a character below '0' wraps to a huge number and
        // stays too.
        const bool braced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        if (const size_t number = braced ? pattern[i + 1] - '0' : arguments.size(); number < arguments.size()) {
            text += arguments[number].Get();
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace sl
