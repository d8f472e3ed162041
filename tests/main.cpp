#include <gtest/gtest.h>

#include "engine/core/Faults.h"

namespace {

/// An exception that the engine caught fails the test it happened in. A test that wants one takes it itself.
class FailOnFaults final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : sl::Faults::Take()) ADD_FAILURE() << "caught: " << fault;
    }
};

}  // namespace

/// Keeps the GL driver loaded, so that the leak check still sees its globals and can tell its leaks from ours.
extern "C" int dlclose(void*) {
    return 0;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
    return RUN_ALL_TESTS();
}
