/*
 * Ties a view to a model and its metamodel, asking createView and createModel for either one when
 * it is read before being set. Setting one moves a table of listeners from the old object to the
 * new; apart from property and children changes, what is heard there runs a hook and is then
 * dispatched again from the controller. Adapters are made on first read. Changes mark the view
 * invalid, and a later validate call runs the build, configure, update, edit and bind steps. After
 * creation completes, the controller follows the application's start-up phases one by one.
 */
#include "os/ui/mvc/controller/Controller.h"

#include "os/kernel/action/IAction.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/Factory.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/mvc/adapter/BindingAdapter.h"
#include "os/ui/mvc/adapter/DragDropAdapter.h"
#include "os/ui/mvc/adapter/GraphicAdapter.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/adapter/RendererAdapter.h"
#include "os/ui/mvc/adapter/RotationAdapter.h"
#include "os/ui/mvc/adapter/scroller/ScrollerAdapter.h"
#include "os/ui/mvc/controller/IControllerAware.h"
#include "os/ui/mvc/model/IMetamodel.h"
#include "os/ui/mvc/model/Model.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/util/Changes.h"
#include "rt/core/CachedCast.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/log/Log.h"
#include "tk/core/IDeferredContentOwner.h"
#include "tk/core/UIComponent.h"
#include "tk/events/ComponentEvent.h"

namespace os::ui::mvc::controller {

using kernel::event::ChangeEvent;
using util::Changes;

// Publishes the accessors by name for code that holds just a generic object. The strings have to
// agree with the names sent in property-change events, such as "document" or "creationPolicy", so
// that a listener can read back the property it was told about. The getter for "template" is
// called getTemplate because template is a C++ keyword.
RT_DEFINE_CLASS(Controller, "os.ui.mvc.controller::Controller", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .implements<IController>()
        .property("view", &Controller::view, &Controller::setView)
        .property("model", &Controller::model, &Controller::setModel)
        .property("metamodel", &Controller::metamodel, &Controller::setMetamodel)
        .property("metadata", &Controller::metadata, &Controller::setMetadata)
        .property("data", &Controller::data, &Controller::setData)
        .property("context", &Controller::context, &Controller::setContext)
        .property("properties", &Controller::properties, &Controller::setProperties)
        .property("childrenClassification", &Controller::childrenClassification, &Controller::setChildrenClassification)
        .property("childClassification", &Controller::childClassification, &Controller::setChildClassification)
        .property("childFactory", &Controller::childFactory, &Controller::setChildFactory)
        .property("metamodelClassification", &Controller::metamodelClassification,
                  &Controller::setMetamodelClassification)
        .property("metamodelFactory", &Controller::metamodelFactory, &Controller::setMetamodelFactory)
        .property("metadataClassification", &Controller::metadataClassification, &Controller::setMetadataClassification)
        .property("metadataFactory", &Controller::metadataFactory, &Controller::setMetadataFactory)
        .property("dataClassification", &Controller::dataClassification, &Controller::setDataClassification)
        .property("dataFactory", &Controller::dataFactory, &Controller::setDataFactory)
        .property("contextClassification", &Controller::contextClassification, &Controller::setContextClassification)
        .property("contextFactory", &Controller::contextFactory, &Controller::setContextFactory)
        .property("name", &Controller::name, &Controller::setName)
        .property("uid", &Controller::uid, &Controller::setUid)
        .property("label", &Controller::label, &Controller::setLabel)
        .property("type", &Controller::type, &Controller::setType)
        .property("uri", &Controller::uri, &Controller::setUri)
        .property("profile", &Controller::profile, &Controller::setProfile)
        .property("document", &Controller::document, &Controller::setDocument)
        .property("id", &Controller::id, &Controller::setId)
        .property("mode", &Controller::mode, &Controller::setMode)
        .property("template", &Controller::getTemplate, &Controller::setTemplate)
        .property("host", &Controller::host, &Controller::setHost)
        .property("home", &Controller::home, &Controller::setHome)
        .property("source", &Controller::source, &Controller::setSource)
        .property("target", &Controller::target, &Controller::setTarget)
        .property("adapter", &Controller::adapter, &Controller::setAdapter)
        .property("creationPolicy", &Controller::creationPolicy, &Controller::setCreationPolicy)
        .property("destructionPolicy", &Controller::destructionPolicy, &Controller::setDestructionPolicy)
        .property("owner", &Controller::owner, &Controller::setOwner)
        .property("parent", &Controller::parent, &Controller::setParent)
        .property("children", &Controller::children, &Controller::setChildren)
        .property("navigation", &Controller::navigation, &Controller::setNavigation)
        .property("creationCompleted", &Controller::creationCompleted, &Controller::setCreationCompleted)
        .property("propertiesInvalidated", &Controller::propertiesInvalidated, &Controller::setPropertiesInvalidated)
        .property("buildable", &Controller::buildable, &Controller::setBuildable)
        .property("configurable", &Controller::configurable, &Controller::setConfigurable)
        .property("editable", &Controller::editable, &Controller::setEditable)
        .property("editor", &Controller::editor, &Controller::setEditor)
        .property("editorFactory", &Controller::editorFactory, &Controller::setEditorFactory)
        .property("bindingAdapter", &Controller::bindingAdapter, &Controller::setBindingAdapter)
        .property("bindable", &Controller::bindable, &Controller::setBindable)
        .property("actionAdapter", &Controller::actionAdapter, &Controller::setActionAdapter)
        .property("actions", &Controller::actions, &Controller::setActions)
        .property("dataAction", &Controller::dataAction, &Controller::setDataAction)
        .property("rendererAdapter", &Controller::rendererAdapter, &Controller::setRendererAdapter)
        .property("dragDropAdapter", &Controller::dragDropAdapter, &Controller::setDragDropAdapter)
        .property("rotationAdapter", &Controller::rotationAdapter, &Controller::setRotationAdapter)
        .property("paginationAdapter", &Controller::paginationAdapter, &Controller::setPaginationAdapter)
        .property("pageable", &Controller::pageable, &Controller::setPageable)
        .property("scrollerAdapter", &Controller::scrollerAdapter, &Controller::setScrollerAdapter)
        .property("scrollable", &Controller::scrollable, &Controller::setScrollable)
        .property("graphicAdapter", &Controller::graphicAdapter, &Controller::setGraphicAdapter)
        .property("graphical", &Controller::graphical, &Controller::setGraphical)
        .method("initialized", &Controller::initialized)
        .method("createView", &Controller::createView)
        .method("createModel", &Controller::createModel)
        .method("commitProperties", &Controller::commitProperties)
        .method("invalidateProperties", &Controller::invalidateProperties)
        .method("validateProperties", &Controller::validateProperties)
        .method("invalidateModel", &Controller::invalidateModel)
        .method("validateModel", &Controller::validateModel)
        .method("invalidateView", &Controller::invalidateView)
        .method("validateView", &Controller::validateView)
        .method("addTemplateVariable", &Controller::addTemplateVariable)
        .method("removeTemplateVariable", &Controller::removeTemplateVariable)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Missing arguments become null, which the constructor treats as not given; arguments
            // beyond the second are ignored.
            return rt::make<Controller>(args.size() > 0 ? args[0] : rt::Value::null(),
                                        args.size() > 1 ? args[1] : rt::Value::null());
        });
}

