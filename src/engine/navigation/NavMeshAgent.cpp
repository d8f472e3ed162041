#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Approach.h"
#include "engine/navigation/Corridor.h"
#include "engine/navigation/Navigation.h"

namespace sl {
namespace {

/// Metres a second squared: for starting and turning, for a stop that is ordered, and for one that is seen coming.
constexpr float kAcceleration = 9, kBraking = 16, kEasingOff = 3.5f;
constexpr float kArrived = 0.02f;
/// Within this of its destination an agent goes straight there, whoever stands in the way.
constexpr float kHomeStraight = 0.35f;
/// The gap that agents like between their middles, and how far ahead they look to keep it.
constexpr float kPersonalSpace = 0.75f, kLookAhead = 2.2f;
/// The sharpest swerve, as sideways speed over forward speed: some of every step is forward, so nobody is ever stuck.
constexpr float kMaxSwerve = 1.3f;
constexpr int kFramesPerShortcut = 8;
constexpr float kKerbRate = 16;

}  // namespace

void Bystander::OnEnable() {
    Scene::Get<Navigation>().bystanders.push_back(this);
}

void Bystander::OnDisable() {
    std::erase(Scene::Get<Navigation>().bystanders, this);
}

NavMeshAgent::NavMeshAgent() : corridor(std::make_unique<Corridor>(*Scene::Get<Navigation>().mesh)) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetDestination(Vec3 position) {
    requested = position;
    Scene::Get<Navigation>().CurrentMesh();
    Plan();
}

bool NavMeshAgent::HasArrived() const {
    return glm::length(Flat(transform->Position() - destination)) <= kArrived;
}

void NavMeshAgent::OnEnable() {
    Bystander::OnEnable();
    Scene::Get<Navigation>().agents.push_back(this);
    Plan();
}

void NavMeshAgent::OnDisable() {
    Bystander::OnDisable();
    std::erase(Scene::Get<Navigation>().agents, this);
    velocity = steering = {};
}

void NavMeshAgent::Plan() {
    const NavMesh& mesh = *Scene::Get<Navigation>().mesh;
    plannedOn = mesh.Version();
    lastPosition = transform->Position();
    destination = requested.value_or(lastPosition);
    onMesh = corridor->Plan(lastPosition, destination);
    if (!onMesh) return;
    offMesh = Flat(lastPosition) - corridor->Position();
    destination = mesh.OnFloor(corridor->End());
}

void NavMeshAgent::Walk(float seconds, const std::vector<Neighbour>& neighbours) {
    const NavMesh& mesh = *Scene::Get<Navigation>().mesh;
    if (plannedOn != mesh.Version() || transform->Position() != lastPosition) Plan();
    velocity = {};
    if (!onMesh) return;

    const Vec3 from = corridor->Position(), toEnd = corridor->End() - from;
    const bool walking = !isStopped && glm::length(toEnd) > kArrived / 4;
    if (!walking && steering == Vec3() && offMesh == Vec3()) return;

    if (offMesh != Vec3()) {
        offMesh = MoveTowards(offMesh, {}, speed * seconds);
    } else if (walking && glm::length(toEnd) < std::max(kHomeStraight, speed * seconds) && CanSeeEnd()) {
        const float pace = std::min({PaceWithin(glm::length(toEnd)), glm::length(steering) + kAcceleration * seconds,
                                     glm::length(toEnd) / seconds});
        corridor->MoveTo(from + Normalized(toEnd) * (pace * seconds));
        steering = (corridor->Position() - from) / seconds;
    } else {
        steering =
            walking ? MoveTowards(steering, WantedVelocity(neighbours), kAcceleration * std::max(speed, 1.f) * seconds)
                    : MoveTowards(steering, {}, kBraking * seconds);
        if (!walking && !isStopped) steering = {};
        corridor->MoveTo(from + steering * seconds);
    }

    Vec3 position = mesh.OnFloor(corridor->Position() + offMesh);
    if (walking) position.y = Lerp(position.y, lastPosition.y, std::exp(-kKerbRate * seconds));
    velocity = Flat(position - lastPosition) / seconds;
    transform->SetPosition(position);
    lastPosition = transform->Position();
}

bool NavMeshAgent::CanSeeEnd() {
    std::array<Vec3, 4> room;
    return corridor->Corners(room).size() <= 1;
}

float NavMeshAgent::PaceWithin(float distance) const {
    return std::min(speed, std::sqrt(2 * kEasingOff * distance));
}

Vec3 NavMeshAgent::WantedVelocity(const std::vector<Neighbour>& neighbours) {
    std::array<Vec3, 4> room;
    const std::span<Vec3> corners = corridor->Corners(room);
    if (corners.empty()) return {};
    if (corners.size() > 1 && ++framesWalked % kFramesPerShortcut == 0) corridor->TryShortcut(corners[1]);

    const Vec3 position = corridor->Position();
    const Vec3 heading = Normalized(Flat(corners[0]) - position), right = glm::cross(kUp, heading);
    const float left = glm::distance(position, corridor->End());
    const float pace = corners.size() == 1 ? PaceWithin(left) : speed;
    return Normalized(heading + right * Swerve(heading, left, neighbours)) * pace;
}

/// Positive is to the right. Only those who are nearer than `room` matter.
float NavMeshAgent::Swerve(Vec3 heading, float room, const std::vector<Neighbour>& neighbours) const {
    const Vec3 position = corridor->Position(), right = glm::cross(kUp, heading);
    float swerve = 0;
    bool older = true;
    for (const Neighbour& neighbour : neighbours) {
        if (neighbour.who == this) {
            older = false;
            continue;
        }
        const Vec3 offset = neighbour.position - position;
        const float ahead = glm::dot(offset, heading), aside = glm::dot(offset, right);
        if (ahead < -kPersonalSpace / 2 || ahead > std::min(kLookAhead, room) || std::abs(aside) > kPersonalSpace)
            continue;
        // Someone who is walking away just as fast is only in the way when close.
        const float closing = Clamp01(1 - glm::dot(neighbour.velocity, heading) / speed);
        const float urgency = 1 - std::max(ahead, 0.f) / Lerp(kPersonalSpace, kLookAhead, closing);
        // Those who meet head on both keep to the right; two on one spot must choose different sides.
        constexpr float kHeadOn = 0.05f;
        const bool sameSpot = glm::length(offset) < kHeadOn;
        const bool goRight = sameSpot ? older : aside < kHeadOn;
        swerve += (goRight ? 2 : -2) * std::max(urgency, 0.f) * (1 - std::abs(aside) / kPersonalSpace);
    }
    return std::clamp(swerve, -kMaxSwerve, kMaxSwerve) * InverseLerp(kHomeStraight, kPersonalSpace, room);
}

}  // namespace sl
