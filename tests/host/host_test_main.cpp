#include <QApplication>
#include <gtest/gtest.h>

// The host tests run under xvfb-run: a real X server, on which they start a real tray host.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
