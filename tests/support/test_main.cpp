// Runs GoogleTest for tests without widgets, in a hermetic environment.
#include "support/hermeticrun.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    makeTestRunHermetic();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
