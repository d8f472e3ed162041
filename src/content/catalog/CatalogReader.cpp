/*
 * Holds the checks that the catalog's loaders share: unique keys, and readers that turn a JSON
 * value into a choice, colour, size or flag. A bad value is reported through Fail on the very
 * value or entry at fault, and the code after such a call relies on it not returning.
 */
#include "content/catalog/CatalogReader.h"

#include <charconv>

#include "game/core/SaveKeys.h"

namespace sl {

CatalogReader::CatalogReader(StoreDatabase& target, std::filesystem::path catalogFolder)
    : database(target), folder(std::move(catalogFolder)) {}

std::vector<Json> CatalogReader::Entries(const char* file) const {
    return Json::Load(folder / file).Items();
}

void CatalogReader::Claim(const Json& entry, const std::string& key) {
    // The insertion comes last, so an empty or reserved key is never recorded; it reports false
    // for a key claimed before.
    if (!key.empty() && !saveKey::IsReserved(key) && keys.insert(key).second) return;
    entry.Fail("needs a key of its own: \"" + key + "\" is taken");
}

int ReadChoice(const Json& value, std::span<const char* const> names) {
    const std::string text = value.String();
    const auto match = std::ranges::find(names, text);
    if (match == names.end()) value.Fail("cannot be \"" + text + "\"");
    // The result is an index, so reordering names changes what callers receive.
    return int(match - names.begin());
}

Color ReadColor(const Json& value) {
    const std::string text = value.String();
    const char* end = text.data() + text.size();
    uint32_t rgb = 0;
    // Parsing must reach the end of the text: "#12877G" has the right length but stops at the G
    // and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        value.Fail("must be a colour such as \"#12877A\"");
    }
    return Color::Hex(rgb);
}

Vec3 ReadSize(const Json& value) {
    const std::vector<Json> items = value.Items();
    // The count is tested first, which also makes the three indexed reads below valid.
    if (items.size() != 3 || std::ranges::any_of(items, [](const Json& item) { return item.Float() <= 0; })) {
        value.Fail("must be three positive numbers");
    }
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

bool ReadFlag(const Json& entry, const char* name) {
    const auto flag = entry.Find(name);
    return flag && flag->Bool();
}

}  // namespace sl
