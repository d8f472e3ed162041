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
    for (const Piece& piece : pieces) given = RoundToCents(given + piece.amount);
    return given;
}

bool ChangeTray::HasMoney() const {
    return std::ranges::any_of(pieces, [](const Piece& piece) { return bool(piece.object); });
}

void ChangeTray::UpdateMoney(float amount) {
    if (Resetting()) return;
    pieces.push_back({amount, amount > 0 ? PutDown(amount) : nullptr});
    screen->ShowGiven(Given());
}

Ref<GameObject> ChangeTray::PutDown(float amount) {
    auto kind = std::ranges::find(denominations, RoundToCents(amount), &Denomination::value);
    if (kind == denominations.end()) {
        kind = std::ranges::find(denominations, IsCoin(amount) ? kCommonCoin : kCommonBill, &Denomination::value);
    }
    Vec3 offset{Random().Range(-kScatter, kScatter), 0, Random().Range(-kScatter, kScatter)};
    for (const Piece& below : pieces) offset.y += IsCoin(below.amount) ? kCoinThickness : kBillThickness;

    const Ref<GameObject> money = Spawn(kind->object, cashSpawnPos->gameObject);
    money->transform->SetLocalScale(kMoneyScale);
    TweenMove(*money->transform, cashDisplacePos->Position() + offset, kMoveSeconds);
    TweenRotate(*money->transform, Euler(90, Random().Range(0.f, 360.f), 0), kTurnSeconds);
    PlaySoundOf(amount);
    return money;
}

void ChangeTray::UndoGiveMoney() {
    if (CanUndo() && !Resetting()) TakeBack();
}

void ChangeTray::TakeBack() {
    const auto [amount, money] = pieces.back();
    pieces.pop_back();
    screen->ShowGiven(Given());
    if (!money) return;
    TweenLocalMove(*money->transform, {}, kMoveSeconds).OnComplete({*money, [gone = money] { Destroy(gone); }});
    PlaySoundOf(amount);
}

void ChangeTray::ResetGiveMoney() {
    if (!Resetting()) resetting = StartRoutine(IE_ResetGiveMoney());
}

Routine ChangeTray::IE_ResetGiveMoney() {
    while (CanUndo()) {
        TakeBack();
        co_await Seconds(kTakeBackInterval);
    }
}

void ChangeTray::Clear() {
    resetting.Stop();
    for (const Piece& piece : pieces) Destroy(piece.object);
    pieces.clear();
}

void ChangeTray::PlaySoundOf(float amount) const {
    AudioManager& audio = *Refs().audioManager;
    audio.PlayOneShot(IsCoin(amount) ? audio.coinSound : audio.cashSound, cashDisplacePos->Position());
}

}  // namespace sl
