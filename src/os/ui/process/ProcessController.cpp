/*
 * Loads a process from the server and makes it the model behind the canvas. A properties pass
 * turns the uri into an XML request and sends it through the process service; the reply comes back
 * to processesResultHandler, which builds a new Process from it and swaps it in. The uri has to be
 * set before the pass, since without one no request goes out.
 */
#include "os/ui/process/ProcessController.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/net/Uri.h"
#include "os/ui/rpc/Service.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"

namespace os::ui::process {

RT_DEFINE_CLASS(ProcessController, "os.ui.process::ProcessController", b)
{
    b.base<mvc::controller::ViewController>()
        .property("process", &ProcessController::process, &ProcessController::setProcess)
        .property("processService", &ProcessController::processService, &ProcessController::setProcessService);
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ProcessController"));
    return log;
}

// The server reads a missing part as the text "null".
QString partOrNull(const QString& part)
{
    return part.isEmpty() ? QStringLiteral("null") : part;
}
} // namespace

ProcessController::ProcessController(const rt::Value& view, const rt::Value& model) : ViewController(view, model)
{
    setClassifier(Process::PROCESS);
}

ProcessController::~ProcessController() = default;

rt::Value ProcessController::createModel()
{
    return rt::toValue(rt::make<Process>());
}

ProcessPtr ProcessController::process() const
{
    return model().as<Process>();
}

void ProcessController::setProcess(const ProcessPtr& process)
{
    setModel(rt::toValue(process));
}

rpc::IServicePtr ProcessController::processService() const
{
    // Filled on demand, which is why the field is mutable. Setting a null service brings this
    // default back at the next read.
    if (!m_processService)
        m_processService = rt::make<rpc::Service>(PROCESS_SERVICE, view());
    return m_processService;
}

void ProcessController::setProcessService(const rpc::IServicePtr& service)
{
    m_processService = service;
}

void ProcessController::updateProperties(const rt::Value&)
{
    const QString address = uri().toString();
    if (uri().isNullish() || address.isEmpty())
        return;
    const auto parsed = rt::make<kernel::net::Uri>();
    parsed->parse(address);
    // For a uri with domain "sales", no category and component "order", the entry carries domain
    // "sales", category "null" and name "order".
    const rt::XmlPtr request = rt::Xml::createElement(QStringLiteral("processes"));
    const rt::XmlPtr entry = rt::Xml::createElement(Process::PROCESS);
    entry->setAttribute(QStringLiteral("domain"), partOrNull(parsed->domain()));
    entry->setAttribute(QStringLiteral("category"), partOrNull(parsed->category()));
    entry->setAttribute(QStringLiteral("name"), partOrNull(parsed->component()));
    request->appendChild(entry);
    if (const rpc::IOperationPtr call =
            processService()->invoke(GET_PROCESSES_XML, {rt::Value(request->toXMLString())}))
        call->addResultListener(rt::Listener(this, &ProcessController::processesResultHandler));
}

// Does nothing in place of the inherited view update; the reply handler validates the view once a
// process has arrived.
void ProcessController::updateView(const rt::Value&) {}

void ProcessController::processesResultHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
    // An event of another type counts as a null result and goes through the same parse.
    const rt::Value result = answer ? answer->result() : rt::Value::null();
    logger().info(QStringLiteral("getProcessesXMLResult: {0}"), result.toString());
    rt::XmlPtr reply;
    // Text that is not XML ends the handler here, with the present model left in place.
    try {
        reply = rt::Xml::parse(result.toString());
    } catch (const rt::Error&) {
        return;
    }
    const rt::XmlPtr element = reply ? reply->firstChild(Process::PROCESS) : nullptr;
    if (!element)
        return;
    // Both are read before the swap, because after setModel they would be those of the new model.
    const rt::Value context = this->context();
    const rt::Value properties = this->properties();
    const auto loaded = rt::make<Process>();
    // Filled before it becomes the model, so that setModel hands on a process that has already
    // been read.
    loaded->setXML(element);
    setModel(rt::toValue(loaded));
    setContext(context);
    setProperties(properties);
    validateView();
}

} // namespace os::ui::process
