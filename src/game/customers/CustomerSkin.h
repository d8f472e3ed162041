#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sl {

class Animator;

/// Names one look: "town_3".
std::string VariantID(const std::string& skinPackID, int variant);

/// A pack of looks on one rig.
class CustomerSkin final : public Component {
public:
    std::string skinPackID;
    /// Each dresses this object in one look. Only the one that is worn is ever built.
    std::vector<Template> variants;
    Ref<Animator> animator;
    /// The sockets in the left and the right hand.
    Ref<Transform> bag, handSocket;

    /// Once.
    void InitSkin(int variant);
    int GetActiveVariant() const { return activeVariant; }

private:
    int activeVariant = 0;
};

}  // namespace sl
