#pragma once

#include "engine/core/Color.h"
#include "engine/core/Recycler.h"
#include "engine/render/Listed.h"

namespace sl {

enum class ParticleShape { Glow, Puff, Flame, Star };

/// Lengths are metres and times are game seconds. Each particle varies a little from these values.
struct ParticleStyle {
    ParticleShape shape = ParticleShape::Glow;
    /// Particles a second.
    float rate = 20;
    float lifetime = 1;
    /// Half the size of the box they start in, in the object's space.
    Vec3 area;
    /// In the object's space.
    Vec3 velocity{0, 1, 0};
    /// The most speed added in a random direction.
    float scatter = 0.1f;
    /// In the world.
    Vec3 acceleration;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    float startSize = 0.2f, endSize = 0.2f;
    Color startColor, endColor{1, 1, 1, 0};
    /// From 0, which covers what is behind, to 1, which only adds light to it.
    float additive = 0;

    /// These three rise, and suit a fire about a metre across.
    static ParticleStyle Flames();
    static ParticleStyle Smoke();
    static ParticleStyle Sparkle();
    /// A jet some three metres long, along the object's forward.
    static ParticleStyle Spray();
};

/// Gives off particles, which then move through the world on their own. It has its own random numbers.
class ParticleEmitter final : public Listed<ParticleEmitter> {
public:
    struct Particle {
        Vec3 position, velocity;
        /// From 0 at birth to 1.
        float age;
        float lifetime, scale, roll;
    };

    explicit ParticleEmitter(const ParticleStyle& look = {}, bool play = true);

    ParticleStyle style;

    void Play() { playing = true; }
    /// The particles in the air live out their time.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    void Burst(int count);
    const RecycledVector<Particle>& Particles() const { return particles; }

private:
    void Update() override;
    void OnDisable() override;

    /// An emitter on a customer comes and goes with them.
    RecycledVector<Particle> particles;
    Rng rng;
    float owed = 0;
    bool playing;
};

}  // namespace sl
