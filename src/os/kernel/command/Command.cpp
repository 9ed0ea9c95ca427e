/*
 * Implements the basic command: announced fields, the execute cycle and the XML form. Most setters
 * go through ChangeNotifier, which stores the value and announces it under the field's name.
 * Running a command makes one event for the listeners and another for handle, both through
 * createEvent, which subclasses can override. Marshalling writes the fields as attributes,
 * unmarshalling puts them back through the setters, and both then hand the element to DataObject.
 */
#include "os/kernel/command/Command.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/lang/Bindable.h"
#include "os/kernel/util/ImageSource.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/json/Json.h"
#include "rt/xml/Xml.h"

namespace os::kernel::command {

using event::ChangeNotifier;

RT_DEFINE_CLASS(Command, "os.kernel.command::Command", b)
{
    b.base<lang::DataObject>()
        .implements<ICommand>()
        .implements<lang::IOwnerAware>()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::make<Command>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()));
        })
        .property("owner", &Command::owner, &Command::setOwner)
        .property("name", &Command::name, &Command::setName)
        .property("label", &Command::label, &Command::setLabel)
        .property("type", &Command::type, &Command::setType)
        .property("mode", &Command::mode, &Command::setMode)
        .property("event", &Command::event, &Command::setEvent)
        .property("icon", &Command::icon, &Command::setIcon)
        .method("execute", &Command::execute)
        .method("handle", &Command::handle)
        .method("getCommandContext", &Command::getCommandContext)
        // A missing context is null, not undefined.
        .method("setCommandContext", [](Command& c, const rt::ValueList& args) {
            return rt::toValue(c.setCommandContext(args.empty() ? rt::Value::null() : args[0]));
        });
}

Command::Command(const QString& name, const rt::Value& owner) : m_owner(owner), m_name(name) {}

Command::~Command() = default;

void Command::setOwner(const rt::Value& owner)
{
    ChangeNotifier::propertyChange(*this, m_owner, owner, QStringLiteral("owner"));
}

