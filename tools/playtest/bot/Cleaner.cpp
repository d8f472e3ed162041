/*
 * Goes after one piece of litter a call. Start lifts a bucket's mop if it can, and otherwise the
 * litter itself; Mop wipes while the mop is in hand. Both take their target from NextPiece, which
 * passes over pieces that are cleaned, out of reach or tried twice already.
 */
#include "playtest/bot/Cleaner.h"

#include "game/world/CleaningBucket.h"
#include "game/world/CleaningMop.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"
#include "game/world/Trash.h"
#include "playtest/Steering.h"
#include "playtest/bot/Handling.h"

namespace sl::bot {
namespace {

constexpr int kMostTries = 2;
constexpr float kWipeSeconds = 1.5f;

}  // namespace

bool Cleaner::Start(Playtest& test) {
    const Ref<Trash> trash = NextPiece();
    if (!trash) return false;
    // A bucket without room is one that has its mop in it.
    const auto buckets = Loose<CleaningBucket>([](const CleaningBucket& bucket) { return !bucket.HaveRoom(); });
    if (buckets.empty()) {
        GoFor(test, trash);
        // If the pointer rests on something else, the try is spent and Start still answers true.
        if (Refs().player->pointingObject == trash) Lift(test, trash);
    } else {
        Use(test, buckets.front());
    }
    return true;
}

bool Cleaner::Mop(Playtest& test) {
    const Ref<Trash> trash = Refs().player->pickupObject.As<CleaningMop>() ? NextPiece() : nullptr;
    if (!trash) return false;
    GoFor(test, trash);
    Press(test, "clean");
    test.Wait(kWipeSeconds);
    return true;
}

Ref<Trash> Cleaner::NextPiece() const {
    for (Ref<Trash> trash : Refs().storeProperties->trashes) {
        if (trash->IsCleaned() || std::count(tried.begin(), tried.end(), trash) >= kMostTries) continue;
        if (StandingSpotFor(*trash->gameObject, MiddleOf(*trash->gameObject))) return trash;
    }
    return nullptr;
}

void Cleaner::GoFor(Playtest& test, Ref<Trash> trash) {
    // Noted before the approach, which may fail the command, so that an unreachable piece uses up
    // its tries too.
    tried.push_back(trash);
    Approach(test, *trash->gameObject, MiddleOf(*trash->gameObject));
}

}  // namespace sl::bot
