#pragma once

#include "os/ui/mvc/controller/ViewController.h"
#include "os/ui/process/Process.h"
#include "os/ui/rpc/IService.h"

namespace os::ui::process {

// The controller of the process canvas. Its classifier "process" names its
// item factory ("processItemFactory"). At every properties pass with a uri
// it asks the process service for that process ("getProcessesXML", a
// `processes` element with one `process` element whose domain, category and
// name are the uri's; a part the uri lacks goes out as "null", as the
// server expects); the process of the reply replaces the model, keeping the
// old model's context and properties, and the view is validated. A reply
// without a process changes nothing; a fault takes the service's fault path.
//
// The canvas shows the model it loaded: the view is not opened through the
// view manager by its uri.
class ProcessController : public mvc::controller::ViewController {
    RT_OBJECT
public:
    static inline const QString PROCESS_SERVICE = QStringLiteral("processService");
    static inline const QString GET_PROCESSES_XML = QStringLiteral("getProcessesXML");

    explicit ProcessController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~ProcessController() override;

    // A new Process.
    rt::Value createModel() override;
    ProcessPtr process() const;
    void setProcess(const ProcessPtr& process);

    // Made on first read, owned by the controller's view.
    rpc::IServicePtr processService() const;
    void setProcessService(const rpc::IServicePtr& service);

    void updateProperties(const rt::Value& argument = rt::Value()) override;
    void updateView(const rt::Value& argument = rt::Value()) override;

    void processesResultHandler(const rt::EventPtr& event);

private:
    mutable rpc::IServicePtr m_processService;
};

using ProcessControllerPtr = std::shared_ptr<ProcessController>;

} // namespace os::ui::process
