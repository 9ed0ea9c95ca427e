/*
 * Checks how DeviceUtil picks an address for an asked IP version, first against prepared interface
 * lists and then against the interfaces of the machine itself. The list comes from a source shared
 * by the whole process: use() replaces it, and TearDown puts an empty function in its place, which
 * brings back Qt's interfaces for the next test.
 */
#include "os/ui/util/DeviceUtil.h"

#include "tk/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using os::ui::util::DeviceUtil;
using Interfaces = std::optional<QList<DeviceUtil::Interface>>;

struct DeviceUtilTest : ::testing::Test {
    void TearDown() override { DeviceUtil::setInterfaceSource({}); }
    // The list is captured by value, so the source stays usable after this call returns. An empty
    // optional stands for no interface information, which is different from a list without
    // entries.
    static void use(Interfaces interfaces)
    {
        DeviceUtil::setInterfaceSource([interfaces] { return interfaces; });
    }
};

// The first two come from ranges reserved for documentation, so they cannot be mistaken for the
// machine's own addresses.
const DeviceUtil::Address v4{QStringLiteral("IPv4"), QStringLiteral("192.0.2.7")};
const DeviceUtil::Address v6{QStringLiteral("IPv6"), QStringLiteral("2001:db8::7")};
const DeviceUtil::Address loopback{QStringLiteral("IPv4"), QStringLiteral("127.0.0.1")};

TEST_F(DeviceUtilTest, TheFirstAddressOfTheVersionOnAnActiveInterface)
{
    const struct {
        const char* what;
        Interfaces interfaces;
        const char* version;
        const char* expected;
    } cases[] = {
        {"no interface information", std::nullopt, "IPv4", ""},
        {"inactive only", QList<DeviceUtil::Interface>{{false, {v4}}}, "IPv4", ""},
        {"IPv6 then IPv4", QList<DeviceUtil::Interface>{{true, {v6}}, {true, {v4}}}, "IPv4", "192.0.2.7"},
        {"IPv6 asked", QList<DeviceUtil::Interface>{{true, {v6}}, {true, {v4}}}, "IPv6", "2001:db8::7"},
        {"loopback first", QList<DeviceUtil::Interface>{{true, {loopback}}, {true, {v4}}}, "IPv4", "127.0.0.1"},
        {"inactive skipped", QList<DeviceUtil::Interface>{{false, {loopback}}, {true, {v6, v4}}}, "IPv4", "192.0.2.7"},
        {"the version is compared as text", QList<DeviceUtil::Interface>{{true, {v4}}}, "ipv4", ""},
    };
    // Interfaces are searched in order, then the addresses within each: {v6, v4} on one interface
    // still yields the IPv4 address. An active loopback address is not passed over, and no match
    // gives an empty text.
    for (const auto& c : cases) {
        use(c.interfaces);
        EXPECT_EQ(DeviceUtil::getIp(QString::fromLatin1(c.version)), QString::fromLatin1(c.expected)) << c.what;
    }
}

TEST_F(DeviceUtilTest, QtsInterfacesByDefault)
{
    // The loopback interface is up on every machine that runs the tests.
    const Interfaces interfaces = DeviceUtil::qtInterfaces();
    ASSERT_TRUE(interfaces);
    bool loopbackListed = false;
    for (const auto& interface : *interfaces)
        for (const auto& address : interface.addresses)
            loopbackListed |= interface.active && address.address == QStringLiteral("127.0.0.1");
    EXPECT_TRUE(loopbackListed);
    // No source is set in this test and no version is passed, so both defaults are exercised.
    EXPECT_FALSE(DeviceUtil::getIp().isEmpty());
}

} // namespace
