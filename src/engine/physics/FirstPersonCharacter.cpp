#include "engine/physics/FirstPersonCharacter.h"

#include "engine/core/Approach.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace sl {
namespace {

constexpr int kMaxSlides = 4;
constexpr float kFootRadius = 0.1f;
/// How quickly the feet reach a kerb's height, per second.
constexpr float kStepRate = 16;
/// Metres a second at which the character is eased out of something that was put on it.
constexpr float kEscapeSpeed = 3;
constexpr float kMaxFallSpeed = 30;
/// Loose things lower than the first are stepped over; those higher than the second are also in the way.
constexpr float kShoveHeight = 0.14f, kBulkyHeight = 1.1f;
constexpr float kShoveReach = 0.06f;

}  // namespace

void FirstPersonCharacter::SetMovementDirection(Vec3 direction) {
    direction = Flat(direction);
    movementDirection = glm::length(direction) > 1 ? Normalized(direction) : direction;
}

void FirstPersonCharacter::Jump() {
    if (!grounded) return;
    grounded = false;
    verticalSpeed = jumpSpeed;
    jumped.Raise();
}

void FirstPersonCharacter::Teleport(Vec3 position) {
    transform->SetPosition(position);
    lastPosition = transform->Position();
    walkVelocity = velocity = {};
    verticalSpeed = 0;
}

void FirstPersonCharacter::Awake() {
    capsule = gameObject->Add<CapsuleCollider>(radius, height, kUp * (height / 2));
    // Bodies are shoved instead: a capsule that moves by sweeps would squeeze them through walls.
    capsule->stopsBodies = false;
    capsule->mobile = true;
    lastPosition = transform->Position();
}

void FirstPersonCharacter::Update() {
    HandleInput();
    const float seconds = Time::Delta();
    const Vec3 start = transform->Position();
    if (start != lastPosition) Teleport(start);
    if (seconds <= 0) return;

    const Vec3 wanted = movementDirection * walkSpeed;
    const bool slowing = glm::dot(wanted - walkVelocity, walkVelocity) < 0;
    const Vec3 before =
        std::exchange(walkVelocity, MoveTowards(walkVelocity, wanted, (slowing ? braking : acceleration) * seconds));
    const Vec3 move = (before + walkVelocity) * (seconds / 2);

    Survey(start, glm::length(move) + (std::abs(verticalSpeed) + Physics::kGravity * seconds + kEscapeSpeed) * seconds);
    Vec3 feet = Slide(start, MoveTowards(Vec3(), WayOut(start), kEscapeSpeed * seconds));
    feet = Slide(feet, move);
    feet.y = Settle(feet, seconds);

    velocity = (feet - start) / seconds;
    transform->SetPosition(feet);
    lastPosition = transform->Position();
}

/// The part that walls stop. It floats a step above the feet, which is all it takes to climb a kerb.
Volume FirstPersonCharacter::BodyAt(Vec3 feet) const {
    return Volume::Capsule(feet + kUp * stepHeight, height - stepHeight, radius);
}

void FirstPersonCharacter::Survey(Vec3 feet, float reach) {
    const Volume around{feet + kUp * (height / 2), {}, Vec3(radius, height / 2, radius) + stepHeight + reach};
    const LayerMask solid = Physics::LayersMeeting(gameObject->GetLayer());
    nearby.clear();
    for (Collider* collider : Physics::OverlapVolume(around, solid, Triggers::Ignore)) {
        if (collider->gameObject->IsUnder(*gameObject)) continue;
        const bool loose = collider->OnFreeBody();
        if (loose) Shove(*collider, feet);
        const bool yields = !loose && yielding.Has(collider->gameObject->GetLayer());
        if (!loose || collider->volume.Extent().Size().y > kBulkyHeight) {
            nearby.push_back({collider->volume, !loose && !yields, yields});
        }
    }
}

void FirstPersonCharacter::Shove(Collider& collider, Vec3 feet) const {
    const Volume legs = Volume::Capsule(feet + kUp * kShoveHeight, height - kShoveHeight, radius);
    if (GapBetween(legs, collider.volume).distance > kShoveReach) return;
    // Away from the character's middle, so that what is not met squarely slips off to the side.
    const Vec3 away = Normalized(Flat(collider.volume.center - feet));
    const float approach = glm::dot(walkVelocity, away);
    const Vec3 moving = collider.body->Velocity();
    const float lag = approach - glm::dot(moving, away);
    if (approach > 0 && lag > 0) collider.body->SetVelocity(moving + away * lag);
}

Vec3 FirstPersonCharacter::WayOut(Vec3 feet) const {
    constexpr float kTolerated = 0.002f;
    Vec3 way;
    for (const Obstacle& obstacle : nearby) {
        if (!obstacle.fixed && !obstacle.yields) continue;
        const Gap gap = GapBetween(BodyAt(feet), obstacle.volume);
        if (gap.distance >= -kTolerated) continue;
        // Right inside something, its nearest face may be the top.
        const Vec3 sideways = Normalized(Flat(gap.normal));
        way -= (sideways != Vec3() ? sideways : Normalized(Flat(feet - obstacle.volume.center))) * gap.distance;
    }
    return way;
}

Vec3 FirstPersonCharacter::Slide(Vec3 feet, Vec3 move) const {
    const Vec3 intended = move;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        const Vec3 direction = Normalized(move);
        // Turned back on itself: a corner.
        if (glm::dot(direction, intended) <= 0) break;
        float clear = glm::length(move);
        Vec3 wall;
        for (const Obstacle& obstacle : nearby) {
            if (obstacle.yields) continue;
            const auto hit = Sweep(BodyAt(feet), direction, clear, obstacle.volume);
            if (!hit || Normalized(Flat(hit->normal)) == Vec3()) continue;
            clear = hit->distance;
            wall = Normalized(Flat(hit->normal));
        }
        feet += direction * clear;
        move -= direction * clear;
        move -= wall * glm::dot(move, wall);
    }
    return feet;
}

std::optional<float> FirstPersonCharacter::GroundBelow(Vec3 feet, float depth) const {
    const Volume foot = Volume::Sphere(feet + kUp * (stepHeight + kFootRadius), kFootRadius);
    std::optional<float> ground;
    for (const Obstacle& obstacle : nearby) {
        const auto hit = obstacle.fixed ? Sweep(foot, -kUp, stepHeight + depth, obstacle.volume) : std::nullopt;
        if (hit && hit->point.y <= feet.y + stepHeight) ground = std::max(ground.value_or(-INFINITY), hit->point.y);
    }
    return ground;
}

/// The height of the feet at the end of the frame.
float FirstPersonCharacter::Settle(Vec3 feet, float seconds) {
    constexpr float kNearEnough = 5e-4f;
    if (const auto ground = grounded ? GroundBelow(feet, stepHeight) : std::nullopt) {
        const float left = (feet.y - *ground) * std::exp(-kStepRate * seconds);
        if (std::abs(feet.y - *ground) < kNearEnough) return feet.y;
        return *ground + (std::abs(left) < kNearEnough ? 0 : left);
    }
    const float before =
        std::exchange(verticalSpeed, std::max(verticalSpeed - Physics::kGravity * seconds, -kMaxFallSpeed));
    const float rise = (before + verticalSpeed) * (seconds / 2);
    const auto landing = rise < 0 ? GroundBelow(feet, -rise) : std::nullopt;
    grounded = landing.has_value();
    if (grounded) verticalSpeed = 0;
    return landing.value_or(feet.y + rise);
}

}  // namespace sl
