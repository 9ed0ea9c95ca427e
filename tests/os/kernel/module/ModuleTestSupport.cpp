/*
 * Runs a local HTTP server and a set of built-in modules so that module loading can be tested
 * without real module files. The served bytes are only a placeholder: what a module makes comes
 * from the factory registered under its id. SetUp connects the pieces by pointing the controller
 * double at the server and installing it through a surface, and TearDown takes the global parts
 * away again.
 */
#include "ModuleTestSupport.h"

#include "rt/modules/BuiltinModules.h"
#include "rt/core/Class.h"

namespace moduletest {

RT_DEFINE_CLASS(NewsModule, "test.module::NewsModule", b)
{
    b.base<rt::EventDispatcher>().implements<os::kernel::module::IModule>();
}

RT_DEFINE_CLASS(PlainModule, "test.module::PlainModule", b) {}

// This class is registered by the "news" and "/m/news" modules, not by the fixture, so finding it
// shows that a module was loaded.
RT_DEFINE_CLASS(NewsView, "test.module::NewsView", b) {}

ModuleServer::ModuleServer()
    : server([this](const devserver::HttpServerRequest& request) {
          // The request is recorded before the lookup, so requests answered with 404 are counted
          // too.
          requests.append(request);
          const auto it = routes.constFind(request.path);
          return it == routes.constEnd() ? devserver::HttpServerResponse::text(404, "no such file") : *it;
      })
{
    // base() reads the port from the server, so listening has to start before an address is
    // formed.
    server.listen();
}

void ModuleServer::serve(const QByteArray& path, const QByteArray& body, int status)
{
    // Serving a path a second time replaces its earlier answer.
    routes.insert(path, devserver::HttpServerResponse::text(status, body));
}

int ModuleServer::count(const QByteArray& path) const
{
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const devserver::HttpServerRequest& r) { return r.path == path; }));
}

void registerTestModules()
{
    rt::BuiltinModules::add(QStringLiteral("news"),
                            {[] { return rt::make<NewsModule>(); }, [] { rt::registerClasses<NewsView>(); }});
    // A module file of the single-file path goes by its id, path included.
    rt::BuiltinModules::add(QStringLiteral("/m/news"),
                            {[] { return rt::make<NewsModule>(); }, [] { rt::registerClasses<NewsView>(); }});
    rt::BuiltinModules::add(QStringLiteral("plain"), {[] { return rt::make<PlainModule>(); }, {}});
    rt::BuiltinModules::add(QStringLiteral("hollow"), {[] { return rt::ObjectPtr(); }, {}});
}

void ModuleTest::SetUp()
{
    KernelTest::SetUp();
    ASSERT_TRUE(storage.isValid());
    ASSERT_TRUE(files.server.isListening());
    // Storage is global state and is pointed at this fixture's temporary directory, so TearDown
    // has to reset it.
    rt::ApplicationStorage::setDirectory(storage.path());
    controller->serverAddress = files.base();
    os::kernel::core::Core::setSurface(std::make_shared<FakeSurface>(controller));
    registerTestModules();
}

void ModuleTest::TearDown()
{
    os::kernel::core::Core::setSurface(nullptr);
    rt::ApplicationStorage::reset();
    KernelTest::TearDown();
}

// The values go into the XML unescaped, so they must not contain "&" or "<". An entry with fewer
// than four values gets empty elements for the rest.
QByteArray ModuleTest::descriptor(const QList<QStringList>& modules)
{
    QByteArray xml = "<modules>";
    for (const QStringList& m : modules)
        xml += QStringLiteral("<module><id>%1</id><name>%2</name><installPath>%3</installPath>"
                              "<resourcePath>%4</resourcePath><isLoadToApplication>0</isLoadToApplication></module>")
                   .arg(m.value(0), m.value(1), m.value(2), m.value(3))
                   .toUtf8();
    return xml + "</modules>";
}

} // namespace moduletest
