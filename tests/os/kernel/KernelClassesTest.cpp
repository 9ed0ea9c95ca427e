/*
 * Registers the kernel's classes, then checks that the registry finds them by name and that
 * ObjectUtils makes instances from a name and a list of constructor arguments.
 */
#include "os/kernel/KernelClasses.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/util/ObjectUtils.h"
#include "rt/collections/ArrayCollection.h"

#include <gtest/gtest.h>

namespace {

TEST(KernelClasses, AreFoundAndMadeByName)
{
    os::kernel::registerKernelClasses();
    const auto& registry = rt::ClassRegistry::instance();
    // Names are found in both spellings, with "." or "::" before the class.
    for (const char* name : {"os.kernel.event.ChangeEvent", "os.kernel.event::OnDemandEventDispatcher",
                             "rt.collections.ArrayCollection", "rt.collections.ArrayList", "rt.collections.IList",
                             "rt.collections.ListCollectionView", "rt.collections.Sort"})
        EXPECT_NE(registry.find(name), nullptr) << name;

    using os::kernel::util::ObjectUtils;
    // Arguments go by position: the null in fourth place becomes `kind`, the 2 in last place
    // `newValue`.
    auto event = std::dynamic_pointer_cast<os::kernel::event::ChangeEvent>(ObjectUtils::newInstance(
        "os.kernel.event.ChangeEvent", {"xmlChange", false, false, rt::Value::null(), "p", 1, 2}));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type(), "xmlChange");
    EXPECT_TRUE(event->kind.isNull());
    EXPECT_EQ(event->newValue.toInt(), 2);

    // The outer braces are the argument list, so the constructor gets one array of two elements,
    // not two numbers.
    auto collection = std::dynamic_pointer_cast<rt::ArrayCollection>(
        ObjectUtils::newInstance("rt.collections.ArrayCollection", {rt::Value(rt::Array::of({1, 2}))}));
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->length(), 2);
}

} // namespace
