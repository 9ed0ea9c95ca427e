/*
 * Opens a screen's content and the entries that go with it through the view manager. Two flags,
 * both true from the start, record whether layer and cover entries still have to be opened;
 * setters and invalidate methods raise them, validate methods act on them and lower them. A
 * properties pass runs layers, the view, then covers, and openEntries sorts each entry into a
 * navigation, whose action is run, or something for openView. The change handlers keep the
 * activation listener, the skin state and the view's validity in step with the controller.
 */
#include "os/ui/mvc/controller/ViewController.h"

#include "os/kernel/action/IAction.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/model/IItemMetamodel.h"
#include "os/ui/mvc/model/ViewModel.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/skins/SkinnableComponent.h"

namespace os::ui::mvc::controller {

using kernel::event::ChangeEvent;

RT_DEFINE_CLASS(ViewController, "os.ui.mvc.controller::ViewController", b)
{
    b.base<Controller>()
        .implements<IViewController>()
        .property("layerUri", &ViewController::layerUri, &ViewController::setLayerUri)
        .property("coverUri", &ViewController::coverUri, &ViewController::setCoverUri)
        .method("invalidateLayerView", &ViewController::invalidateLayerView)
        .method("validateLayerView", &ViewController::validateLayerView)
        .method("invalidateCoverView", &ViewController::invalidateCoverView)
        .method("validateCoverView", &ViewController::validateCoverView)
        .method("openView", &ViewController::openView);
}

namespace {
const QString LAYER_GROUP = QStringLiteral("layerGroup");
const QString COVER_GROUP = QStringLiteral("coverGroup");

// A navigation entry, or a plain object standing for one (its `action` an action).
bool isNavigationEntry(const rt::Value& entry)
{
    // A plain object whose `action` is missing or is no action is not a navigation entry;
    // openEntries then hands it to openView as a description.
    if (entry.as<navigation::INavigation>())
        return true;
    return entry.is<rt::PlainObject>() && entry.get(QStringLiteral("action")).as<kernel::action::IAction>();
}

tk::SkinnableComponent* skinnable(const rt::Value& view)
{
    return dynamic_cast<tk::SkinnableComponent*>(view.objectPtr());
}
} // namespace

// While a base constructor runs, virtual calls reach only the base's own versions. The base is
// therefore built empty and the view and model are set in this body, where the overrides of this
// class are in force. Overrides of a further subclass are not yet reached.
ViewController::ViewController(const rt::Value& view, const rt::Value& model)
{
    // Set here, so that this kind's handlers see the first view and model.
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
}

ViewController::~ViewController() = default;

rt::Value ViewController::createModel()
{
    return rt::Value(rt::make<model::ViewModel>());
}

void ViewController::setLayerUri(const rt::Value& uri)
{
    // Only a reported change raises the flag. To open the same entries again, call
    // invalidateLayerView instead of assigning the same uri.
    if (util::Changes::propertyChange(*this, m_layerUri, uri, QStringLiteral("layerUri")))
        m_layerViewsInvalid = true;
}

void ViewController::setCoverUri(const rt::Value& uri)
{
    if (util::Changes::propertyChange(*this, m_coverUri, uri, QStringLiteral("coverUri")))
        m_coverViewsInvalid = true;
}

void ViewController::invalidateLayerView()
{
    m_layerViewsInvalid = true;
    // Only a skinnable view is asked for a pass; with any other view the flag stays raised until
    // something calls validateLayerView.
    if (auto* component = skinnable(view()))
        component->invalidateProperties();
}

void ViewController::invalidateCoverView()
{
    m_coverViewsInvalid = true;
    if (auto* component = skinnable(view()))
        component->invalidateProperties();
}

void ViewController::validateLayerView()
{
    // With a null uri the flag is left raised, so the entries are still opened once a uri is
    // there.
    if (m_layerUri.isNullish() || !m_layerViewsInvalid)
        return;
    updateLayerView();
    m_layerViewsInvalid = false;
}

void ViewController::validateCoverView()
{
    if (m_coverUri.isNullish() || !m_coverViewsInvalid)
        return;
    updateCoverView();
    m_coverViewsInvalid = false;
}

void ViewController::updateLayerView()
{
    openEntries(m_layerUri, LAYER_GROUP);
}

void ViewController::updateCoverView()
{
    openEntries(m_coverUri, COVER_GROUP);
}

void ViewController::openEntries(const rt::Value& uri, const QString& part)
{
    const auto* component = skinnable(view());
    // Looked up once for all entries. It is null when the view is not skinnable, and the entries
    // are then opened with a null target.
    const rt::Value group = component ? rt::Value(component->part(part)) : rt::Value::null();
    std::vector<rt::Value> entries;
    // The entries are copied first, so an action that changes the array while it runs does not
    // disturb the loop. A single uri becomes a list of one.
    if (const auto array = uri.as<rt::Array>())
        entries.assign(array->begin(), array->end());
    else
        entries.push_back(uri);
    for (const rt::Value& entry : entries) {
        if (isNavigationEntry(entry)) {
            // The target has to be set before the action runs, so that the action can find the
            // group in its entry. An entry without an action only gets its target.
            entry.set(QStringLiteral("target"), group);
            if (const auto action = entry.get(QStringLiteral("action")).as<kernel::action::IAction>())
                action->execute();
        } else if (entry.toBoolean()) {
            // Null and empty text count as false and are skipped.
            openView(entry, group);
        }
    }
}

QString ViewController::classifier() const
{
    const auto metamodel = this->metamodel().as<model::IItemMetamodel>();
    return metamodel ? metamodel->classifier() : QString();
}

rt::Value ViewController::openView(const rt::Value& uri, const rt::Value& target)
{
    const QString kind = classifier();
    // This also covers layer and cover entries: without a classifier those that are not navigation
    // entries open nothing, while navigation entries still run their actions.
    if (kind.isEmpty())
        return rt::Value();
    rt::Value what = uri;
    if (uri.isString()) {
        what = rt::Value(rt::PlainObject::create(
            {{"classifier", kind}, {"uri", uri}, {"data", data()}, {"context", context()}, {"editable", editable()}}));
    }
    return Surface::viewManager()->open(what, target);
}

void ViewController::viewActivate(const rt::EventPtr& /*event*/) {}

void ViewController::viewActivateHandler(const rt::EventPtr& event)
{
    // The hook runs before the event goes out, so a subclass has done its work by the time the
    // controller's listeners hear of it.
    viewActivate(event);
    dispatchEvent(event);
}

void ViewController::validateProperties()
{
    // Both paths run the same three steps, each guarded by its own invalid mark. Only an
    // invalidated pass goes through updateProperties, where a subclass can add work, and then
    // clears the properties mark.
    if (!propertiesInvalidated()) {
        validateLayerView();
        validateView();
        validateCoverView();
        return;
    }
    updateProperties();
    setPropertiesInvalidated(false);
}

void ViewController::updateProperties(const rt::Value& /*argument*/)
{
    validateLayerView();
    validateView();
    validateCoverView();
}

void ViewController::updateView(const rt::Value& /*argument*/)
{
    openView(uri(), view());
}

void ViewController::viewChangeHandler(const rt::EventPtr& event)
{
    if (const auto change = std::dynamic_pointer_cast<ChangeEvent>(event)) {
        // Built anew at each call, so removal relies on listeners being matched by object and
        // method. Taking it off the old view keeps a replaced view from activating this
        // controller.
        const rt::Listener listener(this, &ViewController::viewActivateHandler);
        if (const auto old = change->oldValue.as<rt::IEventDispatcher>())
            old->removeEventListener(VIEW_ACTIVATE, listener);
        if (const auto now = change->newValue.as<rt::IEventDispatcher>())
            now->addEventListener(VIEW_ACTIVATE, listener);
    }
    // The base handler comes last, when the listener has already moved to the new view.
    Controller::viewChangeHandler(event);
}

void ViewController::modeChangeHandler(const rt::EventPtr& event)
{
    // An empty mode leaves the skin in its present state, and a view without a skin is passed
    // over.
    if (const QString now = mode(); !now.isEmpty())
        if (auto* component = skinnable(view()); component && component->skin())
            component->skin()->setCurrentState(now);
    Controller::modeChangeHandler(event);
}

void ViewController::uriChangeHandler(const rt::EventPtr& /*event*/)
{
    // The base handler is not called; the new uri is read by updateView when the view is next
    // updated.
    invalidateView();
}

} // namespace os::ui::mvc::controller
