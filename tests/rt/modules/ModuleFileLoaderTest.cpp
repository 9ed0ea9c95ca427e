/*
 * Loads a module from bytes under an id that is registered as built-in and under one that is not,
 * and compares the events. In both rounds the bytes are accepted and progress is reported; the
 * registry then decides between content and an error.
 */
#include "rt/modules/ModuleFileLoader.h"

#include "rt/events/ErrorEvent.h"
#include "rt/loop/TestClock.h"
#include "rt/modules/BuiltinModules.h"

#include <gtest/gtest.h>

namespace {

// A load from bytes reports as a load by address would, from the next turn
// on, and makes live only the built-in module of the id.
TEST(ModuleFileLoaderTest, BytesLoadTheBuiltInModuleOfTheirIdOnly)
{
    rt::TestClock clock;
    bool made = false;
    // The factory refers to a local flag, so it has to be unregistered before the test returns.
    rt::BuiltinModules::add("bytes.test", {[&] {
                                               made = true;
                                               return rt::make<rt::Object>();
                                           },
                                           {}});
    // Makes sure the second id is unknown, whatever ran earlier in the process.
    rt::BuiltinModules::remove("bytes.none");
    for (const QString id : {"bytes.test", "bytes.none"}) {
        SCOPED_TRACE(id.toStdString());
        const auto loader = rt::make<rt::ModuleFileLoader>();
        QStringList seen;
        for (const QString& type : {rt::Event::OPEN, QStringLiteral("progress"), rt::Event::INIT, rt::Event::COMPLETE,
                                    QStringLiteral("ioError")}) {
            loader->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& e) { seen << e->type(); }));
        }
        loader->loadBytes("not code, never run", id);
        // Nothing is reported inside loadBytes() itself, so listeners could still be added after
        // the call.
        EXPECT_TRUE(seen.isEmpty());
        clock.runPending();
        if (id == "bytes.test") {
            EXPECT_EQ(seen, (QStringList{"open", "progress", "init", "complete"}));
            ASSERT_TRUE(loader->content());
            // Calling create() runs the registered factory, which sets the flag checked next.
            EXPECT_TRUE(loader->content()->create());
            EXPECT_TRUE(made);
        } else {
            EXPECT_EQ(seen, (QStringList{"open", "progress", "ioError"}));
            EXPECT_FALSE(loader->content());
        }
    }
    rt::BuiltinModules::remove("bytes.test");
}

} // namespace
