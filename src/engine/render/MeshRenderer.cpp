/*
 * Holds what one object draws, and keeps a shared count by which a reader can tell that merged
 * scenery is out of date. The setters, enabling, disabling and changes to the object report to
 * NoteChange, which counts only for a static renderer. The nearest BackPanel above is looked up
 * again on enabling and on a new parent.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/BackPanel.h"
#include "engine/render/MeshLevels.h"

namespace sl {

namespace {

// Only ever grows, so that a renderer that outlives a scene sees the next one as a change.
uint64_t sceneryRevision = 1;

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr paint) : mesh(std::move(shape)) {
    SetMaterial(std::move(paint));
}

const MeshPtr& MeshRenderer::MeshAt(float metres) const {
    return MeshForDistance(mesh, farMesh, farDistance, distantMesh, distantDistance, metres);
}

MeshRenderer& MeshRenderer::SetMesh(MeshPtr shape) {
    if (shape != mesh) NoteChange();
    mesh = std::move(shape);
    return *this;
}

MeshRenderer& MeshRenderer::SetMaterial(MaterialPtr paint) {
    if (!paint) paint = PlainMaterial();
    if (paint != material) NoteChange();
    material = std::move(paint);
    return *this;
}

MeshRenderer& MeshRenderer::SetTint(Color color) {
    if (color != tint) NoteChange();
    tint = color;
    return *this;
}

MeshRenderer& MeshRenderer::SetStatic(bool merge) {
    // Counts directly, because NoteChange reads isStatic, which still holds the old value here and
    // would miss a renderer turning static.
    if (merge != isStatic) ++sceneryRevision;
    isStatic = merge;
    return *this;
}

uint64_t MeshRenderer::SceneryRevision() {
    return sceneryRevision;
}

void MeshRenderer::OnEnable() {
    Listed::OnEnable();
    FindBacking();
    NoteChange();
}

void MeshRenderer::OnDisable() {
    Listed::OnDisable();
    NoteChange();
}

void MeshRenderer::OnChanged(Change change) {
    if (change == Change::Parent) FindBacking();
    if (change != Change::Children) NoteChange();
}

void MeshRenderer::NoteChange() const {
    if (isStatic) ++sceneryRevision;
}

void MeshRenderer::FindBacking() {
    // The search starts at the parent, so a BackPanel on this object itself is passed over.
    const Ref<GameObject> parent = gameObject->Parent();
    backing = parent ? parent->GetInParent<BackPanel>() : nullptr;
}

}  // namespace sl
