/*
 * Sets up the surroundings the service tests share: a web platform, an application model and
 * controller, and a local factory that maps "testService" to a test object. Cases then change
 * profile, server, entries or network through the helpers. The test object's `pending` operation
 * is static, so it is dropped after each case.
 */
#include "RpcTestSupport.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/net/INetworkManager.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/system/ApplicationInfo.h"

namespace rpctest {

RT_DEFINE_CLASS(TestServiceObject, "test.rpc::TestServiceObject", b)
{
    // Methods are found by these names at run time; one that is not registered here counts as
    // missing.
    b.base<os::ui::rpc::local::LocalServiceObject>()
        .method("getText", &TestServiceObject::getText)
        .method("getNothing", &TestServiceObject::getNothing)
        .method("fail", &TestServiceObject::fail)
        .method("later", &TestServiceObject::later);
}

Value TestServiceObject::fail()
{
    // The number comes back as the fault code "2030" and the text as the fault string.
    throw rt::IllegalOperationError(QStringLiteral("no cache"), 2030);
}

Value TestServiceObject::later()
{
    return rt::toValue(pending);
}

void RpcTest::SetUp()
{
    uitest::UiTest::SetUp();
    // Neither a device nor the desktop player: the kernel's network manager serves.
    runOn(kerneltest::webPlatform());
    rt::registerClasses<TestServiceObject>();
    // No address of its own, so that no server is derived from it.
    rt::ApplicationInfo::setUrl(QString());
    model = rt::make<os::ui::application::ApplicationModel>();
    controller = rt::make<os::ui::mvc::ApplicationController>(Value::null(), rt::toValue(model));
    setProfile(os::kernel::core::Core::WEB);
    // Service name to registered class name, so the class must be registered before an object of
    // it is made.
    auto types = rt::PlainObject::create({{QStringLiteral("testService"), Value("test.rpc::TestServiceObject")}});
    const auto local = std::dynamic_pointer_cast<os::ui::rpc::local::LocalServiceFactory>(
        ServiceManager::getInstance()->localServiceFactory());
    auto factory = rt::make<os::kernel::lang::Factory>();
    factory->setTypes(Value(types));
    local->setServiceObjectFactory(factory);
}

void RpcTest::TearDown()
{
    TestServiceObject::pending.reset();
    controller.reset();
    rt::ApplicationInfo::reset();
    uitest::UiTest::TearDown();
}

void RpcTest::addServerEntry(const QString& name, const QString& uri)
{
    rt::ArrayPtr entries = metamodel()->servers();
    // The model may have no list yet, in which case one is made; setServers then hands it over
    // either way.
    if (!entries)
        entries = rt::Array::create();
    entries->items().push_back(
        Value(rt::PlainObject::create({{QStringLiteral("name"), Value(name)}, {QStringLiteral("uri"), Value(uri)}})));
    metamodel()->setServers(entries);
}

void RpcTest::setNetwork(const Value& network)
{
    os::kernel::Kernel::networkManager()->setNetwork(network);
}

} // namespace rpctest
