/*
 * Works out what can be seen from an eye: the projection, the planes that bound it and, well
 * indoors, a pyramid through each window. The constructor takes the eye from the main camera, and
 * FromLight derives a view for shadows from a finished one. Both go through SetProjection, which
 * keeps the planes in step with viewProjection. Sees reads those planes and SeesOutdoors the
 * pyramids; either may pass something that is just out of view.
 */
#include "engine/render/frame/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"

namespace sl {

namespace {

constexpr float kSpeckPixels = 2;
/// How far up and down the light's rays shadows are cast.
constexpr float kShadowDepth = 70;

}  // namespace

const Quality& Quality::Of(int level) {
    static constexpr Quality kLevels[Lighting::kQualityLevels] = {
        {.resolution = 0.7f, .reach = 0.7f, .samples = 0, .shadowSize = 0},
        {.resolution = 1, .reach = 1, .samples = 0, .shadowSize = 0},
        {.resolution = 1, .reach = 1.2f, .samples = 4, .shadowSize = 1024, .shadowSpan = 44},
        {.resolution = 1, .reach = 2.5f, .samples = 4, .shadowSize = 3072, .shadowSpan = 76},
    };
    return kLevels[std::clamp(level, 0, Lighting::kQualityLevels - 1)];
}

View::View(Vec2 pixels, const Quality& quality) : size(pixels), samples(quality.samples), reach(quality.reach) {
    const auto& camera = Scene::Get<MainCamera>();
    eye = camera.Position();
    rotation = camera.Rotation();
    const auto& lighting = Scene::Get<Lighting>();
    indoors = lighting.Indoorness(eye) == 1;
    for (const Bounds& window : lighting.outlooks) {
        // Anywhere but well inside, the outdoors may be seen by other ways.
        if (!indoors || eye.z <= window.max.z || outlookCount == kMostOutlooks) {
            // No pyramids means no limit in SeesOutdoors, so dropping those already gathered errs
            // towards drawing more. Testing the count before the write below keeps it within the
            // array.
            outlookCount = 0;
            break;
        }
        outlooks[outlookCount++] = Through(window);
    }
    const float fieldOfView = glm::radians(camera.FieldOfView());
    // A longer reach makes the angle smaller: at 60 degrees and 1080 pixels it is 0.0019 radians
    // for a reach of 1 and 0.0008 for 2.5.
    speckAngle = kSpeckPixels * fieldOfView / pixels.y / reach;
    SetProjection(glm::perspective(fieldOfView, pixels.x / pixels.y, MainCamera::kNear, MainCamera::kFar) *
                  glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye));
}

View View::FromLight(Vec3 towardsLight, const Quality& quality) const {
    const Quat toLight = glm::conjugate(LookRotation(-towardsLight));
    const float half = quality.shadowSpan / 2;
    // Moving by whole texels keeps the shadows' edges from crawling as the player walks.
    const float texel = quality.shadowSpan / float(quality.shadowSize);
    const Vec3 center = glm::round(toLight * (eye + Flat(rotation * kForward) * half * 0.6f) / texel) * texel;

    // The copy keeps the player's eye and reach, so distances measured with this view still start
    // at the player. The pyramids are dropped, since what no window shows can still cast a shadow
    // into sight.
    View view = *this;
    view.castersOnly = true;
    view.outlookCount = 0;
    view.SetProjection(glm::ortho(center.x - half, center.x + half, center.y - half, center.y + half,
                                  center.z - kShadowDepth, center.z + kShadowDepth) *
                       glm::mat4_cast(toLight));
    return view;
}

bool View::Sees(Vec3 center, float radius) const {
    for (const Vec4& plane : planes) {
        if (plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w < -radius) return false;
    }
    return true;
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    // The right-hand side is how far the box reaches along the normal: half sizes of 1, 2 and 1
    // against a normal straight up give 2.
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + plane.w >= -glm::dot(glm::abs(Vec3(plane)), half);
    });
}

bool View::SeesOutdoors(Vec3 center, float radius) const {
    return SeesOutdoors(Bounds{center - radius, center + radius});
}

bool View::SeesOutdoors(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    const auto inside = [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + plane.w >= -glm::dot(glm::abs(Vec3(plane)), half);
    };
    const std::span seen(outlooks.data(), outlookCount);
    // One pyramid has to pass with all its planes; some of one window's and some of another's are
    // not enough.
    return seen.empty() || std::ranges::any_of(seen, [&](const Pyramid& p) { return std::ranges::all_of(p, inside); });
}

View::Pyramid View::Through(const Bounds& window) const {
    const Vec3 middle = window.Center();
    const auto plane = [&](Vec3 onEdge, Vec3 along) {
        Vec3 normal = Normalized(glm::cross(along, onEdge - eye));
        // The cross product may point either way, so it is turned towards the window's middle, as
        // the tests take positive values for inside.
        if (glm::dot(normal, middle - eye) < 0) normal = -normal;
        return Vec4(normal, -glm::dot(normal, eye));
    };
    return {plane(window.min, kUp), plane(window.max, kUp), plane(window.min, kRight), plane(window.max, kRight)};
}

void View::SetProjection(const Mat4& matrix) {
    viewProjection = matrix;
    const Mat4 rows = glm::transpose(matrix);
    for (int i = 0; i < int(planes.size()); ++i) {
        // A point is inside while x, y and z each lie between -w and w, so even planes are w plus
        // the coordinate and odd ones w minus it.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        // Scaled to a unit normal so that the tests yield true distances, which Sees compares with
        // a radius.
        planes[i] = plane / glm::length(Vec3(plane));
    }
}

}  // namespace sl
