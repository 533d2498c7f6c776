#include <QGuiApplication>

#include <gtest/gtest.h>

// The pages need fonts, and fonts need the application object.
int main(int argc, char **argv) {
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
