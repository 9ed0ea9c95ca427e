/*
 * Records what the user does and sends the records to the audit service. Launch, login, logout and
 * view events each lead to a record, which push() adds to a waiting list that store() also writes
 * to the settings. init() must supply the client before dispatchViewOpenEvent() is called, and it
 * reloads the records left from earlier. sendAudits() sends the whole list, and sentHandler()
 * removes just the records the service confirms. m_sending marks a send under way, during which
 * push() takes nothing.
 */
#include "os/zarn/audit/AuditController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/security/SecurityManager.h"
#include "os/zarn/audit/ViewDataVO.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/dates/Date.h"
#include "rt/system/Lifecycle.h"

#include <QSet>

namespace os::zarn::audit {

RT_DEFINE_CLASS(AuditController, "os.zarn.audit::AuditController", b)
{
    b.base<rt::EventDispatcher>()
        .property("userId", &AuditController::userId, &AuditController::setUserId)
        .property("pathMode", &AuditController::pathMode, &AuditController::setPathMode)
        .property("client", &AuditController::client)
        .method("init", &AuditController::init)
        .method("sendAudits", &AuditController::sendAudits)
        .method("dispatchViewOpenEvent", [](AuditController& audit, const rt::ValueList& a) {
            // Arguments left out of a script call become null, so dispatchViewOpenEvent() can be
            // called with fewer than six.
            const auto at = [&a](std::size_t i) { return i < a.size() ? a[i] : rt::Value::null(); };
            audit.dispatchViewOpenEvent(at(0), at(1), at(2), at(3), at(4), at(5));
            return rt::Value();
        });
}

namespace {
// Answers null for a missing record, so createRecord() also works before init() has supplied a
// client.
rt::Value field(const rt::Value& record, const char* name)
{
    return record.isNullish() ? rt::Value::null() : record.get(QString::fromLatin1(name));
}

// A value that is no date counts as the present moment, which gives a duration of about zero.
double timeOf(const rt::Value& date)
{
    const auto d = date.as<rt::Date>();
    return d ? d->time() : rt::Date::currentTime();
}
} // namespace

AuditController::AuditController() : m_service(rt::make<ui::rpc::Service>(AUDIT_SERVICE))
{
    // Without an application controller the audit hears of no opened views, but launch, login and
    // logout are still recorded.
    if (const auto bus = ui::Surface::applicationController())
        bus->addEventListener(VIEW_OPENED, rt::Listener(this, &AuditController::viewOpenedHandler));
    rt::Lifecycle::notifier()->addEventListener(rt::Lifecycle::ACTIVATE,
                                                rt::Listener(this, &AuditController::activateHandler));
    const auto security = ui::security::SecurityManager::getInstance();
    security->addEventListener(ui::security::SecurityManager::LOGIN,
                               rt::Listener(this, &AuditController::loginHandler));
    security->addEventListener(ui::security::SecurityManager::LOGOUT,
                               rt::Listener(this, &AuditController::logoutHandler));
}

void AuditController::init(const rt::Value& client)
{
    m_client = client;
    m_stack = rt::Array::create();
    try {
        const auto settings = ui::Surface::persistenceManager();
        const rt::Value stored = settings ? settings->getProperty(AUDITS_KEY) : rt::Value::null();
        // Copies the stored items into a new array, so later pushes do not alter the one held by
        // the settings. When no list is stored, an empty one is written.
        if (const auto list = stored.as<rt::Array>())
            m_stack = rt::Array::create(list->items());
        else
            store();
    } catch (const std::exception&) {
        // Unreadable settings leave an empty list instead of stopping init().
        m_stack = rt::Array::create();
    }
}

void AuditController::dispatchViewOpenEvent(const rt::Value& userId, const rt::Value& view, const rt::Value& context,
                                            const rt::Value& domain, const rt::Value& classification,
                                            const rt::Value& type)
{
    if (view.isNullish())
        throw rt::ArgumentError(QStringLiteral("An opened view is needed for the audit."));
    if (m_client.isNullish())
        throw rt::IllegalOperationError(QStringLiteral("The audit has no client."));
    const auto report = rt::make<ViewDataVO>();
    report->setClientId(field(m_client, "clientId"));
    report->setContext(context);
    // pathMode names the property of the view that serves as its address; a view without that
    // property is reported with null.
    const rt::Value uri = view.get(m_pathMode);
    report->setUri(uri.isUndefined() ? rt::Value::null() : uri);
    // A user id the report already carries wins over the argument. The result is kept in m_userId
    // for the records that follow.
    if (report->userId().isNullish())
        report->setUserId(userId);
    m_userId = report->userId();
    report->setDomain(domain.isNullish() ? field(m_client, "domain") : domain);
    report->setClassification(classification.isNullish() ? field(m_client, "classification") : classification);
    report->setType(type);
    // The constructor subscribed viewOpenedHandler() to this event, so the report comes back there
    // to be recorded.
    if (const auto bus = ui::Surface::applicationController())
        bus->dispatchEvent(rt::make<kernel::event::ActionEvent>(VIEW_OPENED, rt::toValue(report)));
}

// --- Records

AuditVOPtr AuditController::createRecord(const QString& action) const
{
    const auto record = rt::make<AuditVO>();
    record->setAction(rt::Value(action));
    record->setClientId(field(m_client, "clientId"));
    record->setUserId(m_userId);
    record->setDomain(field(m_client, "domain"));
    record->setClassification(field(m_client, "classification"));
    return record;
}

void AuditController::viewOpenedHandler(const rt::EventPtr& event)
{
    const auto opened = std::dynamic_pointer_cast<kernel::event::ActionEvent>(event);
    const rt::Value report = opened ? opened->data() : rt::Value::null();
    if (report.isNullish())
        return;
    // A view is recorded when the next one opens, since only then is its duration known. If the
    // previous view started at 1000 and this one opens at 4500, the record gets a duration of
    // 3500. The first view has no predecessor and adds no record.
    const rt::Value previous = std::exchange(m_current, report);
    if (previous.isNullish())
        return;
    const double now = rt::Date::currentTime();
    const AuditVOPtr record = createRecord(PATH);
    const rt::Value context = field(previous, "context");
    record->setContext(context.isNullish() ? rt::Value::null() : rt::Value(context.toString()));
    record->setUri(field(previous, "uri"));
    record->setDuring(now - timeOf(field(previous, "startTime")));
    record->setEndTime(rt::toValue(rt::Date::create(now)));
    // Replaces the client's values set by createRecord() with those the view was opened under.
    record->setDomain(field(previous, "domain"));
    record->setClassification(field(previous, "classification"));
    record->setType(field(previous, "type"));
    push(record);
}

void AuditController::activateHandler(const rt::EventPtr&)
{
    // The launch record goes in before the send, because push() would ignore it once m_sending is
    // set.
    push(createRecord(LAUNCH));
    sendAudits();
}

void AuditController::loginHandler(const rt::EventPtr&)
{
    const auto app = ui::Surface::applicationController();
    // Noted before the login record is made, so that record carries the new name. Without a
    // principal the earlier id stays.
    if (const rt::Value principal = app ? app->principal() : rt::Value::null(); !principal.isNullish())
        m_userId = principal.get(QStringLiteral("name"));
    push(createRecord(LOGIN));
}

void AuditController::logoutHandler(const rt::EventPtr&)
{
    push(createRecord(LOGOUT));
}

void AuditController::push(const AuditVOPtr& record)
{
    if (m_sending)
        return;
    // Once the list holds more than MAX_WAITING records, a push starts a send instead of adding to
    // it.
    if (m_stack->length() > MAX_WAITING) {
        sendAudits();
        return;
    }
    m_stack->push(record->toRecord());
    store();
}

void AuditController::store()
{
    try {
        if (const auto settings = ui::Surface::persistenceManager()) {
            // Stores a copy, so the settings do not share the array that push() goes on changing.
            settings->setProperty(AUDITS_KEY, rt::Value(rt::Array::create(m_stack->items())));
            settings->save();
        }
    } catch (const std::exception&) {
        // The records stay in memory and go out with the next send.
    }
}

// --- Sending

void AuditController::sendAudits()
{
    m_sending = true;
    const auto operation = m_service->invoke(SAVE_AUDITS, {rt::Value(rt::Array::create(m_stack->items()))});
    if (!operation) {
        // Without an operation neither handler will run, so the flag is cleared here; left set, it
        // would make push() ignore all later records.
        m_sending = false;
        return;
    }
    operation->addOperationListener(rt::Listener(this, &AuditController::sentHandler),
                                    rt::Listener(this, &AuditController::sendFaultHandler));
}

void AuditController::sentHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
    const auto stored = answer ? answer->result().as<rt::Array>() : nullptr;
    // The answer lists the ids the service has stored. With records 1, 2 and 3 waiting and an
    // answer of 1 and 3, record 2 stays for the next send. An empty answer, or one that is no
    // list, removes nothing.
    if (stored && !stored->isEmpty()) {
        QSet<QString> ids;
        for (const rt::Value& id : stored->items())
            ids.insert(id.toString());
        rt::ValueList waiting;
        // Ids are compared as text, so a number 7 in the answer matches a record whose id is the
        // text "7".
        for (const rt::Value& record : m_stack->items())
            if (!ids.contains(field(record, "id").toString()))
                waiting.push_back(record);
        m_stack = rt::Array::create(std::move(waiting));
        store();
    }
    m_sending = false;
}

void AuditController::sendFaultHandler(const rt::EventPtr&)
{
    // The waiting records are left untouched, so the next send includes them again.
    m_sending = false;
}

} // namespace os::zarn::audit
