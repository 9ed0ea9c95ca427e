#pragma once

#include "os/kernel/lang/IAsyncObject.h"
#include "os/ui/rpc/IOperation.h"

namespace os::ui::rpc {

// The client-side proxy of one named destination of the application server:
// each call becomes an operation, answered by a local service object or sent
// to the server, whose result, fault, progress and time-out the service
// relays to its own listeners.
class IService : public virtual kernel::lang::IAsyncObject {
    RT_INTERFACE
public:
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    // The destination name, without the server part.
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    // A text names a server entry of the application model; any other value
    // is the server's address itself.
    virtual rt::Value server() const = 0;
    virtual void setServer(const rt::Value& server) = 0;
    // On whose behalf the service calls; handed to every operation.
    virtual rt::Value owner() const = 0;
    virtual void setOwner(const rt::Value& owner) = 0;
    // The local service object, made on first read by the local factory; may stay null.
    virtual rt::Value local() const = 0;
    virtual void setLocal(const rt::Value& local) = 0;
    // The remoting client's remote object, made on first read by the remote factory.
    virtual rt::Value remote() const = 0;
    virtual void setRemote(const rt::Value& remote) = 0;

    // A new operation, local or remote, not executed.
    virtual IOperationPtr createOperation(const QString& name, const rt::Value& context = rt::Value::null(),
                                          const rt::Value& owner = rt::Value::null()) = 0;
    // The executed operation of that name with these arguments.
    virtual IOperationPtr invoke(const QString& name, const rt::ValueList& args = {}) = 0;
    virtual IOperationPtr invokeLocal(const QString& name, const rt::ValueList& args = {}) = 0;
    virtual IOperationPtr invokeRemote(const QString& name, const rt::ValueList& args = {}) = 0;

    virtual IServicePtr addResultListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                          bool useWeakReference = false) = 0;
    virtual IServicePtr removeResultListener(const rt::Listener& listener, bool useCapture = false) = 0;
    virtual IServicePtr addFaultListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                         bool useWeakReference = false) = 0;
    virtual IServicePtr removeFaultListener(const rt::Listener& listener, bool useCapture = false) = 0;
    virtual IServicePtr addProgressListener(const rt::Listener& listener, bool useCapture = false, int priority = 0,
                                            bool useWeakReference = false) = 0;
    virtual IServicePtr removeProgressListener(const rt::Listener& listener, bool useCapture = false) = 0;
};

} // namespace os::ui::rpc
