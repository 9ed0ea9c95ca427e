#pragma once

#include "os/zarn/ZarnTestSupport.h"
#include "qiv/vesk/VeskClasses.h"

namespace veskest {

// The application modules' fixture with the app's classes registered.
struct VeskTest : zarntest::ZarnTest {
    void SetUp() override
    {
        ZarnTest::SetUp();
        qiv::vesk::registerVeskClasses();
    }
};

} // namespace veskest
