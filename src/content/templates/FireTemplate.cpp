#include "content/templates/FireTemplate.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/Layers.h"
#include "game/world/FireObject.h"

namespace sl {
namespace {

/// Long enough to fetch a tank from the far end of the shop.
constexpr float kSpreadSeconds = 25;

/// Fits flames, smoke and embers to the thing that burns. Its object's scale is the fire's share of its full power.
class Blaze final : public Component {
public:
    /// Half the size of what burns.
    Vec3 reach;
    Ref<ParticleEmitter> glow, flames, core, smoke, embers;

private:
    void LateUpdate() override {
        // The root makes a young fire big enough to be noticed.
        const float growth = std::sqrt(transform->LocalScale().x);
        const float size = growth * std::clamp(glm::length(reach) * 0.6f + 0.5f, 0.6f, 1.2f);
        // A young fire licks at the surface; a grown one covers it.
        const Vec3 area = reach * Vec3(Lerp(0.45f, 1.05f, growth), 0.8f * growth, 1.3f);
        Fit(*flames, ParticleStyle::Flames(), size, area, 0.4f + growth * (0.6f + 2 * glm::length(reach)));
        Fit(*core, Core(), size, area * Vec3(0.7f, 0.6f, 1), growth * (0.4f + glm::length(reach)));
        Fit(*glow, Glow(), size, area / 3.f, growth);
        Fit(*smoke, ParticleStyle::Smoke(), std::max(size, 0.35f), area * 0.7f, 0.5f + 1.2f * growth);
        Fit(*embers, Embers(), 1, area, growth);
    }

    /// The white heat among the flames.
    static ParticleStyle Core() {
        ParticleStyle style = ParticleStyle::Flames();
        style.rate = 16;
        style.lifetime = 0.5f;
        style.startSize = 0.42f;
        style.startColor = Color::Hex(0xFFF8C8, 0.9f);
        style.endColor = Color::Hex(0xFFC83C, 0.5f);
        style.additive = 0.55f;
        return style;
    }

    /// The flickering light on whatever is near.
    static ParticleStyle Glow() {
        return {.rate = 5,
                .lifetime = 0.7f,
                .velocity = {0, 0.2f, 0},
                .startSize = 2.8f,
                .endSize = 3.2f,
                .startColor = Color::Hex(0xFF6A14, 0.5f),
                .endColor = Color::Hex(0xFF6A14, 0.2f),
                .additive = 0.4f};
    }

    static ParticleStyle Embers() {
        return {.rate = 12,
                .lifetime = 1.4f,
                .velocity = {0, 1, 0},
                .scatter = 0.45f,
                .startSize = 0.06f,
                .endSize = 0.02f,
                .startColor = Color::Hex(0xFFD866),
                .endColor = Color::Hex(0xFF5A1F, 0.5f),
                .additive = 0.3f};
    }

    static void Fit(ParticleEmitter& emitter, ParticleStyle style, float size, Vec3 area, float density) {
        style.area = area;
        style.rate *= density;
        style.startSize *= size;
        style.endSize *= size;
        // Upward, however what burns has fallen.
        style.velocity = glm::conjugate(emitter.transform->Rotation()) * style.velocity * size;
        style.acceleration *= size / 2;
        emitter.style = style;
    }
};

/// The box around an object's own solid colliders, in its own space.
Bounds ShapeOf(const GameObject& object) {
    Bounds shape;
    for (const Component* component : object.Components()) {
        const auto* box = dynamic_cast<const BoxCollider*>(component);
        if (!box || box->IsTrigger()) continue;
        shape.Add(box->Center() - box->Size() / 2.f);
        shape.Add(box->Center() + box->Size() / 2.f);
    }
    return shape.Empty() ? Bounds{Vec3(-0.2f), Vec3(0.2f)} : shape;
}

void BuildLoneFire(GameObject& object) {
    const Bounds shape = ShapeOf(*object.Parent());
    object.name = "Fire";
    object.SetLayer(layer::kFire);
    object.transform->SetLocalPosition(shape.Center());
    object.Add<BoxCollider>(shape.Size()).SetTrigger();

    auto& blaze = object.AddChild("Blaze").Add<Blaze>();
    blaze.reach = shape.Size() / 2.f;
    blaze.glow = object.AddChild("Glow").Add<ParticleEmitter>(ParticleStyle{.rate = 0});
    blaze.smoke = object.AddChild("Smoke", kUp * blaze.reach.y).Add<ParticleEmitter>(ParticleStyle{.rate = 0});
    blaze.flames =
        object.AddChild("Flames", kUp * (blaze.reach.y * 0.2f)).Add<ParticleEmitter>(ParticleStyle{.rate = 0});
    blaze.core = object.AddChild("Core").Add<ParticleEmitter>(ParticleStyle{.rate = 0});
    blaze.embers = object.AddChild("Embers").Add<ParticleEmitter>(ParticleStyle{.rate = 0});

    auto& fire = object.Add<FireObject>();
    fire.fireTransform = blaze.transform;
    fire.fireSound = object.Add<AudioSource>();
    fire.fireSound->loop = fire.fireSound->positional = true;
}

}  // namespace

void BuildFire(GameObject& object) {
    BuildLoneFire(object);
    auto& setter = object.Add<FireSetter>();
    setter.fireObject = BuildLoneFire;
    setter.fireSpreadTime = kSpreadSeconds;
}

}  // namespace sl
