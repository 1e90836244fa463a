#include <QCoreApplication>
#include <gtest/gtest.h>

// Every test program gets a Qt application object so sockets, timers and coroutines have an
// event loop to run on.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
