/*
 * Holds an action's source, target and view, and copies configured values onto the target or the
 * view. The source setter moves the event listener from the old source to the new one, and the
 * three setters here announce their changes. handleTarget and handleView pass their metadata, data
 * and context expressions to apply, which resolves each through getExpressionValue and writes the
 * result to the receiver.
 */
#include "os/ui/action/DataAction.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

namespace os::ui::action {

RT_DEFINE_CLASS(DataAction, "os.ui.action::DataAction", b)
{
    b.base<kernel::action::Action>()
        .property("source", &DataAction::source, &DataAction::setSource)
        .property("target", &DataAction::target, &DataAction::setTarget)
        .property("view", &DataAction::view, &DataAction::setView)
        .property("home", &DataAction::home, &DataAction::setHome)
        .property("transition", &DataAction::transition, &DataAction::setTransition)
        .property("targetMetadata", &DataAction::targetMetadata, &DataAction::setTargetMetadata)
        .property("targetData", &DataAction::targetData, &DataAction::setTargetData)
        .property("targetContext", &DataAction::targetContext, &DataAction::setTargetContext)
        .property("viewMetadata", &DataAction::viewMetadata, &DataAction::setViewMetadata)
        .property("viewData", &DataAction::viewData, &DataAction::setViewData)
        .property("viewContext", &DataAction::viewContext, &DataAction::setViewContext);
}

using kernel::event::ChangeNotifier;

DataAction::DataAction() = default;
DataAction::~DataAction() = default;

rt::Value DataAction::source() const
{
    return m_source.get();
}

void DataAction::setSource(const rt::Value& source)
{
    const rt::Value old = m_source.get();
    // Objects are compared by identity. The nullish test lets a change between null and a plain
    // value through, where both object pointers are null.
    if (old.objectPtr() == source.objectPtr() && old.isNullish() == source.isNullish())
        return;
    m_source = source;
    // One listener value serves both the removal and the adding, so the removal matches what an
    // earlier call added. Detaching the old source keeps its events from still reaching this
    // action.
    const rt::Listener listener(this, &DataAction::sourceEventHandler);
    if (const auto before = old.as<rt::IEventDispatcher>())
        before->removeEventListener(event(), listener);
    if (const auto after = source.as<rt::IEventDispatcher>())
        after->addEventListener(event(), listener);
    // Announced last, so whoever reacts finds the new source stored and already listened to.
    ChangeNotifier::announce(*this, SOURCE_CHANGE, old, source);
}

void DataAction::setTarget(const rt::Value& target)
{
    const rt::Value old = m_target.get();
    if (old.strictEquals(target))
        return;
    m_target = target;
    ChangeNotifier::announce(*this, TARGET_CHANGE, old, target);
}

void DataAction::setView(const rt::Value& view)
{
    ChangeNotifier::change(*this, m_view, view, VIEW_CHANGE, rt::PropertyNotifier::Equality::Strict);
}

rt::Value DataAction::handle(const rt::EventPtr& /*event*/)
{
    return toValue();
}

rt::Value DataAction::getExpressionValue(const rt::Value& expressions, const rt::Value& expression)
{
    // Only text starting with "#" is a path; anything else is returned as the value itself. With
    // "#user.name" the steps are "user" and "name", read one after the other from expressions,
    // while "user.name" stays that text.
    if (!expression.isString() || !expression.stringValue().startsWith(QLatin1Char('#')))
        return expression;
    rt::Value at = expressions;
    for (const QString& step : expression.stringValue().mid(1).split(QLatin1Char('.'))) {
        // Checked before each step, so the final value may be a plain one, but "#user.name.first"
        // gives null when name is a string.
        const rt::Object* object = at.objectPtr();
        if (!object)
            return rt::Value::null();
        // A step must be a declared property or, on a PlainObject, an existing key; an unknown one
        // ends the walk with null.
        const bool own = object->getClass().findProperty(step) ||
                         (at.is<rt::PlainObject>() && at.as<rt::PlainObject>()->keys().contains(step));
        if (!own)
            return rt::Value::null();
        at = at.get(step);
    }
    return at;
}

namespace {
// Gives the receiver the value of each set expression under the property it names.
void apply(const rt::Value& receiver, const rt::Value& expressions,
           std::initializer_list<std::pair<const char*, rt::Value>> values)
{
    const rt::Object* object = receiver.objectPtr();
    if (!object)
        return;
    for (const auto& [name, expression] : values) {
        // An unset expression leaves the receiver's property as it was, whereas a set path that
        // leads nowhere resolves to null and that null is written.
        if (expression.isNullish())
            continue;
        const QString property = QString::fromLatin1(name);
        const rt::PropertyInfo* info = object->getClass().findProperty(property);
        // A PlainObject takes the property even if it has no such key yet; another object takes it
        // only if its class declares it writable, and is otherwise skipped silently.
        if ((info && info->writable()) || receiver.is<rt::PlainObject>())
            receiver.set(property, DataAction::getExpressionValue(expressions, expression));
    }
}
} // namespace

void DataAction::handleTarget(const rt::Value& expressions)
{
    // The values are written in list order, so the target has its metadata before its data, and
    // its context last.
    apply(m_target.get(), expressions,
          {{"metadata", m_targetMetadata}, {"data", m_targetData}, {"context", m_targetContext}});
}

void DataAction::handleView(const rt::Value& expressions)
{
    // Only an instance: a class or a name has nothing to give values to.
    if (m_view.isString() || m_view.as<rt::Class>())
        return;
    apply(m_view, expressions, {{"metadata", m_viewMetadata}, {"data", m_viewData}, {"context", m_viewContext}});
}

} // namespace os::ui::action
