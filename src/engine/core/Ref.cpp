/*
 * Hands each Object a slot and a generation; destroying the object raises the slot's generation,
 * so that its old ids stop matching.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace sl {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

Object::Object() {
    if (freeSlots.empty()) {
        // A new slot passes through the free list too, so that the lines below serve both cases.
        freeSlots.push_back(uint32_t(generations.size()));
        generations.push_back(1);
    }
    id = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    // Generation 0 is the null reference's.
    if (++generations[id.slot] == 0) generations[id.slot] = 1;
    freeSlots.push_back(id.slot);
}

size_t Object::LiveCount() {
    return generations.size() - freeSlots.size();
}

void ThrowNullRef() {
    throw std::logic_error("followed a null reference");
}

}  // namespace sl
