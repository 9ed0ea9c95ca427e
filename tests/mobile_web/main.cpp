// The main of the mobile layer's browser tests, apart from test_mobile for the
// same reasons as test_tk_web: the engine is prepared before the application
// is made, runs headless without its sandbox, and starts one browser process
// for the whole binary.

#include "os/mobile/MobileClasses.h"
#include "rt/log/Log.h"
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
    os::mobile::registerMobileClasses();
    tk::WebEngineNativeWebView::install();
    return RUN_ALL_TESTS();
}