namespace {

const rt::Logger& log()
{
    // Built on first call and then shared by the controllers, so no logger is created during
    // static initialisation.
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("os.ui.mvc.controller.Controller"));
    return logger;
}

bool isHeld(const rt::Value& value)
{
    // Tests for presence, not truth: the callers use it to decide whether a view, model or editor
    // still has to be made.
    return !value.isNullish();
}

// A value's text property ("name", "uid"), or none.
QString textOf(const rt::Value& object, const QString& property)
{
    const rt::Object* o = object.objectPtr();
    // A non-object, or an object without the property, gives an empty string. Checking first means
    // readProperty is not asked for a name the object lacks.
    if (!o || !o->containsProperty(property))
        return {};
    const rt::Value v = o->readProperty(property);
    // A null value is turned into an empty string here, so callers have a single form of "no text"
    // to test for.
    return v.isNullish() ? QString() : v.toString();
}

tk::IDeferredContentOwner* deferredContentOwner(const rt::Value& view)
{
    // Gives null both for an empty view and for a view of another kind, since dynamic_cast passes
    // a null pointer through. Callers need just the one check.
    return dynamic_cast<tk::IDeferredContentOwner*>(view.objectPtr());
}

} // namespace

// --- Relay tables

const std::vector<Controller::Relay>& Controller::lifeCycleRelays()
{
    // Each row pairs an event type with the member that handles it. The type is stored by address,
    // so its text is read when listeners are moved and not when the table is built. The rows name
    // no instance, which lets one table serve the controllers together.
    static const std::vector<Relay> relays = {
        {&PREINITIALIZE, &Controller::preinitializeHandler},
        {&INITIALIZE, &Controller::initializeHandler},
        {&CREATION_COMPLETE, &Controller::creationCompleteHandler},
        {&CURRENT_STATE_CHANGE, &Controller::stateChangeHandler},
        {&ADDED_TO_STAGE, &Controller::addedToStageHandler},
        {&REMOVED_FROM_STAGE, &Controller::removedFromStageHandler},
    };
    return relays;
}

const std::vector<Controller::Relay>& Controller::modelRelays()
{
    // These are heard on the model. The METAMODEL_CHANGE row matters most: its handler is what
    // moves the metamodel listeners below from one metamodel to the next.
    static const std::vector<Relay> relays = {
        {&METAMODEL_CHANGE, &Controller::metamodelChangeHandler},
        {&METADATA_CHANGE, &Controller::metadataChangeHandler},
        {&DATA_CHANGE, &Controller::dataChangeHandler},
        {&CONTEXT_CHANGE, &Controller::contextChangeHandler},
        {&PROPERTIES_CHANGE, &Controller::propertiesChangeHandler},
    };
    return relays;
}

const std::vector<Controller::Relay>& Controller::metamodelRelays()
{
    // These are heard on the metamodel itself. The last two rows differ from the rest: their
    // handlers mark the view invalid and do not pass the event on.
    static const std::vector<Relay> relays = {
        {&NAME_CHANGE, &Controller::nameChangeHandler},
        {&URI_CHANGE, &Controller::uriChangeHandler},
        {&PROFILE_CHANGE, &Controller::profileChangeHandler},
        {&rt::PropertyChangeEvent::PROPERTY_CHANGE, &Controller::propertyChangeHandler},
        {&CHILDREN_CHANGE, &Controller::childrenChangeHandler},
    };
    return relays;
}

// --- Construction

Controller::Controller(const rt::Value& view, const rt::Value& model)
{
    // Nothing given means nothing announced, and the view or model is then made on first read.
    // During construction the viewChange and modelChange calls resolve to this class's empty
    // versions, because the derived part does not exist yet; a subclass cannot react to these
    // first changes through its overrides.
    if (isHeld(view))
        setView(view);
    if (isHeld(model))
        setModel(model);
}

Controller::~Controller() = default;

// Takes the document and id, then makes this controller the parent of its children. The children
// have to be set beforehand, as setChildren stores the array without touching their parents.
void Controller::initialized(const rt::Value& document, const QString& id)
{
    setDocument(document);
    setId(id);
    if (!m_children)
        return;
    const auto self = toValue().as<IController>();
    // Entries that are not controllers are passed over, so the array may hold other objects too.
    for (const rt::Value& child : *m_children)
        if (const auto controller = child.as<IController>())
            controller->setParent(self);
}

// --- Shared steps

void Controller::announceOnce(const QString& type, Handler handler, const rt::Value& oldValue,
                              const rt::Value& newValue)
{
    // The controller listens to itself just for this one announcement: the handler removes its own
    // listener as its first step. The field must already hold the new value when this is called,
    // because handlers and hooks read it back through the getters. The old and new values travel
    // in the event, which is how the handler knows what to detach from.
    addEventListener(type, rt::Listener(this, handler));
    dispatchEvent(
        rt::makeEvent<ChangeEvent>(type, false, false, QString(), rt::Value::null(), oldValue, newValue, toValue()));
}

// Takes the listeners in the table off the event's old value and puts them on its new one. A null
// value, or one that does not dispatch events, is skipped on its side alone: going from null to a
// model only adds, and going from a model to null only removes.
void Controller::moveListeners(const rt::EventPtr& event, const std::vector<Relay>& relays, int priority)
{
    const auto change = std::dynamic_pointer_cast<ChangeEvent>(event);
    if (!change)
        return;
    // A freshly built Listener is used for removal, so it has to match the earlier one by object
    // and handler. Leaving the old object connected would let a replaced model or view go on
    // driving this controller.
    if (const auto old = change->oldValue.as<rt::IEventDispatcher>())
        for (const Relay& r : relays)
            old->removeEventListener(*r.type, rt::Listener(this, r.handler));
    if (const auto next = change->newValue.as<rt::IEventDispatcher>())
        for (const Relay& r : relays)
            next->addEventListener(*r.type, rt::Listener(this, r.handler), false, priority);
}

// The hook comes first, so a subclass has finished its own work before outside listeners hear the
// event from this controller.
void Controller::relay(const rt::EventPtr& event, void (Controller::*hook)(const rt::EventPtr&))
{
    (this->*hook)(event);
    dispatchEvent(event);
}

void Controller::announceProperty(const QString& property, const rt::Value& oldValue, const rt::Value& newValue)
{
    // Skips building the event when nobody would hear it.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), property, oldValue, newValue));
}

