/*
 * Fills in what the action lacks, works out which view is meant and has the view manager open it.
 * handle is the path through the code: takeFromNavigation copies missing values from a navigation
 * entry and clears or closes other views, handleTarget passes values to the target, resolvedView
 * settles the view to open, and the outcome is reported as the result. The order matters, since
 * the target may itself come from the entry and gets its values before the view opens.
 */
#include "os/ui/action/ViewAction.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/lang/Variant.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/INavigatable.h"
#include "os/ui/navigation/Navigation.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/log/Log.h"
#include "tk/display/DisplayObject.h"

#include <QRegularExpression>

namespace os::ui::action {

RT_DEFINE_CLASS(ViewAction, "os.ui.action::ViewAction", b)
{
    b.base<DataAction>()
        .implements<IViewAction>()
        .property("uid", &ViewAction::uid, &ViewAction::setUid)
        .property("popup", &ViewAction::popup, &ViewAction::setPopup)
        .property("modal", &ViewAction::modal, &ViewAction::setModal)
        .property("width", &ViewAction::width, &ViewAction::setWidth)
        .property("height", &ViewAction::height, &ViewAction::setHeight)
        .property("percentWidth", &ViewAction::percentWidth, &ViewAction::setPercentWidth)
        .property("percentHeight", &ViewAction::percentHeight, &ViewAction::setPercentHeight);
}

namespace {
const rt::Logger& logger()
{
    // Made on first use, so it does not depend on the order in which static objects are set up.
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ViewAction"));
    return log;
}

// The names of a comma-separated list, trimmed, empty ones left out.
QStringList namesOf(const QString& list)
{
    // "a, ,b" splits into three pieces, of which the blank one is dropped, leaving "a" and "b". An
    // empty list gives no names, so the loops over it do nothing.
    QStringList names;
    for (const QString& name : list.split(QLatin1Char(',')))
        if (const QString trimmed = name.trimmed(); !trimmed.isEmpty())
            names << trimmed;
    return names;
}

rt::Value registered(const QString& name)
{
    // A missing controller and an unknown name both end as null with an error logged. The callers
    // pass over such a name and go on with the next one.
    const auto controller = mvc::ApplicationController::getInstance();
    const rt::Value view = controller ? controller->getView(rt::Value(name)) : rt::Value::null();
    if (view.isNullish())
        logger().error(QStringLiteral("no view is registered as '{0}'"), name);
    return view;
}
} // namespace

ViewAction::ViewAction(const rt::Value& view, const rt::Value& target, const rt::Value& data, const rt::Value& context,
                       const rt::Value& home)
{
    DataAction::setView(view);
    setTarget(target);
    // Null data and context are not passed on, so what the base starts with stays, while view,
    // target and home are set even to null.
    if (!data.isNullish())
        setData(data);
    if (!context.isNullish())
        setActionContext(context);
    setHome(home);
}

ViewAction::~ViewAction() = default;

QString ViewAction::uid() const
{
    if (!m_uid.isEmpty())
        return m_uid;
    // A navigatable view's identifier is the display object's.
    if (view().as<mvc::view::INavigatable>())
        if (const auto shown = view().as<tk::DisplayObject>())
            return shown->uid();
    // Reached while the view is still a name or a description, so the answer can change once an
    // instance is set as the view.
    return name();
}

QString ViewAction::label() const
{
    // Only a label that is not empty wins, so setting an empty one brings the view's label back.
    if (!m_label.isEmpty())
        return m_label;
    const auto navigatable = view().as<mvc::view::INavigatable>();
    return navigatable ? navigatable->label() : QString();
}

void ViewAction::setLabel(const QString& label)
{
    kernel::event::ChangeNotifier::propertyChange(*this, m_label, label, QStringLiteral("label"));
}

rt::Value ViewAction::icon() const
{
    if (!m_icon.isNullish())
        return m_icon;
    const auto navigatable = view().as<mvc::view::INavigatable>();
    return navigatable ? navigatable->icon() : rt::Value::null();
}

void ViewAction::setIcon(const rt::Value& icon)
{
    kernel::event::ChangeNotifier::propertyChange(*this, m_icon, icon, QStringLiteral("icon"));
}

kernel::command::IAsyncCommandPtr ViewAction::setResult(const rt::Value& result)
{
    // The comparison works on a copy, because the result is held through a reference object and
    // not as a plain value. The callback stores the new value before the event goes out, so a
    // listener that reads result() already gets it, and the event is built only when something
    // listens.
    rt::Value held = m_opened.get();
    rt::PropertyNotifier::assign(held, result, rt::PropertyNotifier::Equality::Loose, [&](const rt::Value& old) {
        m_opened = held;
        if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
            dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), QStringLiteral("result"), old, held));
    });
    return shareAs<kernel::command::IAsyncCommand>(this);
}

