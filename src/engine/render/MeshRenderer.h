#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sl {

class BackPanel;

/// Draws a mesh at its object's pose. Those that share a mesh and a material are drawn in one call.
class MeshRenderer final : public Listed<MeshRenderer> {
public:
    /// A null mesh draws nothing; a null material is the plain one.
    explicit MeshRenderer(MeshPtr shape = nullptr, MaterialPtr paint = nullptr);

    /// Not drawn from further away than this, in metres at the middle quality levels.
    float drawDistance = INFINITY;
    /// A simpler mesh to draw from `farDistance` on, and a simpler one still from `distantDistance` on; either may be
    /// null. Both distances are in metres at the middle quality levels.
    MeshPtr farMesh, distantMesh;
    float farDistance = 6, distantDistance = 14;
    /// Added to the texture coordinates, so that copies of one mesh can show different parts of an atlas.
    Vec2 uvOffset;

    const MeshPtr& GetMesh() const { return mesh; }
    /// The mesh to draw from `metres` away, at the middle quality levels.
    const MeshPtr& MeshAt(float metres) const;
    const MaterialPtr& GetMaterial() const { return material; }
    Color Tint() const { return tint; }
    bool IsStatic() const { return isStatic; }
    /// The nearest above it, found when it is enabled or moved; null for none.
    const BackPanel* Backing() const { return backing.Get(); }

    MeshRenderer& SetMesh(MeshPtr shape);
    MeshRenderer& SetMaterial(MaterialPtr paint);
    /// Multiplies this object's colours, and costs no draw call.
    MeshRenderer& SetTint(Color color);
    /// For scenery: merges it with all other scenery of its material, lit face by face and at every distance.
    /// It may still be moved, changed or hidden, but each time the scenery is merged anew, which takes milliseconds.
    MeshRenderer& SetStatic(bool merge = true);

    /// Differs whenever the static renderers do, from one scene to the next too.
    static uint64_t SceneryRevision();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChanged(Change change) override;
    void NoteChange() const;
    void FindBacking();

    MeshPtr mesh;
    MaterialPtr material;
    Color tint;
    bool isStatic = false;
    Ref<BackPanel> backing;
};

}  // namespace sl
