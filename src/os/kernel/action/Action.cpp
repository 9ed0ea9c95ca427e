/*
 * Puts the action interface on top of CompositeCommand: most methods hand over to a command method
 * and then return this same object as an IAction, so that calls can be chained. The property
 * setters pass the field, the new value and the property's name to ChangeNotifier. A run starts in
 * call, which stores context and properties before execute, because the events made in createEvent
 * take their context from the action. XML reading and writing let the base go first and then add
 * two attributes.
 */
#include "os/kernel/action/Action.h"

#include "os/kernel/action/ActionMetadata.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Callback.h"
#include "os/kernel/lang/Factory.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/xml/Xml.h"

namespace os::kernel::action {

using event::ChangeNotifier;

namespace {

// Reads argument i, with null for one that was not passed, so the lambdas below can ask for
// positions beyond the end of a short list.
rt::Value arg(const rt::ValueList& args, std::size_t i)
{
    return rt::argumentOr(args, i, rt::Value::null());
}

} // namespace

RT_DEFINE_CLASS(Action, "os.kernel.action::Action", b)
{
    b.base<command::CompositeCommand>()
        .implements<IAction>()
        .factory([](const rt::ValueList& a) -> rt::ObjectPtr {
            // The positions are handler, result, fault, progress, timeout, cancel. A list with two
            // values thus makes an action with a handler and a result function, and null for the
            // other four.
            return rt::make<Action>(arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3), arg(a, 4), arg(a, 5));
        })
        .property("id", &Action::id, &Action::setId)
        .property("uri", &Action::uri, &Action::setUri)
        .property("actionMetadata", &Action::actionMetadata, &Action::setActionMetadata)
        .property("handler", &Action::handler, &Action::setHandler)
        // Missing arguments are null; listeners are functions or listener objects.
        .method("call",
                [](Action& action, const rt::ValueList& a) { return rt::toValue(action.call(arg(a, 0), arg(a, 1))); })
        .method("addActionListener", [](Action& action, const rt::ValueList& a) {
            // Positions 0 to 4 are the listeners for result, fault, progress, timeout and cancel;
            // 5 is useCapture, 6 priority and 7 useWeakReference.
            return rt::toValue(action.addActionListener(Action::listenerOf(arg(a, 0)), Action::listenerOf(arg(a, 1)),
                                                        Action::listenerOf(arg(a, 2)), Action::listenerOf(arg(a, 3)),
                                                        Action::listenerOf(arg(a, 4)), arg(a, 5).toBoolean(),
                                                        arg(a, 6).toInt(), arg(a, 7).toBoolean()));
        });
}

Action::Action(const rt::Value& handler, const rt::Value& result, const rt::Value& fault, const rt::Value& progress,
               const rt::Value& timeout, const rt::Value& cancel)
    : m_handler(handler)
{
    // The Callback is made even when all five values are null.
    setCallback(rt::make<lang::Callback>(result, fault, progress, timeout, cancel));
}

Action::~Action() = default;

QString Action::classType() const
{
    return ACTION;
}

QString Action::defaultChildClassification() const
{
    return ACTION;
}

void Action::setId(const QString& id)
{
    ChangeNotifier::propertyChange(*this, m_id, id, QStringLiteral("id"));
}

void Action::setUri(const QString& uri)
{
    ChangeNotifier::propertyChange(*this, m_uri, uri, QStringLiteral("uri"));
}

// Null when the base holds metadata that is no IActionMetadata.
IActionMetadataPtr Action::actionMetadata() const
{
    return metadata().as<IActionMetadata>();
}

void Action::setActionMetadata(const IActionMetadataPtr& metadata)
{
    setMetadata(rt::toValue(metadata));
}

void Action::setHandler(const rt::Value& handler)
{
    // The handler is an untyped value, so the strict comparison is asked for here; setId and
    // setUri use the default one.
    ChangeNotifier::propertyChange(*this, m_handler, handler, QStringLiteral("handler"),
                                   ChangeNotifier::Equality::Strict);
}

lang::IFactoryPtr Action::metadataFactory() const
{
    // Made on the first read and then kept, which is why the field is mutable. The test is for
    // null, so a field that has become null is filled with the default again on the next read.
    if (!m_metadataFactory)
        m_metadataFactory = rt::make<lang::Factory>(ActionMetadata::staticClass().value());
    return m_metadataFactory;
}

