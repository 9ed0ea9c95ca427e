// The main of every test binary: a QCoreApplication, so that Qt's timers and
// event loop work in tests, and a quiet log unless VESK_LOG asks for lines
// (VESK_LOG=debug shows everything).

#include "rt/log/Log.h"

#include <QCoreApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    QCoreApplication app(argc, argv);
    rt::Log::setLevel(rt::Log::levelFromEnvironment(rt::LogLevel::Off));
    return RUN_ALL_TESTS();
}
