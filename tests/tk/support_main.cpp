// The main of the toolkit tests: a QApplication (fonts, images and painting
// need the GUI layer, the stage's window the widgets; tests run on the
// offscreen platform), the toolkit's classes registered, and a quiet log
// unless VESK_LOG asks for lines.

#include "rt/log/Log.h"
#include "tk/ToolkitClasses.h"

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
    return RUN_ALL_TESTS();
}