// For references the controller does not keep alive, announced under an event type of their own.
// The old value is read into a strong local before the field is overwritten, so it is still there
// to be sent with the event.
void Controller::changeWeak(rt::WeakValue& field, const rt::Value& value, const QString& eventType)
{
    const rt::Value old = field.get();
    if (Changes::same(old, value))
        return;
    field = value;
    kernel::event::ChangeNotifier::announce(*this, eventType, old, value);
}

// The same weak storage as changeWeak, but reported as a property change carrying the property's
// name, and therefore sent only if someone listens for that.
void Controller::changeWeakProperty(rt::WeakValue& field, const rt::Value& value, const QString& property)
{
    const rt::Value old = field.get();
    if (Changes::same(old, value))
        return;
    field = value;
    announceProperty(property, old, value);
}

// --- View and model

rt::Value Controller::view() const
{
    // A getter with a side effect: the first read may create the view, announce it and connect the
    // life-cycle listeners. The const_cast is there for that.
    rt::Value current = m_view.get();
    if (isHeld(current))
        return current;
    auto* self = const_cast<Controller*>(this);
    const rt::Value made = self->createView();
    // The base createView returns null, so without an override or a set view this yields null and
    // the next read asks createView again.
    if (!isHeld(made))
        return made;
    // The field is weak, and until keepMadeView runs it is the local value that keeps the new view
    // alive. Announcing first also gives the viewChange hook the chance to put the view under a
    // parent, in which case no extra hold is needed.
    self->setView(made);
    self->keepMadeView(made);
    return m_view.get();
}

void Controller::keepMadeView(const rt::Value& view)
{
    // Until a parent owns it, nobody but this controller would.
    auto* display = dynamic_cast<tk::DisplayObject*>(view.objectPtr());
    // A parent already owns the view, so a second strong reference here would only prolong its
    // life.
    if (display && display->parent())
        return;
    // Holds the view strongly until it is added somewhere. A view that is not a display object has
    // no such moment and stays held until another view is set.
    m_madeView = view;
    if (display)
        display->addEventListener(tk::ComponentEvent::ADDED, rt::Listener(this, &Controller::madeViewAddedHandler));
}

void Controller::madeViewAddedHandler(const rt::EventPtr& event)
{
    auto* display = dynamic_cast<tk::DisplayObject*>(m_madeView.objectPtr());
    // Reacts only when the made view itself was added, not when the event's target is some other
    // object. The first test also covers a view that setView has replaced since: m_madeView is
    // empty then, and a late event from the old view does nothing.
    if (!display || event->targetObject() != display)
        return;
    display->removeEventListener(tk::ComponentEvent::ADDED, rt::Listener(this, &Controller::madeViewAddedHandler));
    // From here on the weak m_view is the controller's only reference, and the parent decides how
    // long the view lives.
    m_madeView = rt::Value::null();
}

// Stores the view weakly: a view passed in from outside must be kept alive by its owner. Only one
// that createView made is held here for a while.
void Controller::setView(const rt::Value& view)
{
    const rt::Value old = m_view.get();
    if (Changes::same(old, view))
        return;
    m_view = view;
    // Drops the hold on an earlier made view once a different one takes its place.
    if (!Changes::same(m_madeView, view))
        m_madeView = rt::Value::null();
    announceOnce(VIEW_CHANGE, &Controller::viewChangeHandler, old, view);
}

rt::Value Controller::model() const
{
    // Made on first read like the view, but held strongly. The getters that forward to the model
    // come through here, so even reading a label can create a model and connect its listeners.
    if (!isHeld(m_model)) {
        auto* self = const_cast<Controller*>(this);
        const rt::Value made = self->createModel();
        if (isHeld(made))
            self->setModel(made);
    }
    return m_model;
}

// The swap is done before the announcement, so model() already returns the new model while
// modelChangeHandler moves the listeners.
void Controller::setModel(const rt::Value& model)
{
    if (Changes::same(m_model, model))
        return;
    const rt::Value old = std::exchange(m_model, model);
    announceOnce(MODEL_CHANGE, &Controller::modelChangeHandler, old, model);
}

// Meant to be overridden. Returning null is allowed and leaves the controller without a view.
rt::Value Controller::createView()
{
    return rt::Value::null();
}

// Gives a controller without a set model a plain Model to store its properties in. An override may
// supply another kind; if that is not an IModel, the forwarding getters return empty values and
// the setters do nothing.
rt::Value Controller::createModel()
{
    return rt::toValue(rt::make<model::Model>());
}

std::shared_ptr<model::IModel> Controller::modelObject() const
{
    // Null when the model is of another type, which is why each forwarder tests the result before
    // using it.
    return rt::cachedAs<model::IModel>(model());
}

// --- Kept on the model

rt::Value Controller::metamodel() const
{
    const auto m = modelObject();
    return m ? m->metamodel() : rt::Value::null();
}

// Sends no event from here. The controller listens for METAMODEL_CHANGE on the model, and
// metamodelChangeHandler then moves the listeners and passes the event on. Metadata, data, context
// and properties follow the same path through their own rows in modelRelays.
void Controller::setMetamodel(const rt::Value& metamodel)
{
    if (const auto m = modelObject())
        m->setMetamodel(metamodel);
}

rt::Value Controller::metadata() const
{
    const auto m = modelObject();
    return m ? m->metadata() : rt::Value::null();
}

void Controller::setMetadata(const rt::Value& metadata)
{
    if (const auto m = modelObject())
        m->setMetadata(metadata);
}

rt::Value Controller::data() const
{
    const auto m = modelObject();
    return m ? m->data() : rt::Value::null();
}

// When the model answers with DATA_CHANGE, dataChangeHandler dispatches it again from this
// controller, and from there it also reaches an editor that takes events.
void Controller::setData(const rt::Value& data)
{
    if (const auto m = modelObject())
        m->setData(data);
}

rt::Value Controller::context() const
{
    const auto m = modelObject();
    return m ? m->context() : rt::Value::null();
}

void Controller::setContext(const rt::Value& context)
{
    if (const auto m = modelObject())
        m->setContext(context);
}

rt::Value Controller::properties() const
{
    const auto m = modelObject();
    return m ? m->properties() : rt::Value::null();
}

void Controller::setProperties(const rt::Value& properties)
{
    if (const auto m = modelObject())
        m->setProperties(properties);
}

// The model's plain parts, by the property-change rule.
#define VESK_MODEL_PROPERTY(Type, Arg, getter, setter, name)                                                           \
    Type Controller::getter() const                                                                                    \
    {                                                                                                                  \
        const auto m = modelObject();                                                                                  \
        return m ? m->getter() : Type();                                                                               \
    }                                                                                                                  \
    void Controller::setter(Arg value)                                                                                 \
    {                                                                                                                  \
        const auto m = modelObject();                                                                                  \
        if (m)                                                                                                         \
            changeProperty(                                                                                            \
                QStringLiteral(name), value, [&] { return m->getter(); }, [&](Arg v) { m->setter(v); });               \
    }

