/*
 * Spawns particles from a style and moves them until their life runs out. Update first ages those
 * it has, then turns the style's rate into whole particles and hands the number to Burst, which
 * can also be called directly. Where a particle starts comes from the object's transform; after
 * that, Update moves it without consulting the object.
 */
#include "engine/render/ParticleEmitter.h"

namespace sl {

// At 34 a second, each living about 0.75 seconds, some 25 burn at a time.
ParticleStyle ParticleStyle::Flames() {
    return {.shape = ParticleShape::Flame,
            .rate = 34,
            .lifetime = 0.75f,
            .area = {0.32f, 0.08f, 0.32f},
            .velocity = {0, 0.7f, 0},
            .scatter = 0.15f,
            .acceleration = {0, 1.6f, 0},
            .startSize = 0.7f,
            .endSize = 0.2f,
            .startColor = Color::Hex(0xFFD23C),
            .endColor = Color::Hex(0xFF4A0A),
            .additive = 0.2f};
}

ParticleStyle ParticleStyle::Smoke() {
    return {.shape = ParticleShape::Puff,
            .rate = 5,
            .lifetime = 2.2f,
            .area = {0.2f, 0.05f, 0.2f},
            .velocity = {0, 0.75f, 0},
            .scatter = 0.15f,
            .startSize = 0.4f,
            .endSize = 1.1f,
            .startColor = Color::Hex(0x45414A, 0.6f),
            .endColor = Color::Hex(0x8A8790, 0)};
}

ParticleStyle ParticleStyle::Sparkle() {
    return {.shape = ParticleShape::Star,
            .rate = 14,
            .lifetime = 1.2f,
            .area = {0.4f, 0.2f, 0.4f},
            .velocity = {0, 0.45f, 0},
            .startSize = 0.22f,
            .endSize = 0.04f,
            .startColor = Color::Hex(0xFFD24A),
            .endColor = Color::Hex(0xFFF6D0, 0.7f),
            .additive = 0.25f};
}

// Burst turns the velocity with the object, so the jet leaves along the object's own +Z, and drag
// soon slows it.
ParticleStyle ParticleStyle::Spray() {
    return {.shape = ParticleShape::Puff,
            .rate = 90,
            .lifetime = 0.7f,
            .velocity = {0, 0, 7},
            .scatter = 0.7f,
            .acceleration = {0, -0.8f, 0},
            .drag = 1.6f,
            .startSize = 0.06f,
            .endSize = 0.9f,
            .startColor = Color::Hex(0xFFFFFF, 0.85f),
            .endColor = Color::Hex(0xDCEEFA, 0)};
}

// Mixes the frame with the number of listed emitters, so that two made in one frame differ if the
// list grew between them.
ParticleEmitter::ParticleEmitter(const ParticleStyle& look, bool play)
    : style(look), rng(Time::Frame() * 64 + All().size()), playing(play) {}

void ParticleEmitter::Burst(int count) {
    // Each axis runs from -1 to 1, so `area` is half the size of the box: 0.32 reaches 0.32 either
    // way.
    const auto spread = [this] { return Vec3{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f)}; };
    const Vec3 scale = transform->LossyScale();
    while (count-- > 0) {
        particles.push_back({.position = transform->TransformPoint(spread() * style.area),
                             .velocity = transform->Rotation() * style.velocity + spread() * style.scatter,
                             .age = 0,
                             .lifetime = style.lifetime * rng.Range(0.75f, 1.25f),
                             .scale = std::max({scale.x, scale.y, scale.z}) * rng.Range(0.75f, 1.25f),
                             .roll = rng.Range(-kPi, kPi)});
    }
}

void ParticleEmitter::Update() {
    const float delta = Time::Delta();
    for (Particle& particle : particles) {
        particle.velocity += (style.acceleration - particle.velocity * style.drag) * delta;
        particle.position += particle.velocity * delta;
        // Age is the fraction of life spent, not seconds, so all particles end at 1 whatever their
        // lifetime.
        particle.age += delta / particle.lifetime;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });

    // Comes after the movement above, so particles already out live on when the emitter stops.
    if (!playing) return;
    // Carries the fraction over between frames: a rate of 34 at 60 frames a second owes 0.57, then
    // 1.13, which spawns one and keeps 0.13.
    owed += style.rate * delta;
    if (owed < 1) return;
    Burst(int(owed));
    owed -= std::floor(owed);
}

void ParticleEmitter::OnDisable() {
    Listed::OnDisable();
    // Otherwise the old particles would still be there, frozen, when the emitter is enabled again.
    particles.clear();
}

}  // namespace sl