void Command::setName(const QString& name)
{
    ChangeNotifier::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

QString Command::label() const
{
    // Empty counts as unset, so setLabel with an empty text brings the name back. While that
    // holds, the label follows each change of the name, though only "name" is announced.
    return m_label.isEmpty() ? m_name : m_label;
}

void Command::setLabel(const QString& label)
{
    ChangeNotifier::propertyChange(*this, m_label, label, QStringLiteral("label"));
}

void Command::setType(const QString& type)
{
    ChangeNotifier::propertyChange(*this, m_type, type, QStringLiteral("type"));
}

void Command::setMode(const QString& mode)
{
    ChangeNotifier::propertyChange(*this, m_mode, mode, QStringLiteral("mode"));
}

QString Command::event() const
{
    // Same fallback as the label: a command named "save" with no event type of its own gives
    // "save".
    return m_event.isEmpty() ? m_name : m_event;
}

void Command::setEvent(const QString& event)
{
    ChangeNotifier::propertyChange(*this, m_event, event, QStringLiteral("event"));
}

void Command::setIcon(const rt::Value& icon)
{
    ChangeNotifier::propertyChange(*this, m_icon, icon, QStringLiteral("icon"));
}

rt::Value Command::createProperties()
{
    return rt::toValue(rt::make<lang::Bindable>());
}

// Stores without a "propertyChange", unlike the setters above. This value is separate from
// context(), which is the one createEvent puts into events.
ICommandPtr Command::setCommandContext(const rt::Value& context)
{
    m_commandContext = context;
    return shareAs<ICommand>(this);
}

// Listeners run first, then handle. The outcome of dispatchExecute is not looked at, so a listener
// cannot keep handle from running through it. The caller gets whatever handle returns.
rt::Value Command::execute()
{
    dispatchExecute();
    return handle(createEvent(event::CommandEvent::EXECUTE));
}

rt::Value Command::handle(const rt::EventPtr&)
{
    return toValue();
}

std::shared_ptr<event::CommandEvent> Command::createEvent(const QString& type)
{
    // Data and context are read at this moment, so each event shows the command as it is when the
    // event is made.
    auto event = rt::makeEvent<event::CommandEvent>(type, data(), context());
    // The second argument is null for a command that is not asynchronous.
    event->setCommand(shareAs<ICommand>(this), asyncSelf());
    return event;
}

IAsyncCommand* Command::asyncSelf() const
{
    // Commands make several events per run; the cross-cast is paid once.
    if (!m_asyncSelfKnown) {
        // Null is a valid answer and is kept too, which is why a separate flag marks the lookup as
        // done. A first call from Command's constructor would store null for good, as the derived
        // part does not exist yet. The pointer refers to this same object and so owns nothing.
        m_asyncSelf = dynamic_cast<IAsyncCommand*>(const_cast<Command*>(this));
        m_asyncSelfKnown = true;
    }
    return m_asyncSelf;
}

bool Command::dispatchExecute()
{
    return dispatchEvent(createEvent(event::CommandEvent::EXECUTE));
}

namespace {

// The icon as its attribute text: the framework's image source as its own
// JSON, another multi-density source as generic JSON, anything else as text.
QString iconText(const rt::Value& icon)
{
    if (auto source = icon.as<util::ImageSource>())
        return source->getJSON();
    if (icon.as<rt::MultiDensityBitmapSource>())
        return rt::Json::stringify(icon);
    return icon.toString();
}

rt::Value iconFromText(const QString& text)
{
    if (text.isEmpty())
        return rt::Value::null();
    // Only the first and last characters decide: text in braces is read as an image source's JSON,
    // while "open.png" stays plain text.
    if (text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}'))) {
        auto source = rt::make<util::ImageSource>();
        source->setJSON(text);
        return rt::toValue(source);
    }
    return text;
}

// An empty value writes nothing, so an attribute already on the element stays as it was.
void writeText(const rt::XmlPtr& xml, const QString& name, const QString& value)
{
    if (!value.isEmpty())
        xml->setAttribute(name, value);
}

// A missing attribute and an empty one are treated alike: the setter is not called and the field
// keeps its earlier value.
void readText(const rt::XmlPtr& xml, const QString& name, const std::function<void(const QString&)>& assign)
{
    const QString value = xml->attribute(name);
    if (!value.isEmpty())
        assign(value);
}

} // namespace

void Command::marshal(const rt::XmlPtr& xml)
{
    if (xml) {
        writeText(xml, QStringLiteral("name"), name());
        // Goes through the getter with its fallback, as the event does below. A command named
        // "save" without a label is written with label "save", and once read back that label is
        // set and no longer follows the name.
        writeText(xml, QStringLiteral("label"), label());
        writeText(xml, QStringLiteral("type"), type());
        writeText(xml, QStringLiteral("mode"), mode());
        writeText(xml, QStringLiteral("event"), event());
        // An icon that converts to false, such as null, gets no attribute.
        if (m_icon.toBoolean())
            xml->setAttribute(QStringLiteral("icon"), iconText(m_icon));
    }
    // Called for a null element as well, which leaves that case to DataObject.
    DataObject::marshal(xml);
}

void Command::unmarshal(const rt::XmlPtr& xml)
{
    if (xml) {
        // Reading goes through the setters, so listeners hear of the fields that change.
        readText(xml, QStringLiteral("name"), [this](const QString& v) { setName(v); });
        readText(xml, QStringLiteral("label"), [this](const QString& v) { setLabel(v); });
        readText(xml, QStringLiteral("type"), [this](const QString& v) { setType(v); });
        readText(xml, QStringLiteral("mode"), [this](const QString& v) { setMode(v); });
        readText(xml, QStringLiteral("event"), [this](const QString& v) { setEvent(v); });
        const QString icon = QStringLiteral("icon");
        // Unlike the texts, the icon is assigned on every read, even when its attribute is
        // missing.
        setIcon(readJsonAttribute(icon, xml->attribute(icon), iconFromText));
    }
    DataObject::unmarshal(xml);
}

} // namespace os::kernel::command
