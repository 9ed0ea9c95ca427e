// The main of the user-interface tests: a QApplication (the components
// measure text and the golden tests paint, which needs the GUI layer; tests
// run on the offscreen platform), the toolkit's classes and fonts
// registered, and a quiet log unless VESK_LOG asks for lines.

#include "rt/log/Log.h"
#include "tk/ToolkitClasses.h"
#include "tk/text/Fonts.h"

#include <QApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::Log::setLevel(rt::Log::levelFromEnvironment(rt::LogLevel::Off));
    tk::registerToolkitClasses();
    tk::Fonts::registerFonts();
    return RUN_ALL_TESTS();
}