// Each use expands to a getter and a setter. The getter gives an empty string or a null factory
// when there is no IModel; the setter then does nothing. Otherwise the change goes through
// changeProperty, which is handed one function to read the model's value and one to write it. For
// the factories the setter takes a generic value while the getter returns a factory, so the
// conversion is left to the model.
VESK_MODEL_PROPERTY(QString, const QString&, childrenClassification, setChildrenClassification,
                    "childrenClassification")
VESK_MODEL_PROPERTY(QString, const QString&, childClassification, setChildClassification, "childClassification")
VESK_MODEL_PROPERTY(kernel::lang::IFactoryPtr, const rt::Value&, childFactory, setChildFactory, "childFactory")
VESK_MODEL_PROPERTY(QString, const QString&, metamodelClassification, setMetamodelClassification,
                    "metamodelClassification")
VESK_MODEL_PROPERTY(kernel::lang::IFactoryPtr, const rt::Value&, metamodelFactory, setMetamodelFactory,
                    "metamodelFactory")
VESK_MODEL_PROPERTY(QString, const QString&, metadataClassification, setMetadataClassification,
                    "metadataClassification")
VESK_MODEL_PROPERTY(kernel::lang::IFactoryPtr, const rt::Value&, metadataFactory, setMetadataFactory, "metadataFactory")
VESK_MODEL_PROPERTY(QString, const QString&, dataClassification, setDataClassification, "dataClassification")
VESK_MODEL_PROPERTY(kernel::lang::IFactoryPtr, const rt::Value&, dataFactory, setDataFactory, "dataFactory")
VESK_MODEL_PROPERTY(QString, const QString&, contextClassification, setContextClassification, "contextClassification")
VESK_MODEL_PROPERTY(kernel::lang::IFactoryPtr, const rt::Value&, contextFactory, setContextFactory, "contextFactory")

#undef VESK_MODEL_PROPERTY

rt::Value Controller::createMetamodel()
{
    const auto m = modelObject();
    return m ? m->createMetamodel() : rt::Value::null();
}

rt::Value Controller::createMetadata()
{
    const auto m = modelObject();
    return m ? m->createMetadata() : rt::Value::null();
}

rt::Value Controller::createData()
{
    const auto m = modelObject();
    return m ? m->createData() : rt::Value::null();
}

rt::Value Controller::createContext()
{
    const auto m = modelObject();
    return m ? m->createContext() : rt::Value::null();
}

rt::Value Controller::createProperties()
{
    const auto m = modelObject();
    return m ? m->createProperties() : rt::Value::null();
}

// --- Kept on the metamodel

QString Controller::name() const
{
    // The metamodel's name wins if it is not empty; otherwise the view's own "name" property is
    // used. With an empty metamodel name and a view named "list", the result is "list". The view
    // is not read, and so not created, when the metamodel has a name.
    if (const auto m = metamodel().as<kernel::lang::INameAware>(); m && !m->name().isEmpty())
        return m->name();
    return textOf(view(), QStringLiteral("name"));
}

// Writes to the metamodel alone. The view gets the name later, in nameChangeHandler, once the
// metamodel reports NAME_CHANGE. Without a metamodel that takes names the call has no effect.
void Controller::setName(const QString& name)
{
    if (const auto m = metamodel().as<kernel::lang::INameAware>())
        m->setName(name);
}

QString Controller::uid() const
{
    // The same fallback as for name, but it needs a full IMetamodel and not just something with a
    // name.
    if (const auto m = metamodel().as<model::IMetamodel>(); m && !m->uid().isEmpty())
        return m->uid();
    return textOf(view(), QStringLiteral("uid"));
}

void Controller::setUid(const QString& uid)
{
    const auto m = metamodel().as<model::IMetamodel>();
    // The value read for comparison is the controller's uid(), fallback included. With an empty
    // metamodel uid and a view uid of "v1", changeProperty is therefore given "v1" as the present
    // value, not an empty string.
    if (m)
        changeProperty(
            QStringLiteral("uid"), uid, [this] { return this->uid(); }, [&](const QString& v) { m->setUid(v); });
}

QString Controller::label() const
{
    const auto m = metamodel().as<model::IMetamodel>();
    return m ? m->label() : QString();
}

// Label and type have no event of their own in metamodelRelays, so the change is announced here
// through changeProperty, unlike name, uri and profile.
void Controller::setLabel(const QString& label)
{
    const auto m = metamodel().as<model::IMetamodel>();
    if (m)
        changeProperty(
            QStringLiteral("label"), label, [&] { return m->label(); }, [&](const QString& v) { m->setLabel(v); });
}

QString Controller::type() const
{
    const auto m = metamodel().as<model::IMetamodel>();
    return m ? m->type() : QString();
}

void Controller::setType(const QString& type)
{
    const auto m = metamodel().as<model::IMetamodel>();
    if (m)
        changeProperty(
            QStringLiteral("type"), type, [&] { return m->type(); }, [&](const QString& v) { m->setType(v); });
}

rt::Value Controller::uri() const
{
    const auto m = metamodel().as<kernel::lang::IUriAware>();
    return m ? m->uri() : rt::Value::null();
}

// The metamodel only needs to be IUriAware. Its URI_CHANGE is what uriChangeHandler passes on, so
// nothing is announced here.
void Controller::setUri(const rt::Value& uri)
{
    if (const auto m = metamodel().as<kernel::lang::IUriAware>())
        m->setUri(uri);
}

QString Controller::profile() const
{
    const auto m = metamodel().as<kernel::lang::IProfileAware>();
    return m ? m->profile() : QString();
}

void Controller::setProfile(const QString& profile)
{
    if (const auto m = metamodel().as<kernel::lang::IProfileAware>())
        m->setProfile(profile);
}

// --- Kept on the controller

void Controller::setDocument(const rt::Value& document)
{
    // Held weakly: the document is not kept alive by its controller.
    changeWeakProperty(m_document, document, QStringLiteral("document"));
}

void Controller::setId(const QString& id)
{
    Changes::propertyChange(*this, m_id, id, QStringLiteral("id"));
}

void Controller::setMode(const QString& mode)
{
    if (m_mode == mode)
        return;
    // The previous mode has to be saved as the field is overwritten, since the event carries both.
    const QString old = std::exchange(m_mode, mode);
    announceOnce(MODE_CHANGE, &Controller::modeChangeHandler, old, mode);
}

void Controller::setTemplate(const rt::Value& value)
{
    const rt::Value old = m_template.get();
    if (Changes::same(old, value))
        return;
    // The template is held weakly as well. Its handler takes this controller's view away from the
    // old template's controller and gives it to the new one.
    m_template = value;
    announceOnce(TEMPLATE_CHANGE, &Controller::templateChangeHandler, old, value);
}

void Controller::setHost(const rt::Value& host)
{
    changeWeak(m_host, host, HOST_CHANGE);
}

void Controller::setHome(const rt::Value& home)
{
    changeWeak(m_home, home, HOME_CHANGE);
}

