/*
 * Checks that a gate hands a remote call to its target only if the method's name is on the gate's
 * list. Two gates share one target here, so a difference in outcome comes from the lists alone.
 * Functions on the target note their names in heard, which shows what got through.
 */
#include "os/kernel/net/RemoteCallGate.h"

#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::net::RemoteCallGate;

// The answering object: a plain object holding functions under their names.
rt::ObjectPtr answering(QStringList& heard)
{
    auto object = rt::PlainObject::create({});
    // The name is captured by value because the loop variable ends with each round. The list is
    // captured by reference and must outlive the object.
    for (const QString name : {"onBWCheck", "onBWDone", "onMetaData", "deleteAll"})
        object->writeProperty(name, rt::Value(rt::Function::of([&heard, name](const rt::ValueList&) {
                                  heard << name;
                                  return rt::Value(name);
                              })));
    return object;
}

TEST(RemoteCallGateTest, PassesOnlyTheNamesItIsMadeWith)
{
    rt::LogCapture log;
    QStringList heard;
    const auto target = answering(heard);
    RemoteCallGate bandwidth(target);
    EXPECT_EQ(bandwidth.allowed(), RemoteCallGate::ALLOWED) << "by default the bandwidth check only";
    EXPECT_EQ(bandwidth.receiveCall("onBWDone", {}).toString(), "onBWDone");
    EXPECT_TRUE(bandwidth.receiveCall("onMetaData", {}).isUndefined());
    RemoteCallGate metadata(target, {QStringLiteral("onMetaData")});
    EXPECT_EQ(metadata.receiveCall("onMetaData", {}).toString(), "onMetaData");
    EXPECT_TRUE(metadata.receiveCall("onBWCheck", {}).isUndefined());
    EXPECT_TRUE(metadata.receiveCall("deleteAll", {}).isUndefined());
    // Of five calls only the two permitted ones ran, in this order. The refused ones answered
    // undefined without touching the target.
    EXPECT_EQ(heard, (QStringList{"onBWDone", "onMetaData"}));
    EXPECT_TRUE(log.contains("Refused remote call: deleteAll"));
}

} // namespace
