// The main of the toolkit tests: a QApplication (fonts, images and painting
// need the GUI layer, the stage's window the widgets; tests run on the
// offscreen platform), the toolkit's classes registered, and a quiet log
// unless VESK_LOG asks for lines. A test during which a layout did not
// settle fails, whatever it asserts itself.

#include "rt/log/Log.h"
#include "tk/ToolkitClasses.h"
#include "tk/core/LayoutManager.h"

#include <QApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
class UnsettledLayoutCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_before = tk::LayoutManager::getInstance().unsettledCount();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        EXPECT_EQ(tk::LayoutManager::getInstance().unsettledCount(), m_before)
            << "a layout did not settle within " << tk::LayoutManager::MAX_PASSES << " passes";
    }
    int m_before = 0;
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::Log::setLevel(rt::Log::levelFromEnvironment(rt::LogLevel::Off));
    tk::registerToolkitClasses();
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnsettledLayoutCheck);
    return RUN_ALL_TESTS();
}