void Controller::setSource(const rt::Value& source)
{
    changeWeak(m_source, source, SOURCE_CHANGE);
}

void Controller::setTarget(const rt::Value& target)
{
    changeWeak(m_target, target, TARGET_CHANGE);
}

void Controller::setAdapter(const rt::Value& adapter)
{
    Changes::change(*this, m_adapter, adapter, ADAPTER_CHANGE);
}

// A policy set on the controller comes first, then the one the view reports, if the view manages
// deferred content. Only the fallback reads view(), so an explicit policy does not cause a view to
// be made.
QString Controller::creationPolicy() const
{
    if (!m_creationPolicy.isEmpty())
        return m_creationPolicy;
    if (const auto* owner = deferredContentOwner(view()))
        return owner->creationPolicy();
    return {};
}

void Controller::setCreationPolicy(const QString& creationPolicy)
{
    changeProperty(
        QStringLiteral("creationPolicy"), creationPolicy, [this] { return this->creationPolicy(); },
        [this](const QString& policy) {
            // Stored before it is passed on, so the getter already answers with the new policy
            // while the view reacts.
            m_creationPolicy = policy;
            // An empty policy clears the controller's own value and leaves the view as it is.
            // After setting "all" and then "", creationPolicy() no longer answers from the field
            // and returns whatever the view reports.
            if (policy.isEmpty())
                return;
            if (auto* owner = deferredContentOwner(view()))
                owner->setCreationPolicy(policy);
        });
}

void Controller::setDestructionPolicy(const QString& destructionPolicy)
{
    Changes::propertyChange(*this, m_destructionPolicy, destructionPolicy, QStringLiteral("destructionPolicy"));
}

void Controller::setOwner(const rt::Value& owner)
{
    changeWeakProperty(m_owner, owner, QStringLiteral("owner"));
}

IControllerPtr Controller::parent() const
{
    // Null when no parent is set. The reference is weak because the parent may hold this
    // controller in its children array, and two strong references would keep both alive forever.
    return m_parent.get().as<IController>();
}

void Controller::setParent(const IControllerPtr& parent)
{
    changeWeakProperty(m_parent, rt::toValue(parent), QStringLiteral("parent"));
}

void Controller::setChildren(const rt::ArrayPtr& children)
{
    // Stores and announces the array only; the children learn their parent in initialized().
    Changes::propertyChange(*this, m_children, children, QStringLiteral("children"));
}

void Controller::setNavigation(const std::shared_ptr<navigation::INavigation>& navigation)
{
    Changes::propertyChange(*this, m_navigation, navigation, QStringLiteral("navigation"));
}

void Controller::setCreationCompleted(bool completed)
{
    Changes::propertyChange(*this, m_creationCompleted, completed, QStringLiteral("creationCompleted"));
}

void Controller::setPropertiesInvalidated(bool invalidated)
{
    // Goes through a property change, so marking and clearing can both be observed. The flags for
    // the model and view passes are plain members and change silently.
    Changes::propertyChange(*this, m_propertiesInvalidated, invalidated, QStringLiteral("propertiesInvalidated"));
}

void Controller::setBuildable(bool buildable)
{
    Changes::propertyChange(*this, m_buildable, buildable, QStringLiteral("buildable"));
}

void Controller::setConfigurable(bool configurable)
{
    Changes::propertyChange(*this, m_configurable, configurable, QStringLiteral("configurable"));
}

void Controller::setEditable(bool editable)
{
    Changes::propertyChange(*this, m_editable, editable, QStringLiteral("editable"));
}

// --- Editor

rt::Value Controller::editor() const
{
    // The first read makes the editor through createEditor and sets it, which runs the whole
    // editor change. Without a factory nothing is made, and the next read tries again.
    if (!isHeld(m_editor)) {
        auto* self = const_cast<Controller*>(this);
        self->setEditor(self->createEditor());
    }
    return m_editor;
}

void Controller::setEditor(const rt::Value& editor)
{
    if (Changes::same(m_editor, editor))
        return;
    // The field is filled before view() is called below. That call may create the view, and code
    // that reads editor() meanwhile then finds this editor instead of starting to make another.
    const rt::Value old = std::exchange(m_editor, editor);
    // The editor gets its host before EDITOR_CHANGE goes out, so listeners meet an editor already
    // attached to the view. An unchanged host is not set again. A null editor, or one that takes
    // no host, skips this.
    if (const auto hosted = editor.as<kernel::lang::IHostAware>()) {
        const rt::Value view = this->view();
        if (!Changes::same(hosted->host(), view))
            hosted->setHost(view);
    }
    announceOnce(EDITOR_CHANGE, &Controller::editorChangeHandler, old, editor);
}

// The value is first turned into a factory. An editor that already exists stays; the new factory
// is used the next time one has to be made.
void Controller::setEditorFactory(const rt::Value& factory)
{
    Changes::propertyChange(*this, m_editorFactory, kernel::lang::Factory::asFactory(factory),
                            QStringLiteral("editorFactory"));
}

rt::Value Controller::createEditor()
{
    return m_editorFactory ? m_editorFactory->create() : rt::Value::null();
}

// --- Adapters

template <class A>
std::shared_ptr<A> Controller::adapterOf(std::shared_ptr<A>& field) const
{
    // Makes the default adapter, bound to this controller, the first time it is needed. No event
    // is sent for it. Asking even a yes/no question such as pageable() is enough to create the
    // adapter behind it.
    if (!field)
        field = rt::make<A>(toValue().as<IController>());
    return field;
}

template <class A>
void Controller::replaceAdapter(std::shared_ptr<A>& field, const std::shared_ptr<A>& adapter, const QString& property)
{
    // The present value is read with adapterOf, so replacing an adapter that was never used can
    // create the default one first, to serve as the old value.
    changeProperty(
        property, adapter, [&] { return adapterOf(field); },
        [&](const std::shared_ptr<A>& next) {
            // Null is accepted and works as a reset: the field is emptied and the next read makes
            // a fresh default adapter. A given adapter is pointed at this controller, as a default
            // one is from its construction.
            field = next;
            if (next)
                next->setController(toValue().as<IController>());
        });
}

std::shared_ptr<adapter::BindingAdapter> Controller::bindingAdapter() const
{
    return adapterOf(m_bindingAdapter);
}

void Controller::setBindingAdapter(const std::shared_ptr<adapter::BindingAdapter>& adapter)
{
    replaceAdapter(m_bindingAdapter, adapter, QStringLiteral("bindingAdapter"));
}

// The flag lives on the adapter, not here. Replacing the adapter therefore also replaces the flag;
// the same goes for pageable, scrollable and graphical.
bool Controller::bindable() const
{
    return bindingAdapter()->bindable();
}

void Controller::setBindable(bool bindable)
{
    changeProperty(
        QStringLiteral("bindable"), bindable, [this] { return this->bindable(); },
        [this](bool v) { bindingAdapter()->setBindable(v); });
}

