#pragma once

#include "os/ui/UiClasses.h"
#include "rt/core/Singletons.h"

#include <gtest/gtest.h>

namespace uitest {

// Every case starts with the layer's classes registered and fresh singletons.
struct UiTest : ::testing::Test {
    void SetUp() override
    {
        os::ui::registerUiClasses();
        rt::Singletons::resetAll();
    }
    void TearDown() override { rt::Singletons::resetAll(); }
};

} // namespace uitest
