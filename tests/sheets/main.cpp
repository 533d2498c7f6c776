#include <QGuiApplication>

#include <gtest/gtest.h>

// The pages need fonts, and fonts need the application object; offscreen also when
// the tests are only being listed.
int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
