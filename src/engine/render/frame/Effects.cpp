/*
 * Builds the scene's soft effects as flat stamps appended to a mesh that the caller owns. Each
 * function walks a list of components, drops what the view can't see, and places the rest for this
 * eye position, so the result suits one view. Nothing is cleared here, and order matters: a stamp
 * added later can cover an earlier one.
 */
#include "engine/render/frame/Effects.h"

#include "engine/render/ContactShadow.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/frame/InstanceList.h"
#include "engine/render/frame/Stamps.h"

namespace sl {

void AddContactShadows(const View& view, Mesh& mesh) {
    constexpr Color kShade = Color::Hex(0x1B1830);
    constexpr float kLift = 0.012f, kGoneAtHeight = 0.7f, kRoundSpread = 0.8f, kFringe = 0.22f, kInset = 0.05f;
    for (const ContactShadow* shadow : ContactShadow::All()) {
        const Mat4& pose = shadow->transform->Matrix();
        const Vec3 center{pose[3].x, shadow->groundHeight + kLift, pose[3].z};
        // Full strength up to 0.1 above the ground, fading to none at 0.7: at 0.4 it is half.
        const float strength = shadow->strength * InverseLerp(kGoneAtHeight, 0.1f, pose[3].y - shadow->groundHeight);
        const Vec2 size = shadow->size * Vec2(glm::length(pose[0]), glm::length(pose[2]));
        const float distance = glm::distance(center, view.eye), radius = glm::length(size);
        // An eighth of the radius is tested, so a shadow is dropped for size sooner than a solid
        // thing as large would be.
        if (strength == 0 || !view.Sees(center, radius) || view.TooSmall(radius / 8, distance)) continue;
        if (InFirstPerson(*shadow->gameObject, distance - radius)) continue;

        // Whichever of its level axes lies flatter gives the heading of an object that has fallen over.
        const Vec3 side = Flat(pose[0]), ahead = Flat(pose[2]);
        // The longer of the two flattened axes is used because the other may be close to zero,
        // with no direction to normalise. From `ahead`, the cross product gives the matching
        // right-hand axis, so both cases yield the same heading.
        const Vec3 right = Normalized(glm::length(side) > glm::length(ahead) ? side : glm::cross(kUp, ahead));
        const Vec3 forward = glm::cross(right, kUp);
        if (shadow->shape == ContactShadow::Shape::Round) {
            AddStamp(mesh, Stamp::Shade, center, right * size.x * kRoundSpread, forward * size.y * kRoundSpread,
                     kShade.WithAlpha(strength));
        } else {
            // The floor keeps a thin object's rectangle from turning inside out: a size of 0.08
            // gives 0.04 - 0.05 = -0.01, raised to 0.01.
            const Vec2 half = glm::max(size / 2.f - kInset, 0.01f);
            AddSoftRectangle(mesh, center, right * half.x, forward * half.y, kFringe, kShade.WithAlpha(strength));
        }
    }
}

void AddLampHalos(const View& view, Mesh& mesh) {
    const float glow = Scene::Get<Lighting>().nightGlow;
    if (glow == 0) return;
    for (const Lamp* lamp : Lamp::All()) {
        const Vec3 position = lamp->transform->Position();
        const float radius = lamp->halo / 2;
        if (radius == 0 || !view.Sees(position, radius)) continue;
        // In front of the lamp's own housing.
        const Vec3 center = position + Normalized(view.eye - position) * radius * 0.6f;
        // The view's own right and up axes turn the halo to face the camera, and the final 1 makes
        // it purely additive.
        AddStamp(mesh, Stamp::Glow, center, view.rotation * kRight * radius, view.rotation * kUp * radius,
                 lamp->color.WithAlpha(glow), 1);
    }
}

static void AddEmitter(const View& view, const ParticleEmitter& emitter, Mesh& mesh) {
    constexpr float kFadeIn = 0.08f, kFadeOut = 0.2f, kFlameLean = 0.22f, kFlameSway = 7;
    const ParticleStyle& style = emitter.style;
    for (const ParticleEmitter::Particle& particle : emitter.Particles()) {
        const float radius = Lerp(style.startSize, style.endSize, particle.age) * particle.scale / 2;
        if (!view.Sees(particle.position, radius)) continue;
        Color color = Lerp(style.startColor, style.endColor, particle.age);
        // Fades in over the first 8% of life and out over the last 20%, so that particles don't
        // pop: alpha is halved at age 0.04 and again at 0.9.
        color.a *= Clamp01(std::min(particle.age / kFadeIn, (1 - particle.age) / kFadeOut));
        const bool flame = style.shape == ParticleShape::Flame;
        // A flame sways, and draws out as it rises.
        const float roll =
            flame ? kFlameLean * std::sin(particle.roll + particle.age * kFlameSway) : particle.roll + particle.age;
        const float stretch = flame ? 1 + particle.age : 1;
        // Drawn nearer and smaller, it looks the same but is not sliced by the thing that it comes from.
        const Vec3 sight = particle.position - view.eye;
        // Position and size shrink towards the eye by this one factor. A radius of 0.2 at distance
        // 1 gives 1 - 0.2 / 1.2, about 0.83; the floor of 0.6 stops a large, close particle from
        // being pulled right up to the eye.
        const float nearer = std::max(1 - radius / (glm::length(sight) + radius), 0.6f);
        const Quat facing = view.rotation * glm::angleAxis(roll, kForward);
        // The cast goes by number, so ParticleShape and Stamp must keep their shared shapes at the
        // same values.
        AddStamp(mesh, Stamp(style.shape), view.eye + sight * nearer, facing * kRight * (radius * nearer),
                 facing * kUp * (radius * nearer * stretch), color, style.additive);
    }
}

void AddParticles(const View& view, Mesh& mesh) {
    // Particles are not sorted, but the spray from a tank in the hands has to cover the flames that it is aimed at.
    constexpr float kArmsLength = 1.3f;
    // Two passes over the same list: emitters beyond arm's length first, then those within it, so
    // the latter land later in the mesh. The emitter's own position decides, not its particles',
    // so each emitter is added in exactly one pass.
    for (const bool inHand : {false, true}) {
        for (const ParticleEmitter* emitter : ParticleEmitter::All()) {
            const bool near = glm::distance(emitter->transform->Position(), view.eye) < kArmsLength;
            if (near == inHand) AddEmitter(view, *emitter, mesh);
        }
    }
}

}  // namespace sl