std::shared_ptr<adapter::ActionAdapter> Controller::actionAdapter() const
{
    return adapterOf(m_actionAdapter);
}

void Controller::setActionAdapter(const std::shared_ptr<adapter::ActionAdapter>& adapter)
{
    replaceAdapter(m_actionAdapter, adapter, QStringLiteral("actionAdapter"));
}

rt::ArrayPtr Controller::actions() const
{
    return actionAdapter()->actions();
}

// Reads and writes both go through actionAdapter(), so the actions belong to whichever adapter is
// set at that moment and are not carried over to a new one.
void Controller::setActions(const rt::ArrayPtr& actions)
{
    changeProperty(
        QStringLiteral("actions"), actions, [this] { return this->actions(); },
        [this](const rt::ArrayPtr& v) { actionAdapter()->setActions(v); });
}

std::shared_ptr<kernel::action::IAction> Controller::dataAction() const
{
    return actionAdapter()->dataAction();
}

void Controller::setDataAction(const std::shared_ptr<kernel::action::IAction>& action)
{
    changeProperty(
        QStringLiteral("dataAction"), action, [this] { return this->dataAction(); },
        [this](const std::shared_ptr<kernel::action::IAction>& v) { actionAdapter()->setDataAction(v); });
}

std::shared_ptr<adapter::RendererAdapter> Controller::rendererAdapter() const
{
    return adapterOf(m_rendererAdapter);
}

void Controller::setRendererAdapter(const std::shared_ptr<adapter::RendererAdapter>& adapter)
{
    replaceAdapter(m_rendererAdapter, adapter, QStringLiteral("rendererAdapter"));
}

std::shared_ptr<adapter::DragDropAdapter> Controller::dragDropAdapter() const
{
    return adapterOf(m_dragDropAdapter);
}

void Controller::setDragDropAdapter(const std::shared_ptr<adapter::DragDropAdapter>& adapter)
{
    replaceAdapter(m_dragDropAdapter, adapter, QStringLiteral("dragDropAdapter"));
}

std::shared_ptr<adapter::RotationAdapter> Controller::rotationAdapter() const
{
    return adapterOf(m_rotationAdapter);
}

void Controller::setRotationAdapter(const std::shared_ptr<adapter::RotationAdapter>& adapter)
{
    replaceAdapter(m_rotationAdapter, adapter, QStringLiteral("rotationAdapter"));
}

std::shared_ptr<adapter::PaginationAdapter> Controller::paginationAdapter() const
{
    return adapterOf(m_paginationAdapter);
}

void Controller::setPaginationAdapter(const std::shared_ptr<adapter::PaginationAdapter>& adapter)
{
    replaceAdapter(m_paginationAdapter, adapter, QStringLiteral("paginationAdapter"));
}

bool Controller::pageable() const
{
    return paginationAdapter()->pageable();
}

void Controller::setPageable(bool pageable)
{
    changeProperty(
        QStringLiteral("pageable"), pageable, [this] { return this->pageable(); },
        [this](bool v) { paginationAdapter()->setPageable(v); });
}

std::shared_ptr<adapter::scroller::ScrollerAdapter> Controller::scrollerAdapter() const
{
    return adapterOf(m_scrollerAdapter);
}

void Controller::setScrollerAdapter(const std::shared_ptr<adapter::scroller::ScrollerAdapter>& adapter)
{
    replaceAdapter(m_scrollerAdapter, adapter, QStringLiteral("scrollerAdapter"));
}

bool Controller::scrollable() const
{
    return scrollerAdapter()->scrollable();
}

void Controller::setScrollable(bool scrollable)
{
    changeProperty(
        QStringLiteral("scrollable"), scrollable, [this] { return this->scrollable(); },
        [this](bool v) { scrollerAdapter()->setScrollable(v); });
}

std::shared_ptr<adapter::GraphicAdapter> Controller::graphicAdapter() const
{
    return adapterOf(m_graphicAdapter);
}

void Controller::setGraphicAdapter(const std::shared_ptr<adapter::GraphicAdapter>& adapter)
{
    replaceAdapter(m_graphicAdapter, adapter, QStringLiteral("graphicAdapter"));
}

bool Controller::graphical() const
{
    return graphicAdapter()->graphical();
}

void Controller::setGraphical(bool graphical)
{
    changeProperty(
        QStringLiteral("graphical"), graphical, [this] { return this->graphical(); },
        [this](bool v) { graphicAdapter()->setGraphical(v); });
}

// --- Hooks (empty in the base)

void Controller::preinitialize(const rt::EventPtr&) {}
// This hook and its neighbours up to removedFromStage follow the view's life cycle. They run
// before the event is dispatched again from the controller. Being empty, they can be overridden
// without calling the base version.
void Controller::initialize(const rt::EventPtr&) {}
void Controller::creationComplete(const rt::EventPtr&) {}
void Controller::stateChange(const rt::EventPtr&) {}
void Controller::addedToStage(const rt::EventPtr&) {}
void Controller::removedFromStage(const rt::EventPtr&) {}
// The four hooks from here to complete run in this order, one for each start-up phase of the
// application. They are reached only if an application controller exists when the view reports
// creation complete.
void Controller::applicationComplete(const rt::EventPtr&) {}
void Controller::applicationContextComplete(const rt::EventPtr&) {}
void Controller::applicationModelComplete(const rt::EventPtr&) {}
void Controller::complete(const rt::EventPtr&) {}
// Called after the life-cycle listeners have been moved to the new view, so an override can rely
// on them being in place.
void Controller::viewChange(const rt::EventPtr&) {}
void Controller::modelChange(const rt::EventPtr&) {}
void Controller::metamodelChange(const rt::EventPtr&) {}
void Controller::metadataChange(const rt::EventPtr&) {}
void Controller::dataChange(const rt::EventPtr&) {}
void Controller::contextChange(const rt::EventPtr&) {}
void Controller::propertiesChange(const rt::EventPtr&) {}
void Controller::nameChange(const rt::EventPtr&) {}
void Controller::uriChange(const rt::EventPtr&) {}
void Controller::profileChange(const rt::EventPtr&) {}
void Controller::modeChange(const rt::EventPtr&) {}
void Controller::templateChange(const rt::EventPtr&) {}
void Controller::editorChange(const rt::EventPtr&) {}
// Called by another controller that uses this one's owner as its template; the argument is that
// controller's view. removeTemplateVariable is the counterpart when its template changes.
void Controller::addTemplateVariable(const rt::Value&) {}
void Controller::removeTemplateVariable(const rt::Value&) {}
// The four model steps are called by validateModel in the order written here. Build, configure and
// edit depend on their switches; update does not.
void Controller::buildModel(const rt::Value&) {}
void Controller::configureModel(const rt::Value&) {}
void Controller::updateModel(const rt::Value&) {}
void Controller::editModel(const rt::Value&) {}
// The argument tells whether the children changed since the last pass, so an override can rebuild
// them only when needed.
void Controller::buildView(const rt::Value&) {}
void Controller::configureView(const rt::Value&) {}
void Controller::updateView(const rt::Value&) {}
void Controller::editView(const rt::Value&) {}

