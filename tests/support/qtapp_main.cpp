// Runs GoogleTest inside a QApplication, for tests of widgets, in a
// hermetic environment (offscreen, so no display is ever needed). Test
// discovery starts the binary only to list the tests: that needs no
// application, so it makes none.
#include "support/hermeticrun.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    bool listingOnly = false;
    for (int i = 1; i < argc; ++i)
        listingOnly = listingOnly || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    std::unique_ptr<QApplication> app;
    if (!listingOnly) {
        makeTestRunHermetic();
        app = std::make_unique<QApplication>(argc, argv);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
