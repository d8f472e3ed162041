/*
 * Keeps the change given as a stack of pieces, each with its exact amount and, where there is
 * something to show, a money object. Undo takes the top piece off, and a reset does so repeatedly
 * until none is left. A piece stops counting the moment it is taken back, though its object is
 * still travelling to the drawer, where it is switched off and kept for reuse.
 */
#include "game/customers/ChangeTray.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "game/core/AudioManager.h"
#include "game/core/Money.h"
#include "game/core/SceneReferences.h"
#include "game/customers/TillScreen.h"

namespace sl {
namespace {

constexpr float kCommonCoin = 0.25f, kCommonBill = 20;
constexpr float kCoinThickness = 0.002f, kBillThickness = 0.001f;
constexpr float kMoneyScale = 1.5f;
constexpr float kScatter = 0.1f;
constexpr float kMoveSeconds = 0.5f, kTurnSeconds = 0.3f;
constexpr float kTakeBackInterval = 0.05f;

bool IsCoin(float amount) {
    return RoundToCents(amount) < 1;
}

}  // namespace

float ChangeTray::Given() const {
    float given = 0;
    // Rounding after each addition keeps float error from building up, so ten pieces of 0.10 make
    // exactly the 1.00 that settling compares with.
    for (const Piece& piece : pieces) given = RoundToCents(given + piece.amount);
    return given;
}

bool ChangeTray::HasMoney() const {
    return std::ranges::any_of(pieces, [](const Piece& piece) { return bool(piece.object); });
}

void ChangeTray::UpdateMoney(float amount) {
    if (Resetting()) return;
    auto kind = std::ranges::find(denominations, RoundToCents(amount), &Denomination::value);
    if (kind == denominations.end()) {
        // An amount of 37 looks like a 20 but still counts as 37. Both common values must be among
        // the denominations, as the result of this search is used unchecked.
        kind = std::ranges::find(denominations, IsCoin(amount) ? kCommonCoin : kCommonBill, &Denomination::value);
    }
    const size_t index = kind - denominations.begin();
    // An amount of zero or less gets no object but is still a piece, so undo removes it like the
    // others. PutDown runs before the piece joins the list, and so measures only what lies below.
    pieces.push_back({amount, amount > 0 ? PutDown(amount, index) : nullptr, index});
    screen->ShowGiven(Given());
}

Ref<GameObject> ChangeTray::PutDown(float amount, size_t kind) {
    Vec3 offset{Random().Range(-kScatter, kScatter), 0, Random().Range(-kScatter, kScatter)};
    // Stacks the new piece on the pile: over two bills and a coin it lies 0.004 up.
    for (const Piece& below : pieces) offset.y += IsCoin(below.amount) ? kCoinThickness : kBillThickness;

    const Ref<GameObject> money = TakeOut(kind);
    money->transform->SetLocalScale(kMoneyScale);
    TweenMove(*money->transform, cashDisplacePos->Position() + offset, kMoveSeconds);
    TweenRotate(*money->transform, Euler(90, Random().Range(0.f, 360.f), 0), kTurnSeconds);
    PlaySoundOf(amount);
    return money;
}

Ref<GameObject> ChangeTray::TakeOut(size_t kind) {
    if (putAway[kind].empty()) return Spawn(denominations[kind].object, cashSpawnPos->gameObject);
    const Ref<GameObject> money = putAway[kind].back();
    putAway[kind].pop_back();
    money->transform->SetLocalPosition({});
    money->transform->SetLocalRotation({});
    money->SetActive(true);
    return money;
}

void ChangeTray::PutAway(const Piece& piece) {
    if (!piece.object) return;
    // Clear can put money away in mid-flight. A tween left running would go on moving the object
    // after TakeOut had handed it out again.
    KillTweens(*piece.object->transform, Property::Position);
    KillTweens(*piece.object->transform, Property::Rotation);
    piece.object->SetActive(false);
    putAway[piece.kind].push_back(piece.object);
}

void ChangeTray::PutAwayFirstReturning() {
    // Each finished flight puts away the front piece without asking which one landed, so the list
    // must stay in order of departure.
    PutAway(returning.front());
    returning.erase(returning.begin());
}

void ChangeTray::UndoGiveMoney() {
    if (CanUndo() && !Resetting()) TakeBack();
}

void ChangeTray::TakeBack() {
    // The list must not be empty; both callers ask CanUndo first.
    const Piece piece = pieces.back();
    pieces.pop_back();
    screen->ShowGiven(Given());
    if (!piece.object) return;
    // All take the same time, so they reach the drawer in the order in which they left.
    returning.push_back(piece);
    // Local zero is the drawer, since money is spawned under cashSpawnPos.
    TweenLocalMove(*piece.object->transform, {}, kMoveSeconds).OnComplete({*this, &ChangeTray::PutAwayFirstReturning});
    PlaySoundOf(piece.amount);
}

void ChangeTray::ResetGiveMoney() {
    if (!Resetting()) resetting = StartRoutine(IE_ResetGiveMoney());
}

Routine ChangeTray::IE_ResetGiveMoney() {
    while (CanUndo()) {
        TakeBack();
        // The wait follows the last piece too, so ten pieces keep the tray resetting for about
        // half a second.
        co_await Seconds(kTakeBackInterval);
    }
}

void ChangeTray::Clear() {
    // A reset left asleep would wake up and start taking back the change of the next sale.
    resetting.Stop();
    // Pieces on their way back are put away as well, or their objects would be lost to reuse when
    // the lists are emptied.
    for (const RecycledVector<Piece>* list : {&pieces, &returning}) {
        for (const Piece& piece : *list) PutAway(piece);
    }
    pieces.clear();
    returning.clear();
}

void ChangeTray::PlaySoundOf(float amount) const {
    AudioManager& audio = *Refs().audioManager;
    audio.PlayOneShot(IsCoin(amount) ? audio.coinSound : audio.cashSound, cashDisplacePos->Position());
}

}  // namespace sl
