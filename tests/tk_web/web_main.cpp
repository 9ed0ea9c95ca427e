// The main of the browser tests (test_tk_web, test_mobile_web), binaries of
// their own so that the engine's start-up stays out of the other tests:
// headless (the offscreen platform, no GPU), the engine's sandbox off (CI runs
// as root, where the engine refuses it), one browser process for the whole
// binary. Each binary registers the classes of its layer in
// registerWebTestClasses().

#include "rt/log/Log.h"
#include "tk/native/WebEngineNativeWebView.h"

#include <QApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

void registerWebTestClasses();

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
    registerWebTestClasses();
    tk::WebEngineNativeWebView::install();
    return RUN_ALL_TESTS();
}