// --- Handlers of the controller's own changes

void Controller::viewChangeHandler(const rt::EventPtr& event)
{
    // Ends the listening that announceOnce began; the next setView adds it again.
    removeEventListener(VIEW_CHANGE, rt::Listener(this, &Controller::viewChangeHandler));
    // The listeners are registered at LIFE_CYCLE_PRIORITY, while those for the model and metamodel
    // use 0. They are moved before the hook runs, so the hook sees a connected view.
    moveListeners(event, lifeCycleRelays(), LIFE_CYCLE_PRIORITY);
    viewChange(event);
}

void Controller::modelChangeHandler(const rt::EventPtr& event)
{
    removeEventListener(MODEL_CHANGE, rt::Listener(this, &Controller::modelChangeHandler));
    // Moves the five model listeners. The event needs no further dispatch, as announceOnce already
    // sent it from this controller.
    moveListeners(event, modelRelays(), 0);
    modelChange(event);
}

void Controller::modeChangeHandler(const rt::EventPtr& event)
{
    // Must come before the dispatch below: the same event goes out again from here, and a handler
    // still registered would call itself without end.
    removeEventListener(MODE_CHANGE, rt::Listener(this, &Controller::modeChangeHandler));
    modeChange(event);
    dispatchEvent(event);
}

void Controller::templateChangeHandler(const rt::EventPtr& event)
{
    removeEventListener(TEMPLATE_CHANGE, rt::Listener(this, &Controller::templateChangeHandler));
    // Only templates that know their controller take part. A plain object, or null, on either side
    // is skipped.
    if (const auto change = std::dynamic_pointer_cast<ChangeEvent>(event)) {
        const auto controllerOf = [](const rt::Value& value) -> IControllerPtr {
            const auto aware = value.as<IControllerAware>();
            return aware ? aware->controller() : nullptr;
        };
        // The old template lets go of the view before the new one receives it, so the view is not
        // registered with both at once.
        if (const auto old = controllerOf(change->oldValue))
            old->removeTemplateVariable(view());
        if (const auto next = controllerOf(change->newValue))
            next->addTemplateVariable(view());
    }
    templateChange(event);
}

void Controller::editorChangeHandler(const rt::EventPtr& event)
{
    removeEventListener(EDITOR_CHANGE, rt::Listener(this, &Controller::editorChangeHandler));
    if (const auto change = std::dynamic_pointer_cast<ChangeEvent>(event)) {
        // A forward was only set up for an old editor that dispatches events. It is kept in a
        // member because it wraps a function made on the spot, which cannot be rebuilt for removal
        // the way an object and method pair can. The exchange empties the member at the same time.
        if (change->oldValue.is<rt::IEventDispatcher>())
            removeEventListener(DATA_CHANGE, std::exchange(m_editorForward, rt::Listener()));
        if (const auto next = change->newValue.as<rt::IEventDispatcher>()) {
            // The controller owns its editor: the forward holds it weakly.
            const std::weak_ptr<rt::IEventDispatcher> weak = next;
            m_editorForward = rt::Listener::bound(change->newValue.objectPtr(), [weak](const rt::EventPtr& e) {
                if (const auto editor = weak.lock())
                    editor->dispatchEvent(e);
            });
            // From now on a DATA_CHANGE travels from the model to dataChangeHandler, out of this
            // controller, and through the forward into the editor.
            addEventListener(DATA_CHANGE, m_editorForward);
        }
        if (const auto hosted = change->newValue.as<kernel::lang::IHostAware>())
            hosted->setHost(view());
        // The forward only covers later changes, so the current data is handed over now. The
        // context is also handed over once, with no forward for later changes.
        if (const auto aware = change->newValue.as<kernel::data::IDataAware>())
            aware->setData(data());
        if (const auto aware = change->newValue.as<kernel::lang::IContextAware>())
            aware->setContext(context());
    }
    editorChange(event);
}

// --- Relays of the model and the metamodel

void Controller::metamodelChangeHandler(const rt::EventPtr& event)
{
    // Done before the relay, so the metamodelChange hook and outside listeners can alter the new
    // metamodel and have this controller hear it.
    moveListeners(event, metamodelRelays(), 0);
    relay(event, &Controller::metamodelChange);
}

void Controller::metadataChangeHandler(const rt::EventPtr& event)
{
    relay(event, &Controller::metadataChange);
}

// Besides outside listeners, the dispatch in relay reaches the editor's forward registered by
// editorChangeHandler.
void Controller::dataChangeHandler(const rt::EventPtr& event)
{
    relay(event, &Controller::dataChange);
}

void Controller::contextChangeHandler(const rt::EventPtr& event)
{
    relay(event, &Controller::contextChange);
}

void Controller::propertiesChangeHandler(const rt::EventPtr& event)
{
    relay(event, &Controller::propertiesChange);
}

void Controller::nameChangeHandler(const rt::EventPtr& event)
{
    const rt::Value view = this->view();
    if (rt::Object* target = view.objectPtr()) {
        const auto metamodel = this->metamodel().as<model::IMetamodel>();
        // Copies the name onto the view if the view has such a property. An empty metamodel name
        // is not copied: the view keeps its own, which name() then falls back to. This precedes
        // the relay, so listeners find the view already renamed.
        if (metamodel && !metamodel->name().isEmpty() && target->containsProperty(QStringLiteral("name")))
            target->writeProperty(QStringLiteral("name"), metamodel->name());
    }
    relay(event, &Controller::nameChange);
}

void Controller::uriChangeHandler(const rt::EventPtr& event)
{
    relay(event, &Controller::uriChange);
}

void Controller::profileChangeHandler(const rt::EventPtr& event)
{
    relay(event, &Controller::profileChange);
}

void Controller::propertyChangeHandler(const rt::EventPtr& /*event*/)
{
    // Marks the view for a new pass and keeps the event to itself. While the controller is not
    // buildable the change leaves no mark, so switching buildable on later does not catch up on
    // it.
    if (buildable())
        invalidateView();
}

void Controller::childrenChangeHandler(const rt::EventPtr& /*event*/)
{
    if (!buildable())
        return;
    invalidateView();
    // Lets the next validateView call buildView with true. A property change alone sets just the
    // view flag, so buildView then gets false.
    _childrenInvalidated = true;
}

// --- Relays of the view's life cycle

void Controller::preinitializeHandler(const rt::EventPtr& event)
{
    relay(event, &Controller::preinitialize);
}

void Controller::initializeHandler(const rt::EventPtr& event)
{
    relay(event, &Controller::initialize);
}

