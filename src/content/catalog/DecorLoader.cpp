#include "content/catalog/Catalog.h"
#include "content/catalog/CatalogReader.h"
#include "content/level/DecorPictures.h"
#include "game/world/DecorKinds.h"

namespace sl {
namespace {

template <class Kind>
DecorSO& Make(CatalogReader& reader, const Json& entry) {
    return reader.Make<Kind>(entry);
}

// Both in the order of DecorKind.
constexpr const char* kKinds[] = {"floor", "wall", "shelves", "sign", "uniform", "checkout"};
constexpr std::array kMakers{Make<FloorDecorSO>, Make<WallDecorSO>,    Make<ShelvesDecorSO>,
                             Make<SignDecorSO>,  Make<UniformDecorSO>, Make<CashierTableDecorSO>};

}  // namespace

void LoadDecorations(CatalogReader& reader) {
    // The n-th decoration of a kind has that kind's n-th look, and the first is what a new store starts with.
    std::array<int, kMakers.size()> counts{};
    for (const Json& entry : reader.Entries("decorations.json")) {
        const int kind = ReadChoice(entry["kind"], kKinds);
        const int look = counts[kind]++;
        if (look >= LookCount(DecorKind(kind))) entry.Fail("is one more decoration than its kind has looks");
        DecorSO& decor = kMakers[kind](reader, entry);
        decor.serializationKey = decor.name;
        decor.defaultUnlocked = look == 0;
        decor.decorName = LocalizedString("decor." + decor.name);
        decor.decorIcon = DecorIcon(DecorKind(kind), look);
        decor.preview = DecorPreview(DecorKind(kind), look);
        reader.database.allDecors.push_back(&decor);
    }
}

}  // namespace sl
