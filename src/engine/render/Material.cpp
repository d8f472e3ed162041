/*
 * Each shared material is made on the first call to its function, and every later call returns
 * that same one.
 */
#include "engine/render/Material.h"

namespace sl {

const MaterialPtr& PlainMaterial() {
    static const MaterialPtr material = MakeMaterial({});
    return material;
}

const MaterialPtr& GlassMaterial() {
    static const MaterialPtr material = MakeMaterial({.surface = Surface::Translucent});
    return material;
}

const MaterialPtr& GhostMaterial() {
    static const MaterialPtr material = MakeMaterial({.surface = Surface::Ghost});
    return material;
}

}  // namespace sl
