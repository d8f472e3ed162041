/*
 * Builds small meshes and checks them by measurement: solids by the volume they enclose, pictures
 * by their texture coordinates, and occlusion by vertex color. CheckedVolume serves the first two,
 * since it also fails on a triangle that is turned against its normals.
 */
#include <gtest/gtest.h>

#include "content/models/kit/MeshBuilder.h"

namespace sl {
namespace {

/// Checks that each triangle faces the way its normals do, and returns the volume that they enclose.
float CheckedVolume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices.at(mesh.indices[i + k]); };
        const Vec3 a = corner(0).position, facing = glm::cross(corner(1).position - a, corner(2).position - a);
        // Strictly above zero, so a triangle without area fails too.
        for (size_t k = 0; k < 3; ++k) EXPECT_GT(glm::dot(facing, corner(k).normal), 0);
        // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
        // surface that faces outward these add up to the volume inside, wherever the origin lies;
        // a missing face generally spoils the sum.
        volume += glm::dot(a, facing) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardInAnyFrame) {
    using M = MeshBuilder;
    const struct {
        const char* name;
        void (*add)(M&);
        float volume;
    } cases[] = {
        {"box",
         [](M& m) {
             m.Span({1, 2, 3}, {});
         },
         6},
        {"bevelled box",
         [](M& m) {
             // The edges are 4 * (1 + 2 + 3) = 24 long, and a flat bevel cuts 0.05 * 0.05 / 2 from
             // their section: 6 - 0.03 = 5.97.
             m.BevelBox({1, 1, 1}, {1, 2, 3}, 0.05f);
         },
         5.97f},
        {"cone", [](M& m) { m.Cone({}, 1, 0, 3, 64); }, kPi},
        {"ellipsoid",
         [](M& m) {
             m.Ellipsoid({}, {1, 0.5f, 1.5f}, 64);
         },
         kPi},
        {"lathe",
         [](M& m) {
             m.Lathe({}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 64);
         },
         kPi},
        {"tube",
         [](M& m) {
             // The ends are (0, -0.6, 0.8) apart, a length of 1, so with radius 1 the volume is
             // pi.
             m.Tube({1, 1, 1}, {1, 0.4f, 1.8f}, 1, 64);
         },
         kPi},
        {"concave",
         [](M& m) {
             m.Extrude({}, {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1);
         },
         3},
        {"pill",
         [](M& m) {
             // Two half discs of radius 1 make pi, and the 1 by 2 middle adds 2.
             m.Extrude({}, RoundedOutline({3, 2}, 1, 16), 1);
         },
         2 + kPi},
    };
    for (const auto& c : cases) {
        for (const bool smooth : {true, false}) {
            SCOPED_TRACE(c.name);
            M m;
            m.Smooth(smooth).Push({3, 1, 2}, {20, 30, 40}).Mirror([&] { c.add(m); });
            // Halved because Mirror leaves the solid in the mesh twice. The tolerance covers round
            // shapes having 64 flat sides: such a disc has an area of 3.137, not 3.142.
            EXPECT_NEAR(CheckedVolume(*m.Build()) / 2, c.volume, 0.03f);
        }
    }
}

TEST(MeshBuilder, PicturesReadTheRightWayRoundFromTheFront) {
    MeshBuilder m;
    const MeshPtr mesh = m.Panel({0, 0, 1}, {2, 2}, {}).Sleeve({0, -1, 0}, 1, 1, 2, {}, 8).Build();
    CheckedVolume(*mesh);
    for (const Vertex& vertex : mesh->vertices) {
        // Seen from +Z, the left hand is at +X.
        if (std::abs(vertex.position.x) > 0.1f) {
            EXPECT_EQ(vertex.uv.x<0.5f, vertex.position.x> 0);
        }
        EXPECT_EQ(vertex.uv.y, vertex.position.y > 0 ? 0 : 1);
    }
}

TEST(MeshBuilder, OcclusionDarkensOnlyWhatIsHemmedIn) {
    MeshBuilder m;
    // The box stands along the plane's edge at x = -2, so the corner at vertex 0 lies against its
    // foot.
    m.Plane({}, {4, 4}, 4, 4).Span({-3, 0, -2}, {-2, 2, 2}).Occlude();
    const MeshPtr mesh = m.Build();
    EXPECT_LT(mesh->vertices[0].color.r, 170);
    EXPECT_EQ(mesh->vertices[2].color.r, 255);
}

}  // namespace
}  // namespace sl