void ViewAction::takeFromNavigation()
{
    // A context that is no navigation entry leaves the action as it is, and nothing is cleared or
    // closed.
    const auto entry = getActionContext().as<navigation::Navigation>();
    if (!entry)
        return;
    if (view().isNullish()) {
        const rt::Value named = entry->view();
        // A text view "orders" of an entry with the type "list" becomes a description with
        // classifier "list" and uri "orders", which also carries the entry's data, context and
        // editable flag. A view that is no text, or one of an entry without a type, is taken
        // unchanged.
        if (named.isString() && !entry->type().isEmpty()) {
            auto description = rt::make<rt::PlainObject>();
            description->set(QStringLiteral("classifier"), rt::Value(entry->type()));
            description->set(QStringLiteral("uri"), named);
            description->set(QStringLiteral("data"), entry->data());
            description->set(QStringLiteral("context"), entry->context());
            description->set(QStringLiteral("editable"), rt::Value(entry->editable()));
            DataAction::setView(rt::Value(description));
        } else {
            DataAction::setView(named);
        }
    }
    if (target().isNullish())
        setTarget(entry->target());
    if (data().isNullish())
        setData(entry->data());
    // Has to come before the loops below, because closing a view uses the transition.
    if (transition().isNullish())
        setTransition(entry->transition());
    const auto manager = Surface::viewManager();
    // Clearing comes before closing, and both come before handle opens the new view, so that view
    // is not hit by its own entry's lists.
    for (const QString& name : namesOf(entry->clear()))
        if (const rt::Value container = registered(name); !container.isNullish())
            manager->clear(container);
    for (const QString& name : namesOf(entry->close()))
        if (const rt::Value shown = registered(name); !shown.isNullish())
            manager->close(shown, transition());
}

rt::Value ViewAction::resolvedView()
{
    rt::Value shown = view();
    // Replaced before the text is examined, so a Variant whose current value is a text with "${"
    // is filled in as well.
    if (const auto variant = shown.as<kernel::lang::Variant>())
        shown = variant->getValue();
    if (shown.isString() && shown.stringValue().contains(QStringLiteral("${"))) {
        const auto controller = mvc::ApplicationController::getInstance();
        const rt::Value context = controller ? controller->context() : rt::Value::null();
        static const QRegularExpression variable(QStringLiteral("\\$\\{([^}]*)\\}"));
        QString text = shown.stringValue();
        QString resolved;
        qsizetype at = 0;
        // With "${area}.Detail" and an area of "sales", the match covers 0 to 7: nothing is copied
        // before it, "sales" is added and `at` becomes 7. The rest, ".Detail", is added after the
        // loop, which gives "sales.Detail".
        for (auto match = variable.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            resolved += text.mid(at, found.capturedStart() - at);
            // The "#" makes getExpressionValue read the captured text as a path; without it the
            // text would be taken literally.
            const rt::Value value = getExpressionValue(context, rt::Value(QStringLiteral("#") + found.captured(1)));
            resolved += value.isNullish() ? QString() : value.toString();
            at = found.capturedEnd();
        }
        shown = rt::Value(resolved + text.mid(at));
    }
    // Storing the answer replaces the Variant or the pattern, so a later run does not evaluate
    // either again.
    DataAction::setView(shown);
    return shown;
}

rt::Value ViewAction::handle(const rt::EventPtr& event)
{
    const rt::Value source = event ? rt::toValue(event) : rt::Value::null();
    takeFromNavigation();
    handleTarget(source);
    const rt::Value shown = resolvedView();
    const rt::Value opened =
        Surface::viewManager()->open(shown, target(), data(), getActionContext(), transition(), home());
    // Nothing is reported yet in this case. The two closing steps of the method run in the
    // listener instead, with the triggering event captured so that the view's expressions still
    // read from it.
    if (const auto loading = opened.as<kernel::action::IAction>()) {
        // A view of a module: the answer is the loaded view.
        loading->addEventListener(
            kernel::event::CommandEvent::RESULT,
            rt::Listener::function(
                [self = std::static_pointer_cast<ViewAction>(shared_from_this()), source](const rt::EventPtr& loaded) {
                    const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(loaded);
                    self->dispatchResult(answer ? answer->result() : rt::Value::null());
                    self->handleView(source);
                }));
        return toValue();
    }
    // The result is reported first, so its listeners meet the view before handleView gives it its
    // metadata, data and context.
    dispatchResult(opened);
    handleView(source);
    return toValue();
}

} // namespace os::ui::action
