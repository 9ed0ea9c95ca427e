#pragma once

#include "os/device/DeviceClasses.h"
#include "os/kernel/KernelTestSupport.h"
#include "os/ui/UiClasses.h"
#include "rt/storage/ApplicationStorage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace devicetest {

// Every case starts with the device layer's classes registered, fresh
// singletons and the application storage in a directory of its own.
struct DeviceTest : kerneltest::KernelTest {
    void SetUp() override
    {
        kerneltest::KernelTest::SetUp();
        os::ui::registerUiClasses();
        os::device::registerDeviceClasses();
        ASSERT_TRUE(storage.isValid());
        rt::ApplicationStorage::setDirectory(storage.path());
    }
    void TearDown() override
    {
        rt::ApplicationStorage::reset();
        kerneltest::KernelTest::TearDown();
    }

    QTemporaryDir storage;
};

} // namespace devicetest
