#include "playtest/Steering.h"

#include <fmt/core.h>

#include "engine/navigation/Navigation.h"
#include "engine/physics/FirstPersonCharacter.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Rect.h"
#include "game/core/InputManager.h"
#include "game/core/SceneReferences.h"
#include "game/world/CameraController.h"
#include "game/world/ItemBox.h"
#include "game/world/Pickable.h"
#include "game/world/Player.h"
#include "playtest/Fingers.h"

namespace sl {
namespace {

constexpr int kWalkingFinger = 97, kLookingFinger = 98;
constexpr float kNearEnough = 0.08f, kCornerRadius = 0.2f;
/// The stick is eased off over this distance, to no less than the slowest push.
constexpr float kSlowingDistance = 0.6f, kSlowestPush = 0.3f;
constexpr int kFramesPerPlan = 20;
constexpr float kPatienceSeconds = 1.5f;
constexpr int kMostDodges = 8;
constexpr float kElbowRoom = 0.8f, kStandingRange = 2.4f;
constexpr float kAimTolerance = 0.25f;
/// Degrees a second: a drag slower than this reads as a trembling thumb.
constexpr float kSlowestTurn = 9;

/// A finger that is down for as long as this lives, so that a failed command leaves none on the screen.
class Thumb {
public:
    Thumb(int finger, Vec2 point) : id(finger), at(point) { FeedFinger(id, TouchPhase::Began, at); }
    ~Thumb() { FeedFinger(id, TouchPhase::Ended, at); }
    Thumb(const Thumb&) = delete;

