// Runs GoogleTest inside a QApplication, for tests of widgets. Without a
// platform chosen they run offscreen, so no display is ever needed (test
// discovery starts the binary outside ctest's environment, too).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