void Action::setMetadataFactory(const rt::Value& factory)
{
    // Compares with the field and not the getter: before the first read the old value is null, and
    // no default factory is made just to be replaced.
    ChangeNotifier::propertyChange(*this, m_metadataFactory, toFactory(factory), QStringLiteral("metadataFactory"));
}

rt::Value Action::createMetadata()
{
    return create(metadataFactory());
}

IActionPtr Action::setActionContext(const rt::Value& context)
{
    setCommandContext(context);
    return shareAs<IAction>(this);
}

IActionPtr Action::setActionCallback(const lang::ICallbackPtr& callback)
{
    setCallback(callback);
    return shareAs<IAction>(this);
}

IActionPtr Action::call(const rt::Value& context, const rt::Value& properties)
{
    // The caller's handle on the action is the one given back; hold it for the run.
    const IActionPtr self = shareAs<IAction>(this);
    // Null defaults are stored like other values: after call(c, p), a plain call() runs with null
    // context and null properties, not with c and p.
    setContext(context);
    setProperties(properties);
    execute();
    // A handler that answers during execute has already done so here, so listeners for that answer
    // must be added before call, not to the action it returns.
    return self;
}

IActionPtr Action::addActionListener(const rt::Listener& result, const rt::Listener& fault,
                                     const rt::Listener& progress, const rt::Listener& timeout,
                                     const rt::Listener& cancel, bool useCapture, int priority, bool useWeakReference)
{
    addCommandListener(result, fault, progress, timeout, cancel, useCapture, priority, useWeakReference);
    return shareAs<IAction>(this);
}

IActionPtr Action::removeActionListener(const rt::Listener& result, const rt::Listener& fault,
                                        const rt::Listener& progress, const rt::Listener& timeout,
                                        const rt::Listener& cancel, bool useCapture)
{
    removeCommandListener(result, fault, progress, timeout, cancel, useCapture);
    return shareAs<IAction>(this);
}

IActionPtr Action::addAction(const IActionPtr& action)
{
    // An action is itself a command, so child actions go among the base's child commands; no
    // second list is kept here that would have to match.
    addCommand(action);
    return shareAs<IAction>(this);
}

IActionPtr Action::addActionAt(const IActionPtr& action, int index)
{
    addCommandAt(action, index);
    return shareAs<IAction>(this);
}

IActionPtr Action::removeAction(const IActionPtr& action)
{
    removeCommand(action);
    return shareAs<IAction>(this);
}

rt::Value Action::handle(const rt::EventPtr& event)
{
    // A handler that is no function, null included, is skipped, and the base handling still gets
    // the event. What the function returns is dropped; the caller gets the base's value.
    if (auto function = m_handler.as<rt::Function>())
        function->call(rt::Value(), {rt::toValue(event)});
    return CompositeCommand::handle(event);
}

std::shared_ptr<event::CommandEvent> Action::createEvent(const QString& type)
{
    auto event = rt::makeEvent<event::ActionEvent>(type, data(), context());
    // The event's constructor takes only type, data and context, so the action is added before the
    // event is handed out.
    event->setAction(shareAs<IAction>(this));
    return event;
}

void Action::marshal(const rt::XmlPtr& xml)
{
    CompositeCommand::marshal(xml);
    if (!xml)
        return;
    // Empty texts are not written, so an action without id and uri adds no attributes here.
    if (!m_id.isEmpty())
        xml->setAttribute(QStringLiteral("id"), m_id);
    if (!m_uri.isEmpty())
        xml->setAttribute(QStringLiteral("uri"), m_uri);
}

void Action::unmarshal(const rt::XmlPtr& xml)
{
    CompositeCommand::unmarshal(xml);
    if (!xml)
        return;
    // A missing attribute reads as empty text and leaves the present value: an element with only a
    // uri, read into an action with id "a", keeps "a". The setter is used so that the change is
    // reported.
    if (const QString id = xml->attribute(QStringLiteral("id")); !id.isEmpty())
        setId(id);
    if (const QString uri = xml->attribute(QStringLiteral("uri")); !uri.isEmpty())
        setUri(uri);
}

} // namespace os::kernel::action
