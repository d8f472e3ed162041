#include <gtest/gtest.h>

#include "content/models/CarModels.h"
#include "content/models/Packages.h"

namespace sl {
namespace {

/// A simpler form that is larger, smaller or shifted is seen to jump as it takes over.
TEST(FarMeshes, KeepTheirOutlineAndCostLess) {
    struct Forms {
        std::string what;
        MeshPtr detailed, simple;
        Vec3 slack;
    };
    // A round package is as wide and as tall with any number of sides, but an odd number of pairs makes it shallower.
    constexpr Vec3 kPackageSlack{0.01f, 0.01f, 0.07f}, kCarSlack{0.05f};
    std::vector<Forms> forms;
    for (int shape = 0; shape <= int(PackageShape::Carton); ++shape) {
        const PackageModel& model = ModelOf(PackageShape(shape));
        forms.push_back({fmt::format("package {}", shape), model.far, model.distant, kPackageSlack});
    }
    for (int kind = 0; kind <= int(CarKind::Pickup); ++kind) {
        const CarModel& car = CarModelOf(CarKind(kind), 0xFFFFFF);
        forms.push_back({fmt::format("car {}", kind), car.body, car.farBody, kCarSlack});
    }

    int compared = 0;
    for (const Forms& form : forms) {
        if (!form.simple) continue;
        ++compared;
        EXPECT_LT(form.simple->indices.size(), form.detailed->indices.size()) << form.what;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(form.simple->bounds.min[axis], form.detailed->bounds.min[axis], form.slack[axis]) << form.what;
            EXPECT_NEAR(form.simple->bounds.max[axis], form.detailed->bounds.max[axis], form.slack[axis]) << form.what;
        }
    }
    EXPECT_EQ(compared, 8);
}

}  // namespace
}  // namespace sl
