#pragma once

#include "os/ui/ServerAppTestSupport.h"
#include "os/zarn/ZarnClasses.h"

namespace zarntest {

// The server-backed application fixture with the application modules' classes.
struct ZarnTest : uitest::ServerAppTest {
    void registerClasses() override { os::zarn::registerZarnClasses(); }
};

} // namespace zarntest
