// GoogleTest entry point with a Qt application: the default surface format is
// OpenGL 3.3 core and contexts are shared, as in the program itself.
#include "GLTestContext.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    zvtest::useCoreProfileByDefault();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
