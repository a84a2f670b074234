// The main of the window tests: the application object on Qt's offscreen platform, then
// GoogleTest. Running a test binary by hand needs no display either.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::Application application;
    application.Initialize();
    application.SetTitle(u"Trelmondavix");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
