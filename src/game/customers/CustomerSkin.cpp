/*
 * Puts one look from the pack on the skin's object and records which; an index outside `variants`
 * throws.
 */
#include "game/customers/CustomerSkin.h"

namespace sl {

std::string VariantID(const std::string& skinPackID, int variant) {
    return skinPackID + "_" + std::to_string(variant);
}

void CustomerSkin::InitSkin(int variant) {
    activeVariant = variant;
    variants.at(variant)(*gameObject);
}

}  // namespace sl
