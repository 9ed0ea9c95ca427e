#pragma once

#include "os/kernel/core/Core.h"
#include "os/kernel/lang/Factory.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/rpc/ServiceManager.h"
#include "os/ui/rpc/local/LocalServiceFactory.h"
#include "os/ui/rpc/local/LocalServiceObject.h"
#include "rt/core/PlainObject.h"

namespace rpctest {

using os::ui::event::ServiceEvent;
using os::ui::rpc::IOperationPtr;
using os::ui::rpc::Operation;
using os::ui::rpc::OperationPtr;
using os::ui::rpc::Service;
using os::ui::rpc::ServiceManager;
using rt::Value;

// The local object of "testService": "getText" answers at once, "getNothing"
// returns nothing, "fail" throws error 2030, "later" returns the operation
// held in `pending` (a plain carrier the test answers).
class TestServiceObject : public os::ui::rpc::local::LocalServiceObject {
    RT_OBJECT
public:
    QString getText(const QString& name) { return QStringLiteral("cached ") + name; }
    void getNothing() {}
    Value fail();
    Value later();

    static inline IOperationPtr pending;
};

// The application controller with an application model (profile, server,
// server entries), the kernel's network manager ("any" unless a case
// changes it) and a local factory that knows "testService".
struct RpcTest : uitest::UiTest {
    std::shared_ptr<os::ui::application::ApplicationModel> model;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;

    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<os::ui::application::IApplicationMetamodel> metamodel() const
    {
        return model->applicationMetamodel();
    }
    void setProfile(const QString& profile) { model->setProfile(profile); }
    void setServer(const Value& server) { metamodel()->setServer(server); }
    void addServerEntry(const QString& name, const QString& uri);
    void setNetwork(const Value& network);
    // Every event of those types the source hears, as "who:type".
    rt::Listener recorder(const QString& who)
    {
        return rt::Listener::function([this, who](const rt::EventPtr& e) { heard << who + u':' + e->type(); });
    }
    QStringList heard;
};

} // namespace rpctest
