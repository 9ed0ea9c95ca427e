// The main of the toolkit's browser tests, a binary of their own so that the
// engine's start-up stays out of the toolkit's other tests: headless (the
// offscreen platform, no GPU), the engine's sandbox off (CI runs as root,
// where the engine refuses it), one browser process for the whole binary.

#include "rt/log/Log.h"
#include "tk/ToolkitClasses.h"
#include "tk/native/WebEngineNativeWebView.h"

#include <QApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
void setDefault(const char* name, const char* value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("QTWEBENGINE_DISABLE_SANDBOX", "1");
    setDefault("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-logging --log-level=3");
    tk::WebEngineNativeWebView::prepareApplication();
    QApplication app(argc, argv);
    rt::Log::setLevel(rt::Log::levelFromEnvironment(rt::LogLevel::Off));
    tk::registerToolkitClasses();
    tk::WebEngineNativeWebView::install();
    return RUN_ALL_TESTS();
}
