#pragma once

#include "os/kernel/KernelClasses.h"
#include "os/kernel/lang/ApplicationContext.h"
#include "os/kernel/lang/Runtime.h"
#include "rt/system/Capabilities.h"
#include "rt/core/Singletons.h"

#include <gtest/gtest.h>

#include <optional>

namespace kerneltest {

// Capability records of the platforms the kernel tells apart.
inline rt::Capabilities::Record platform(const char* os, int width = 1080, int height = 1920, double dpi = 480)
{
    rt::Capabilities::Record base;
    base.screenResolutionX = width;
    base.screenResolutionY = height;
    base.screenDPI = dpi;
    return *rt::Capabilities::forOs(QString::fromLatin1(os), base);
}

// A browser plug-in on a PC: neither mobile nor desktop, the web profile.
inline rt::Capabilities::Record webPlatform()
{
    rt::Capabilities::Record record = platform("windows");
    record.playerType = QStringLiteral("PlugIn");
    return record;
}

inline QString objects(const QString& definitions)
{
    return QStringLiteral("<objects xmlns=\"urn:rt:ioc:objects\">%1</objects>").arg(definitions);
}

// Every case starts with fresh singletons and the platform it asks for.
struct KernelTest : ::testing::Test {
    void SetUp() override
    {
        os::kernel::registerKernelClasses();
        rt::Singletons::resetAll();
    }
    void TearDown() override { rt::Singletons::resetAll(); }

    // The capability record for the rest of the case; the facade reads its
    // flags again.
    void runOn(const rt::Capabilities::Record& record)
    {
        capabilities.reset();
        capabilities.emplace(record);
        rt::Singletons::resetAll();
    }

    // Builds the kernel's application context (the compiled-in document, then
    // `extra`, whose definitions replace those of the same id) and loads it.
    std::shared_ptr<os::kernel::lang::ApplicationContext> loadContext(const QString& extra = QString())
    {
        auto context = os::kernel::lang::ApplicationContext::getInstance();
        if (!extra.isNull())
            context->addConfig(objects(extra));
        context->load();
        return context;
    }

    std::optional<rt::Capabilities::Override> capabilities;
};

} // namespace kerneltest