void Controller::creationCompleteHandler(const rt::EventPtr& event)
{
    // Set before the relay, so the creationComplete hook and listeners already read
    // creationCompleted as true.
    setCreationCompleted(true);
    relay(event, &Controller::creationComplete);
    // Joins the chain of application phases. Without an application controller the chain does not
    // start, and none of the later phase handlers is called.
    if (const auto app = ApplicationController::getInstance())
        joinPhase(app, QStringLiteral("creationCompleteHandler"), QStringLiteral("applicationCompleted"),
                  APPLICATION_COMPLETE, &Controller::applicationCompleteHandler,
                  [&app] { return rt::Value(app->applicationCompleted()); });
}

void Controller::stateChangeHandler(const rt::EventPtr& event)
{
    relay(event, &Controller::stateChange);
}

void Controller::addedToStageHandler(const rt::EventPtr& event)
{
    relay(event, &Controller::addedToStage);
}

void Controller::removedFromStageHandler(const rt::EventPtr& event)
{
    relay(event, &Controller::removedFromStage);
}

// --- Start-up phases

void Controller::joinPhase(const std::shared_ptr<rt::IEventDispatcher>& source, const QString& step,
                           const QString& awaited, const QString& type, Handler handler,
                           const std::function<rt::Value()>& flag)
{
    // The flag is read only for the line: reading the uri would make the model.
    if (log().isDebugEnabled())
        log().debug(QStringLiteral("{0}: {1} = {2}, {3}"), step, awaited, flag(), toString());
    // Registers for the next phase whatever the flag says; step, awaited and flag serve the debug
    // line alone. The flag is passed as a function so that its cost is paid only when the line is
    // written. It is called before this method returns, which is why callers may capture their
    // local app by reference.
    source->addEventListener(type, rt::Listener(this, handler));
}

void Controller::applicationCompleteHandler(const rt::EventPtr& event)
{
    if (const auto app = ApplicationController::getInstance()) {
        // Each phase is awaited once: the listener is taken off before the next one is added.
        app->removeEventListener(APPLICATION_COMPLETE, rt::Listener(this, &Controller::applicationCompleteHandler));
        // Joined before the relay below, so that if the hook itself brings on the next phase, this
        // controller is already listening.
        joinPhase(app, QStringLiteral("applicationCompleteHandler"), QStringLiteral("applicationContextCompleted"),
                  APPLICATION_CONTEXT_COMPLETE, &Controller::applicationContextCompleteHandler,
                  [&app] { return rt::Value(app->applicationContextCompleted()); });
    }
    relay(event, &Controller::applicationComplete);
}

void Controller::applicationContextCompleteHandler(const rt::EventPtr& event)
{
    if (const auto app = ApplicationController::getInstance()) {
        // The same hand-over as in the phase before, now waiting for the application's model.
        app->removeEventListener(APPLICATION_CONTEXT_COMPLETE,
                                 rt::Listener(this, &Controller::applicationContextCompleteHandler));
        joinPhase(app, QStringLiteral("applicationContextCompleteHandler"), QStringLiteral("applicationModelCompleted"),
                  APPLICATION_MODEL_COMPLETE, &Controller::applicationModelCompleteHandler,
                  [&app] { return rt::Value(app->applicationModelCompleted()); });
    }
    relay(event, &Controller::applicationContextComplete);
}

void Controller::applicationModelCompleteHandler(const rt::EventPtr& event)
{
    if (const auto app = ApplicationController::getInstance()) {
        app->removeEventListener(APPLICATION_MODEL_COMPLETE,
                                 rt::Listener(this, &Controller::applicationModelCompleteHandler));
        // The last link waits for COMPLETE. It logs the uri, and reading that goes through the
        // metamodel and so may make the model, but only with debug logging on.
        joinPhase(app, QStringLiteral("applicationModelCompleteHandler"), QStringLiteral("uri"), COMPLETE,
                  &Controller::completeHandler, [this] { return uri(); });
    }
    relay(event, &Controller::applicationModelComplete);
}

void Controller::completeHandler(const rt::EventPtr& event)
{
    // Brings the view up to date first, so the complete hook and listeners see it built. If
    // nothing was marked invalid this does no work.
    validateView();
    relay(event, &Controller::complete);
}

// --- Properties pass

void Controller::commitProperties()
{
    validateProperties();
}

void Controller::invalidateProperties()
{
    // Only raises the flag and announces it; the work waits for commitProperties or
    // validateProperties.
    setPropertiesInvalidated(true);
}

void Controller::validateProperties()
{
    // The view is checked on both paths: directly here when the properties are unchanged,
    // otherwise through updateProperties.
    if (!m_propertiesInvalidated) {
        validateView();
        return;
    }
    updateProperties();
    // Cleared after the update, so an exception leaves the flag up and the next pass tries again.
    // An invalidateProperties call made during the update is cleared along with it.
    setPropertiesInvalidated(false);
}

void Controller::updateProperties(const rt::Value& /*argument*/)
{
    // On the invalidated path this is the only call that validates the view, so an override has to
    // call this version or validateView itself.
    validateView();
}

// --- Model cycle

void Controller::invalidateModel()
{
    _modelInvalidated = true;
}

// Runs the model steps in a fixed order: build, configure, update, edit, then binding input. Later
// steps can rely on what earlier ones set up. The flag is lowered last, so an invalidateModel call
// from inside a step does not cause a second pass.
void Controller::validateModel()
{
    if (!_modelInvalidated)
        return;
    // Unlike buildView, which is told whether the children changed, the model build is given true
    // on each pass.
    if (buildable())
        buildModel(true);
    if (configurable())
        configureModel();
    updateModel();
    if (editable())
        editModel();
    // Reading bindable() creates the default binding adapter if there is none yet.
    if (bindable())
        bindingAdapter()->validateInput();
    _modelInvalidated = false;
}

// --- View cycle

void Controller::invalidateView()
{
    _viewInvalidated = true;
    // Asks a toolkit component for a properties pass of its own. For another kind of view, or
    // none, only the flag is set and the work waits until someone calls validateView. Reading
    // view() here can also create the view.
    if (auto* component = dynamic_cast<tk::UIComponent*>(view().objectPtr()))
        component->invalidateProperties();
}

// The view's counterpart of validateModel, ending with binding output instead of input. Say the
// metamodel reports CHILDREN_CHANGE on a buildable controller: both flags go up and the pass calls
// buildView(true), then lowers both. A PROPERTY_CHANGE after that raises the view flag alone, so
// the next pass calls buildView(false).
void Controller::validateView()
{
    if (!_viewInvalidated)
        return;
    if (buildable())
        buildView(_childrenInvalidated);
    if (configurable())
        configureView();
    updateView();
    if (editable())
        editView();
    if (bindable())
        bindingAdapter()->validateOutput();
    // Both flags are lowered together at the end. The build step needs the children flag until
    // then, and marks made by the steps themselves are cleared without another pass.
    _viewInvalidated = false;
    _childrenInvalidated = false;
}

} // namespace os::ui::mvc::controller
