/*
 * Loads a form description by its uri and feeds the form's data to the view as rows. A properties
 * pass sends the request, and the result handler later swaps in a model built from the reply. The
 * configure step then chooses the data provider from the current data and the model's filters.
 * Model and view are held by the base controller; the typed accessors here only convert them.
 */
#include "os/ui/form/FormController.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/lang/Properties.h"
#include "os/kernel/net/Uri.h"
#include "os/ui/form/FormView.h"
#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/rpc/Service.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"
#include "tk/lists/List.h"

namespace os::ui::form {

RT_DEFINE_CLASS(FormController, "os.ui.form::FormController", b)
{
    b.base<mvc::controller::CollectionController>()
        .property("formModel", &FormController::formModel, &FormController::setFormModel)
        .property("formView", &FormController::formView, &FormController::setFormView)
        .property("includeProperties", &FormController::includeProperties, &FormController::setIncludeProperties)
        .property("excludeProperties", &FormController::excludeProperties, &FormController::setExcludeProperties)
        .property("commitAction", &FormController::commitAction, &FormController::setCommitAction)
        .property("formItems", &FormController::formItems, &FormController::setFormItems)
        .property("formService", &FormController::formService, &FormController::setFormService);
}

namespace {
const rt::Logger& logger()
{
    // Created at the first call, not at program start, so it does not depend on the order in which
    // other static objects are set up.
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("FormController"));
    return log;
}

// The server reads a missing part as the text "null".
QString partOrNull(const QString& part)
{
    return part.isEmpty() ? QStringLiteral("null") : part;
}
} // namespace

FormController::FormController(const rt::Value& view, const rt::Value& model) : CollectionController(view, model) {}

FormController::~FormController() = default;

rt::Value FormController::createModel()
{
    return rt::toValue(rt::make<FormModel>());
}

FormModelPtr FormController::formModel() const
{
    // May be null, which is why the list accessors and configureView test it before use.
    return model().as<FormModel>();
}

void FormController::setFormModel(const FormModelPtr& model)
{
    setModel(rt::toValue(model));
}

std::shared_ptr<FormView> FormController::formView() const
{
    return view().as<FormView>();
}

void FormController::setFormView(const std::shared_ptr<FormView>& view)
{
    setView(rt::toValue(view));
}

rt::ArrayPtr FormController::includeProperties() const
{
    const FormModelPtr form = formModel();
    return form ? form->includeProperties() : nullptr;
}

void FormController::setIncludeProperties(const rt::ArrayPtr& names)
{
    // Without a form model the list is dropped; it is not kept for a model set later.
    if (const FormModelPtr form = formModel())
        form->setIncludeProperties(names);
}

rt::ArrayPtr FormController::excludeProperties() const
{
    const FormModelPtr form = formModel();
    return form ? form->excludeProperties() : nullptr;
}

void FormController::setExcludeProperties(const rt::ArrayPtr& names)
{
    if (const FormModelPtr form = formModel())
        form->setExcludeProperties(names);
}

std::shared_ptr<kernel::action::IAction> FormController::commitAction() const
{
    return actionAdapter()->commitAction();
}

void FormController::setCommitAction(const std::shared_ptr<kernel::action::IAction>& action)
{
    actionAdapter()->setAction(mvc::adapter::ActionAdapter::COMMIT, action);
}

rpc::IServicePtr FormController::formService() const
{
    // Created inside a const getter, hence the mutable field. The service gets the view held at
    // this moment and is then reused; setting the service to null makes the next read create a new
    // one.
    if (!m_formService)
        m_formService = rt::make<rpc::Service>(FORM_SERVICE, view());
    return m_formService;
}

void FormController::setFormService(const rpc::IServicePtr& service)
{
    m_formService = service;
}

void FormController::updateProperties(const rt::Value&)
{
    const QString address = uri().toString();
    // The value is tested as well as its text, so a null uri sends no request whatever its text
    // form is.
    if (uri().isNullish() || address.isEmpty())
        return;
    const auto parsed = rt::make<kernel::net::Uri>();
    parsed->parse(address);
    const rt::XmlPtr request = rt::Xml::createElement(QStringLiteral("forms"));
    // A uri with domain "sales", name "order" and no category gives a form element with
    // domain="sales", category="null" and name="order" inside forms. The classification is not
    // sent.
    const rt::XmlPtr entry = rt::Xml::createElement(FormModel::FORM);
    entry->setAttribute(QStringLiteral("domain"), partOrNull(parsed->domain()));
    entry->setAttribute(QStringLiteral("category"), partOrNull(parsed->category()));
    entry->setAttribute(QStringLiteral("name"), partOrNull(parsed->component()));
    request->appendChild(entry);
    // The call may come back null, and then there is nothing to listen to.
    if (const rpc::IOperationPtr call = formService()->invoke(GET_FORMS_XML, {rt::Value(request->toXMLString())}))
        call->addResultListener(rt::Listener(this, &FormController::formsResultHandler));
}

void FormController::formsResultHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
    const rt::Value result = answer ? answer->result() : rt::Value::null();
    // Logged before parsing, so a reply that cannot be parsed is passed to the log too.
    logger().info(QStringLiteral("getFormsRes: {0}"), result.toString());
    rt::XmlPtr reply;
    try {
        reply = rt::Xml::parse(result.toString());
    } catch (const rt::Error&) {
        // A reply that is not XML ends here, before anything is changed, so the current model
        // stays in use.
        return;
    }
    const rt::XmlPtr element = reply ? reply->firstChild(FormModel::FORM) : nullptr;
    if (!element)
        return;
    // Both values must be read before setModel: they belong to the old model, and afterwards the
    // same getters would answer for the new one.
    const rt::Value context = this->context();
    const rt::Value properties = this->properties();
    const auto loaded = rt::make<FormModel>();
    // The model is filled before it is installed, so setModel never hands on an empty form.
    loaded->setXML(element);
    setModel(rt::toValue(loaded));
    setContext(context);
    setProperties(properties);
    validateView();
}

void FormController::dataChange(const rt::EventPtr&)
{
    invalidateView();
}

void FormController::configureView(const rt::Value& argument)
{
    CollectionController::configureView(argument);
    const rt::Value data = this->data();
    // A list goes to the view unfiltered: the include and exclude lists play no part in this
    // branch.
    if (const auto list = data.as<rt::IList>()) {
        setDataProvider(list);
        return;
    }
    const FormModelPtr form = formModel();
    // A new property list is made at each pass, so changed include or exclude lists take effect at
    // the next one. Without a form model both filters are null.
    setDataProvider(rt::make<kernel::lang::Properties>(data, metadata(),
                                                       rt::toValue(form ? form->includeProperties() : nullptr),
                                                       rt::toValue(form ? form->excludeProperties() : nullptr)));
}

} // namespace os::ui::form