    Vec2 Position() const { return at; }
    void MoveTo(Vec2 point) { FeedFinger(id, TouchPhase::Moved, at = point); }

private:
    int id;
    Vec2 at;
};

Vec3 Feet() {
    return Refs().player->transform->Position();
}

CameraController& View() {
    return *Refs().player->gameObject->Get<CameraController>();
}

void RequireInput() {
    if (InputManager::instance->disableInput) FailCommand("the player cannot move or look while input is disabled");
}

bool CanReach(const GameObject& object, Vec3 point, Vec3 from) {
    const Vec3 eye = from + View().cameraTarget->transform->LocalPosition();
    const auto hit = Physics::Raycast(eye, point - eye, glm::distance(eye, point), Refs().player->interactableLayers,
                                      Triggers::Ignore);
    const bool inSight = !hit || hit->gameObject->IsUnder(object) || object.IsUnder(*hit->gameObject);
    return inSight && glm::length(Flat(point - from)) <= kStandingRange;
}

/// The navigation mesh knows nothing of loose cartons.
bool CartonLiesAt(Vec3 spot) {
    constexpr float kRadius = 0.25f;
    const auto isCarton = [](const Collider* collider) { return bool(collider->gameObject->GetInParent<ItemBox>()); };
    return std::ranges::any_of(Physics::OverlapSphere(spot + kUp * kRadius, kRadius), isCarton);
}

/// Holds the stick towards one corner of the way after another, and steps round people and cartons that block it.
void PushStick(Playtest& test, Vec3 place) {
    Joystick& stick = *InputManager::instance->joystickMove;
    const auto middle = ReachControl(stick.gameObject->name);
    if (!middle) FailCommand("the joystick cannot be reached");
    Thumb thumb(kWalkingFinger, *middle);
    test.Frames();

    const auto push = [&](Vec3 direction) {
        const Vec3 tilt = Euler(0, -View().targetYaw, 0) * direction;
        // The stick moves up when the banner appears.
        thumb.MoveTo(stick.gameObject->Get<Rect>()->CanvasArea().Center() + Vec2(tilt.x, tilt.z) * stick.radius);
    };
    // On long frames the slowest push steps further than the usual tolerance, and would step to and fro about it.
    const float walkSpeed = Refs().player->gameObject->Get<FirstPersonCharacter>()->walkSpeed;
    const float slowestStep = kSlowestPush * walkSpeed * test.FrameSeconds();
    const float nearEnough = std::max(kNearEnough, slowestStep * 0.6f);
    // Nor would a full step land near a corner: it would pace about it.
    const float cornerRadius = std::max(kCornerRadius, walkSpeed * test.FrameSeconds() * 0.6f);
    // Stepping to and fro counts as moving, so the walk as a whole has its time too: thrice the way, and every dodge.
    const double deadline = Time::RealNow() + 3 * Navigation::PathLength(Feet(), place).value_or(0) / walkSpeed +
                            kPatienceSeconds * (kMostDodges + 1) * (kMostDodges + 2) / 2;
    std::vector<Vec3> way;
    Vec3 lastProgress = Feet();
    for (int frame = 0, idleFrames = 0, dodges = 0;; ++frame) {
        RequireInput();
        if (Time::RealNow() > deadline) {
            FailCommand(fmt::format("the player never gets to {:.1f} {:.1f}, and stays at {:.1f} {:.1f}", place.x,
                                    place.z, Feet().x, Feet().z));
        }
        if (frame % kFramesPerPlan == 0) way = Navigation::FindPath(Feet(), place);
        if (way.empty()) FailCommand("the player is off the walkable world");
        while (way.size() > 1 && glm::length(Flat(way.front() - Feet())) < cornerRadius) way.erase(way.begin());
        const Vec3 ahead = Flat(way.front() - Feet());
        const float left = way.size() > 1 ? INFINITY : glm::length(ahead);
        if (left < nearEnough) return;

        if (glm::distance(Feet(), lastProgress) > kCornerRadius) {
            lastProgress = Feet();
            idleFrames = 0;
        } else if (++idleFrames > kPatienceSeconds / test.FrameSeconds()) {
            // The mesh runs a little closer to things than the player fits.
            if (left < 2 * kCornerRadius) return;
            if (++dodges > kMostDodges) {
                FailCommand(fmt::format("the player is stuck at {:.1f} {:.1f}", Feet().x, Feet().z));
            }
            // To either side in turn, and further each time.
            push(Euler(0, dodges % 2 ? 100 : -100, 0) * Normalized(ahead));
            test.Wait(0.2f * float(dodges));
            way = Navigation::FindPath(Feet(), place);
            idleFrames = 0;
            continue;
        }
        push(Normalized(ahead) * std::clamp(left / kSlowingDistance, kSlowestPush, 1.f));
        test.Frames();
    }
}

/// A point near the middle of the screen that no control or panel covers.
Vec2 OpenSpot() {
    Interface& interface = Scene::Get<Interface>();
    for (const float y : {0.56f, 0.7f, 0.4f}) {
        for (const float x : {0.53f, 0.65f, 0.35f}) {
            if (const Vec2 point = interface.Size() * Vec2(x, y); !interface.TopAt(point)) return point;
        }
    }
    FailCommand("the view is covered");
}

/// The yaw and pitch still to be turned once the view has coasted to rest.
Vec2 TurnLeft(Vec2 angles) {
    constexpr float kCoastingSeconds = 0.05f;
    const Vec2 look = InputManager::instance->look;
    const Vec2 coasting = Vec2(look.y, -look.x) * CameraController::kTurnRate * kCoastingSeconds;
    return Vec2(DeltaAngle(View().targetYaw, angles.x), angles.y - View().targetPitch) - coasting;
}

/// On long frames the slowest drag that counts turns further than the usual tolerance in one frame.
float AimTolerance(const Playtest& test) {
    return std::max(kAimTolerance, kSlowestTurn * test.FrameSeconds());
}

/// One drag towards the angles, which ends there or at the edge of the screen.
void Stroke(Playtest& test, Vec2 angles) {
    // A finger that keeps moving for this long is not taken for a tap on whatever is under it. Turns are in degrees
    // a second.
    constexpr float kShortestSeconds = 0.23f, kLongestSeconds = 2, kFastestTurn = 360;
    constexpr float kTremble = 0.02f;
    const Interface& interface = Scene::Get<Interface>();
    const float unitsPerDegree = 2 / InputManager::instance->camsensitivity / interface.PixelsPerUnit();
    const float frameSeconds = test.FrameSeconds();
    const int shortestFrames = int(kShortestSeconds / frameSeconds),
              longestFrames = int(kLongestSeconds / frameSeconds);
    Thumb thumb(kLookingFinger, OpenSpot());
    test.Frames();
    for (int frame = 0; frame < longestFrames; ++frame) {
        const Vec2 left = TurnLeft(angles);
        Vec2 turn;
        for (int axis = 0; axis < 2; ++axis) {
            // Nearer than this, the slowest drag would only overshoot to the other side.
            if (std::abs(left[axis]) < AimTolerance(test) / 2) continue;
            const float most = kFastestTurn * frameSeconds;
            turn[axis] =
                std::copysign(std::clamp(std::abs(left[axis]) / 2, kSlowestTurn * frameSeconds, most), left[axis]);
        }
        const Vec2 wanted = thumb.Position() + Vec2(turn.x, -turn.y) * unitsPerDegree;
        const Vec2 next = glm::clamp(wanted, Vec2(1), interface.Size() - 1.f);
        if (frame >= shortestFrames && (turn == Vec2() || next != wanted)) return;
        thumb.MoveTo(next + (frame % 2 ? kTremble : -kTremble));
        test.Frames();
    }
}

void FindNamed(GameObject& object, const std::string& ending, Ref<GameObject>& nearest) {
    if (!object.ActiveSelf() || object.Get<Canvas>() || object.Get<Player>()) return;
    const auto distance = [](const GameObject& to) { return glm::distance(MiddleOf(to), Feet()); };
    const bool named = ending.ends_with("/" + object.name) && ("/" + object.Path()).ends_with(ending);
    if (named && (!nearest || distance(object) < distance(*nearest))) nearest = object;
    for (GameObject* child : object.Children()) FindNamed(*child, ending, nearest);
}

}  // namespace

Ref<GameObject> FindInWorld(std::string_view name) {
    Ref<GameObject> nearest;
    FindNamed(Scene::Current().Root(), fmt::format("/{}", name), nearest);
    return nearest;
}

Vec3 MiddleOf(const GameObject& object) {
    const bool isPickable = bool(object.Get<Pickable>());
    Bounds solids, triggers;
    object.ForEach<Collider>([&](const Collider& collider) {
        // What it holds, such as a bucket's mop, is something else to aim at.
        if (!collider.Live() || (isPickable && collider.gameObject->GetInParent<Pickable>()->gameObject != &object))
            return;
        Bounds& bounds = collider.IsTrigger() ? triggers : solids;
        bounds.Add(collider.WorldBounds().min);
        bounds.Add(collider.WorldBounds().max);
    });
    return !solids.Empty() ? solids.Center() : !triggers.Empty() ? triggers.Center() : object.transform->Position();
}

std::optional<Vec3> StandingSpotFor(const GameObject& object, Vec3 point) {
    // In metres of walking: what it is worth to be in front, at arm's length, and on clear floor.
    constexpr float kFrontWorth = 6, kNearWorth = 3, kClearWorth = 20;
    std::optional<Vec3> best;
    float leastCost = INFINITY;
    for (const float distance : {1.5f, 2.2f}) {
        for (float turn = 0; turn < 360; turn += 30) {
            const Vec3 side = Euler(0, object.transform->Yaw() + turn, 0) * kForward;
            const Vec3 spot = Navigation::NearestWalkable(point + side * distance);
            const auto length = CanReach(object, point, spot) ? Navigation::PathLength(Feet(), spot) : std::nullopt;
            // From nearer than this, the player would be shoving what lies loose.
            if (!length || glm::length(Flat(spot - point)) < kElbowRoom) continue;
            const float frontness = glm::dot(Normalized(Flat(spot - point)), object.transform->Forward());
            const float cost = *length - kFrontWorth * frontness +
                               kNearWorth * std::abs(glm::length(Flat(spot - point)) - 1.5f) +
                               (CartonLiesAt(spot) ? kClearWorth : 0);
            if (cost >= leastCost) continue;
            leastCost = cost;
            best = spot;
        }
    }
    return best;
}

void WalkTo(Playtest& test, Vec3 place) {
    RequireInput();
    if (!Navigation::PathLength(Feet(), place))
        FailCommand(fmt::format("there is no way to {:.1f} {:.1f}", place.x, place.z));
    PushStick(test, place);
    test.Wait(0.15f);
}

void WalkUpTo(Playtest& test, const GameObject& object) {
    const auto spot = StandingSpotFor(object, MiddleOf(object));
    if (!spot) FailCommand(fmt::format("there is no way to get near '{}'", object.name));
    WalkTo(test, *spot);
}

void Face(Playtest& test, float yaw, float pitch) {
    constexpr int kMostStrokes = 12;
    const Vec2 angles(yaw, std::clamp(pitch, View().BottomClamp, View().TopClamp));
    for (int stroke = 0; glm::length(TurnLeft(angles)) > AimTolerance(test); ++stroke) {
        RequireInput();
        if (stroke == kMostStrokes) FailCommand("dragging does not turn the view");
        Stroke(test, angles);
        test.Frames(2);
        test.WaitUntil([] { return InputManager::instance->look == Vec2(); }, 1);
    }
}

void AimAt(Playtest& test, Vec3 point) {
    const Vec3 angles = EulerAngles(LookRotation(point - View().cameraTarget->transform->Position()));
    Face(test, angles.y, DeltaAngle(0, angles.x));
    test.Frames(2);
}

}  // namespace sl
