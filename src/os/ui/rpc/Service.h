#pragma once

#include "os/ui/rpc/IService.h"
#include "rt/events/EventDispatcher.h"

#include <vector>

namespace os::ui::rpc {

class IServiceFactory;

// The client-side proxy of one server destination, and the only road by
// which the application calls its server. invoke("getHomePageList", args)
// (C++ has no dynamic proxy: the method's name is the first argument) takes
// the preset operation of that name (the last one wins; its own arguments
// stand) or makes one, local or remote by checkLocal(), adds the service's
// relays to it and executes it.
//
// Relays. "result", "progress" and "timeout" of every operation the service
// runs are dispatched again on the service; a "fault" first on the
// application controller, then on the service. The relays are added before
// the operation runs, so they hear each answer before any listener the caller
// adds to the operation afterwards; "invoke" and "cancel" are not relayed.
//
// Local or remote (checkLocal): local only on a device profile, with no
// server or no current network, when the local service object exists and has
// a method of that name.
//
// Lifetime. Whoever makes a service holds it; each operation it runs holds it
// too, until that operation goes. Its local and remote objects are made once,
// on first read, and kept. An operation made by a service and put into that
// service's own preset list holds it in a cycle: a preset list outlives its
// service only when its holder clears it.
class Service : public rt::EventDispatcher, public virtual IService {
    RT_OBJECT
public:
    static inline const QString REMOTE = QStringLiteral("remote");
    static inline const QString LOCAL = QStringLiteral("local");
    // Between a server entry's name and the destination name.
    static inline const QChar SERVER_SEPARATOR = QLatin1Char(':');

    // A name "server:name" names the server entry before the first ":".
    explicit Service(const QString& name = QString(), const rt::Value& owner = rt::Value::null(),
                     const rt::Value& local = rt::Value::null(), const rt::Value& remote = rt::Value::null());
    ~Service() override;

    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    rt::Value server() const override { return m_server; }
    void setServer(const rt::Value& server) override;
    rt::Value owner() const override { return m_owner; }
    void setOwner(const rt::Value& owner) override;
    rt::Value local() const override;
    void setLocal(const rt::Value& local) override;
    rt::Value remote() const override;
    void setRemote(const rt::Value& remote) override;
    const std::vector<IOperationPtr>& operations() const { return m_operations; }
    void setOperations(std::vector<IOperationPtr> operations);

    bool checkLocal(const QString& name) const;

    IOperationPtr createOperation(const QString& name, const rt::Value& context = rt::Value::null(),
                                  const rt::Value& owner = rt::Value::null()) override;
    IOperationPtr invoke(const QString& name, const rt::ValueList& args = {}) override;
    IOperationPtr invokeLocal(const QString& name, const rt::ValueList& args = {}) override;
    IOperationPtr invokeRemote(const QString& name, const rt::ValueList& args = {}) override;
    // createOperation and invoke under the names of the kernel's contracts.
    kernel::command::IAsyncCommandPtr createCommand(const QString& name, const rt::Value& context = rt::Value::null(),
                                                    const rt::Value& owner = rt::Value::null()) override;
    kernel::command::IAsyncCommandPtr call(const QString& name, const rt::ValueList& args = {}) override;

    IServicePtr addResultListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                  bool useWeakReference = false) override;
    IServicePtr removeResultListener(const rt::Listener& listener, bool useCapture = false) override;
    IServicePtr addFaultListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                 bool useWeakReference = false) override;
    IServicePtr removeFaultListener(const rt::Listener& listener, bool useCapture = false) override;
    IServicePtr addProgressListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                    bool useWeakReference = false) override;
    IServicePtr removeProgressListener(const rt::Listener& listener, bool useCapture = false) override;

    // The relays.
    void handleResultEvent(const rt::EventPtr& event);
    void handleFaultEvent(const rt::EventPtr& event);
    void handleProgressEvent(const rt::EventPtr& event);
    void handleTimeoutEvent(const rt::EventPtr& event);

protected:
    static std::shared_ptr<IServiceFactory> remoteFactory();
    static std::shared_ptr<IServiceFactory> localFactory();
    IServicePtr selfService() { return std::static_pointer_cast<Service>(shared_from_this()); }
    // Adds the relays, executes, gives the operation.
    IOperationPtr run(const IOperationPtr& operation);

private:
    QString m_type;
    QString m_name;
    rt::Value m_server = rt::Value::null();
    rt::Value m_owner = rt::Value::null();
    mutable rt::Value m_local = rt::Value::null();
    mutable rt::Value m_remote = rt::Value::null();
    mutable bool m_localMade = false;
    std::vector<IOperationPtr> m_operations;
};

using ServicePtr = std::shared_ptr<Service>;

} // namespace os::ui::rpc
