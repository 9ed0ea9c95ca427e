#pragma once

#include "devserver/EventLoopWait.h"
#include "devserver/HttpServer.h"
#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/core/Core.h"
#include "os/kernel/module/IModule.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/collections/ArrayList.h"
#include "rt/events/EventDispatcher.h"

#include <QHash>
#include <QTemporaryDir>

namespace moduletest {

using devservertest::waitUntil;

// The application controller as far as module loading reads it.
class FakeController : public os::kernel::core::IApplicationServices {
public:
    QString server() const override { return serverAddress; }
    bool isMobile() const override { return mobile; }
    bool isDesktop() const override { return false; }
    std::shared_ptr<rt::IList> loaders() override { return loaderList; }
    rt::ObjectPtr principal() const override { return nullptr; }

    QString serverAddress;
    bool mobile = true;
    std::shared_ptr<rt::ArrayList> loaderList = rt::ArrayList::create();
};

class FakeSurface : public os::kernel::core::ISurface {
public:
    explicit FakeSurface(std::shared_ptr<FakeController> controller) : m_controller(std::move(controller)) {}
    rt::ObjectPtr application() const override { return nullptr; }
    QSizeF applicationScreenSize() const override { return {}; }
    os::kernel::core::IApplicationServicesPtr applicationController() const override { return m_controller; }

private:
    std::shared_ptr<FakeController> m_controller;
};

// A typed module's main object.
class NewsModule : public rt::EventDispatcher, public virtual os::kernel::module::IModule {
    RT_OBJECT
public:
    QString name() const override { return m_name; }
    void setName(const QString& name) override { m_name = name; }

private:
    QString m_name;
};

// A module component that is no IModule.
class PlainModule : public rt::Object {
    RT_OBJECT
};

// A view class that only the "news" module brings (registered when it loads).
class NewsView : public rt::Object {
    RT_OBJECT
};

// A small server of module files and descriptors: a path answers what
// `routes` holds for it, anything else 404. It records the requests.
struct ModuleServer {
    ModuleServer();
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.port()); }
    void serve(const QByteArray& path, const QByteArray& body, int status = 200);
    int count(const QByteArray& path) const;

    QHash<QByteArray, devserver::HttpServerResponse> routes;
    QList<devserver::HttpServerRequest> requests;
    devserver::HttpServer server;
};

// Module ids the program has built in during these tests: "news" (a typed
// module bringing test.module.NewsView), "plain" (a plain module component),
// "hollow" (whose main object cannot be made) and "/m/news" (the file
// "/m/news" of the single-file path).
void registerTestModules();

// Fresh singletons, storage in a temporary directory, an application
// controller whose server is the test server, and the test modules.
struct ModuleTest : kerneltest::KernelTest {
    void SetUp() override;
    void TearDown() override;

    // A descriptor body with one module element per entry of
    // (id, name, installPath, resourcePath).
    static QByteArray descriptor(const QList<QStringList>& modules);

    QTemporaryDir storage;
    ModuleServer files;
    std::shared_ptr<FakeController> controller = std::make_shared<FakeController>();
};

} // namespace moduletest
