#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/ui/mvc/controller/IController.h"
#include "os/ui/util/Changes.h"
#include "rt/core/WeakValue.h"

#include <climits>
#include <functional>

namespace os::ui::mvc::model {
class IModel;
}

namespace os::ui::mvc::controller {

// The base of every controller. It holds the component's state: the model
// (made on first read by createModel), through it the metamodel, and the
// values the component forwards; it relays the component's life-cycle
// events, the model's and the metamodel's changes and the application's
// start-up phases, and it runs the invalidate and validate cycle.
//
// Relays. A relayed event keeps its type and, for a ChangeEvent, its source
// (the model or metamodel that changed). Life-cycle listeners on the view
// take the highest priority, so the controller's hook and re-dispatch come
// before the component's own listeners. Replacing `view`, `model`, `mode`,
// `template` or `editor` arms a one-shot handler for its own change event
// just before announcing it; the handler moves the listeners and calls the
// hook named after the event.
//
// Start-up phases. Once its view has completed creation, a controller joins
// the application controller's phases one at a time (when one exists then)
// and from its first "complete" on validates its view at every "complete".
//
// Lifetime. The component owns its controller; the controller sees its view
// weakly (a view it made itself with createView it keeps until the view has
// a parent), as it sees its owner, parent, document, host, home, template,
// source and target. It owns its model, editor, children and adapters, and
// adapters see it weakly. Every listener it registers is a member listener,
// which the dispatcher holds weakly: neither its view, its model nor the
// application controller keeps a controller alive, so a later "complete"
// reaches only the controllers that still live.
//
// A kind that overrides a handler or createView/createModel sets the view
// and model from its own constructor (a base constructor reaches only the
// base's handlers).
class Controller : public kernel::event::OnDemandEventDispatcher, public virtual IController {
    RT_OBJECT
public:
    static inline const QString BUILD = QStringLiteral("build");
    static inline const QString CONFIGURE = QStringLiteral("configure");
    static inline const QString EDIT = QStringLiteral("edit");
    static inline const QString APPLICATION_COMPLETE = QStringLiteral("applicationComplete");
    static inline const QString APPLICATION_CONTEXT_COMPLETE = QStringLiteral("applicationContextComplete");
    static inline const QString APPLICATION_MODEL_COMPLETE = QStringLiteral("applicationModelComplete");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString CONTROLLER_CHANGE = QStringLiteral("controllerChange");
    static inline const QString VIEW_CHANGE = QStringLiteral("viewChange");
    static inline const QString MODEL_CHANGE = QStringLiteral("modelChange");
    static inline const QString METAMODEL_CHANGE = QStringLiteral("metamodelChange");
    static inline const QString METADATA_CHANGE = QStringLiteral("metadataChange");
    static inline const QString DATA_CHANGE = QStringLiteral("dataChange");
    static inline const QString CONTEXT_CHANGE = QStringLiteral("contextChange");
    static inline const QString PROPERTIES_CHANGE = QStringLiteral("propertiesChange");
    static inline const QString NAME_CHANGE = QStringLiteral("nameChange");
    static inline const QString URI_CHANGE = QStringLiteral("uriChange");
    static inline const QString MODE_CHANGE = QStringLiteral("modeChange");
    static inline const QString TEMPLATE_CHANGE = QStringLiteral("templateChange");
    static inline const QString HOST_CHANGE = QStringLiteral("hostChange");
    static inline const QString HOME_CHANGE = QStringLiteral("homeChange");
    static inline const QString SOURCE_CHANGE = QStringLiteral("sourceChange");
    static inline const QString TARGET_CHANGE = QStringLiteral("targetChange");
    static inline const QString ADAPTER_CHANGE = QStringLiteral("adapterChange");
    static inline const QString STATE_CHANGE = QStringLiteral("stateChange");
    static inline const QString PROFILE_CHANGE = QStringLiteral("profileChange");
    static inline const QString EDITOR_CHANGE = QStringLiteral("editorChange");
    static inline const QString CONFIGURATOR_CHANGE = QStringLiteral("configuratorChange");
    static inline const QString BUILDER_CHANGE = QStringLiteral("builderChange");
    static inline const QString ROTATE = QStringLiteral("rotate");
    // The metamodel's children list was replaced or read again.
    static inline const QString CHILDREN_CHANGE = QStringLiteral("childrenChange");
    // The view's life-cycle events the controller relays.
    static inline const QString PREINITIALIZE = QStringLiteral("preinitialize");
    static inline const QString INITIALIZE = QStringLiteral("initialize");
    static inline const QString CREATION_COMPLETE = QStringLiteral("creationComplete");
    static inline const QString CURRENT_STATE_CHANGE = QStringLiteral("currentStateChange");
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
    static inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");
    // The life-cycle listeners run before any other listener of the view.
    static constexpr int LIFE_CYCLE_PRIORITY = INT_MAX;

    // A given view is set first, then a given model, so "viewChange" comes
    // before "modelChange".
    explicit Controller(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~Controller() override;

    void initialized(const rt::Value& document, const QString& id) override;

    // --- View and model, made on first read
    rt::Value view() const override;
    void setView(const rt::Value& view) override;
    rt::Value model() const override;
    void setModel(const rt::Value& model) override;
    // Nothing in the base.
    rt::Value createView() override;
    // A new Model.
    rt::Value createModel() override;

    // --- Kept on the model (relayed: metamodel, metadata, data, context, properties)
    rt::Value metamodel() const override;
    void setMetamodel(const rt::Value& metamodel) override;
    rt::Value metadata() const override;
    void setMetadata(const rt::Value& metadata) override;
    rt::Value data() const override;
    void setData(const rt::Value& data) override;
    rt::Value context() const override;
    void setContext(const rt::Value& context) override;
    rt::Value properties() const override;
    void setProperties(const rt::Value& properties) override;
    QString childrenClassification() const override;
    void setChildrenClassification(const QString& classification) override;
    QString childClassification() const override;
    void setChildClassification(const QString& classification) override;
    kernel::lang::IFactoryPtr childFactory() const override;
    void setChildFactory(const rt::Value& factory) override;
    QString metamodelClassification() const override;
    void setMetamodelClassification(const QString& classification) override;
    kernel::lang::IFactoryPtr metamodelFactory() const override;
    void setMetamodelFactory(const rt::Value& factory) override;
    QString metadataClassification() const override;
    void setMetadataClassification(const QString& classification) override;
    kernel::lang::IFactoryPtr metadataFactory() const override;
    void setMetadataFactory(const rt::Value& factory) override;
    QString dataClassification() const override;
    void setDataClassification(const QString& classification) override;
    kernel::lang::IFactoryPtr dataFactory() const override;
    void setDataFactory(const rt::Value& factory) override;
    QString contextClassification() const override;
    void setContextClassification(const QString& classification) override;
    kernel::lang::IFactoryPtr contextFactory() const override;
    void setContextFactory(const rt::Value& factory) override;
    // What the model's operation of the same name makes.
    rt::Value createMetamodel() override;
    rt::Value createMetadata() override;
    rt::Value createData() override;
    rt::Value createContext() override;
    rt::Value createProperties();

    // --- Kept on the metamodel
    // The metamodel's name when not empty, else the view's name, else none.
    QString name() const override;
    void setName(const QString& name) override;
    // The metamodel's uid when not empty, else the view's uid, else none.
    QString uid() const override;
    void setUid(const QString& uid) override;
    QString label() const override;
    void setLabel(const QString& label) override;
    QString type() const override;
    void setType(const QString& type) override;
    rt::Value uri() const override;
    void setUri(const rt::Value& uri) override;
    QString profile() const override;
    void setProfile(const QString& profile) override;

    // --- Kept on the controller
    rt::Value document() const override { return m_document.get(); }
    void setDocument(const rt::Value& document) override;
    QString id() const override { return m_id; }
    void setId(const QString& id) override;
    QString mode() const override { return m_mode; }
    // "modeChange" is heard twice per change: before and after the hook.
    void setMode(const QString& mode) override;
    rt::Value getTemplate() const override { return m_template.get(); }
    void setTemplate(const rt::Value& value) override;
    rt::Value host() const override { return m_host.get(); }
    void setHost(const rt::Value& host) override;
    rt::Value home() const override { return m_home.get(); }
    void setHome(const rt::Value& home) override;
    rt::Value source() const override { return m_source.get(); }
    void setSource(const rt::Value& source) override;
    rt::Value target() const override { return m_target.get(); }
    void setTarget(const rt::Value& target) override;
    rt::Value adapter() const override { return m_adapter; }
    void setAdapter(const rt::Value& adapter) override;
    // The own policy when not empty, else the policy of a view that makes
    // its content on demand, else none. Setting a policy passes it on to
    // such a view too.
    QString creationPolicy() const override;
    void setCreationPolicy(const QString& creationPolicy) override;
    QString destructionPolicy() const override { return m_destructionPolicy; }
    void setDestructionPolicy(const QString& destructionPolicy) override;
    rt::Value owner() const override { return m_owner.get(); }
    void setOwner(const rt::Value& owner) override;
    IControllerPtr parent() const override;
    void setParent(const IControllerPtr& parent) override;
    rt::ArrayPtr children() const override { return m_children; }
    void setChildren(const rt::ArrayPtr& children) override;
    std::shared_ptr<navigation::INavigation> navigation() const override { return m_navigation; }
    void setNavigation(const std::shared_ptr<navigation::INavigation>& navigation) override;
    bool creationCompleted() const override { return m_creationCompleted; }
    void setCreationCompleted(bool completed) override;
    bool propertiesInvalidated() const override { return m_propertiesInvalidated; }
    void setPropertiesInvalidated(bool invalidated) override;
    bool buildable() const override { return m_buildable; }
    void setBuildable(bool buildable) override;
    bool configurable() const override { return m_configurable; }
    void setConfigurable(bool configurable) override;
    bool editable() const override { return m_editable; }
    void setEditable(bool editable) override;

    // --- Editor
    // Made by createEditor on first read.
    rt::Value editor() const override;
    // A new editor gets the view as host, the controller's data and context,
    // and from then on every "dataChange" the controller dispatches.
    void setEditor(const rt::Value& editor) override;
    kernel::lang::IFactoryPtr editorFactory() const override { return m_editorFactory; }
    // A kernel factory as it is; anything else, null included, wrapped in a
    // new kernel Factory.
    void setEditorFactory(const rt::Value& factory) override;
    // What editorFactory makes, or none.
    rt::Value createEditor() override;

    // --- Adapters, made silently on first read
    std::shared_ptr<adapter::BindingAdapter> bindingAdapter() const override;
    void setBindingAdapter(const std::shared_ptr<adapter::BindingAdapter>& adapter) override;
    bool bindable() const override;
    void setBindable(bool bindable) override;
    std::shared_ptr<adapter::ActionAdapter> actionAdapter() const override;
    void setActionAdapter(const std::shared_ptr<adapter::ActionAdapter>& adapter) override;
    rt::ArrayPtr actions() const override;
    void setActions(const rt::ArrayPtr& actions) override;
    std::shared_ptr<kernel::action::IAction> dataAction() const override;
    void setDataAction(const std::shared_ptr<kernel::action::IAction>& action) override;
    std::shared_ptr<adapter::RendererAdapter> rendererAdapter() const override;
    void setRendererAdapter(const std::shared_ptr<adapter::RendererAdapter>& adapter) override;
    std::shared_ptr<adapter::DragDropAdapter> dragDropAdapter() const override;
    void setDragDropAdapter(const std::shared_ptr<adapter::DragDropAdapter>& adapter) override;
    std::shared_ptr<adapter::RotationAdapter> rotationAdapter() const override;
    void setRotationAdapter(const std::shared_ptr<adapter::RotationAdapter>& adapter) override;
    std::shared_ptr<adapter::PaginationAdapter> paginationAdapter() const override;
    void setPaginationAdapter(const std::shared_ptr<adapter::PaginationAdapter>& adapter) override;
    bool pageable() const override;
    void setPageable(bool pageable) override;
    std::shared_ptr<adapter::scroller::ScrollerAdapter> scrollerAdapter() const override;
    void setScrollerAdapter(const std::shared_ptr<adapter::scroller::ScrollerAdapter>& adapter) override;
    bool scrollable() const override;
    void setScrollable(bool scrollable) override;
    std::shared_ptr<adapter::GraphicAdapter> graphicAdapter() const override;
    void setGraphicAdapter(const std::shared_ptr<adapter::GraphicAdapter>& adapter) override;
    bool graphical() const override;
    void setGraphical(bool graphical) override;

    // --- Hooks: empty in the base, overridden to add work
    void preinitialize(const rt::EventPtr& event) override;
    void initialize(const rt::EventPtr& event) override;
    void creationComplete(const rt::EventPtr& event) override;
    void stateChange(const rt::EventPtr& event) override;
    void addedToStage(const rt::EventPtr& event) override;
    void removedFromStage(const rt::EventPtr& event) override;
    void applicationComplete(const rt::EventPtr& event) override;
    void applicationContextComplete(const rt::EventPtr& event) override;
    virtual void applicationModelComplete(const rt::EventPtr& event);
    // After validateView.
    virtual void complete(const rt::EventPtr& event);
    virtual void viewChange(const rt::EventPtr& event);
    virtual void modelChange(const rt::EventPtr& event);
    virtual void metamodelChange(const rt::EventPtr& event);
    virtual void metadataChange(const rt::EventPtr& event);
    virtual void dataChange(const rt::EventPtr& event);
    virtual void contextChange(const rt::EventPtr& event);
    virtual void propertiesChange(const rt::EventPtr& event);
    virtual void nameChange(const rt::EventPtr& event);
    virtual void uriChange(const rt::EventPtr& event);
    virtual void profileChange(const rt::EventPtr& event);
    virtual void modeChange(const rt::EventPtr& event);
    virtual void templateChange(const rt::EventPtr& event);
    virtual void editorChange(const rt::EventPtr& event);
    void addTemplateVariable(const rt::Value& variable) override;
    void removeTemplateVariable(const rt::Value& variable) override;

    // --- Properties pass
    // Called by the component at the end of each of its commit passes.
    void commitProperties() override;
    // Only sets the flag: it asks for no pass.
    void invalidateProperties() override;
    void validateProperties() override;
    // In the base: validateView.
    void updateProperties(const rt::Value& argument = rt::Value()) override;

    // --- Model cycle
    void invalidateModel() override;
    void validateModel() override;
    void buildModel(const rt::Value& argument = rt::Value()) override;
    void configureModel(const rt::Value& argument = rt::Value()) override;
    void updateModel(const rt::Value& argument = rt::Value()) override;
    void editModel(const rt::Value& argument = rt::Value()) override;

    // --- View cycle
    // Sets the flag and asks the view for a commit pass.
    void invalidateView() override;
    // Runs the steps only while the flag is set, and clears it after them.
    void validateView() override;
    void buildView(const rt::Value& argument = rt::Value()) override;
    void configureView(const rt::Value& argument = rt::Value()) override;
    void updateView(const rt::Value& argument = rt::Value()) override;
    void editView(const rt::Value& argument = rt::Value()) override;

protected:
    // --- Handlers: the base's relay, then the hook (and the re-dispatch)
    virtual void viewChangeHandler(const rt::EventPtr& event);
    virtual void modelChangeHandler(const rt::EventPtr& event);
    virtual void metamodelChangeHandler(const rt::EventPtr& event);
    virtual void metadataChangeHandler(const rt::EventPtr& event);
    virtual void dataChangeHandler(const rt::EventPtr& event);
    virtual void contextChangeHandler(const rt::EventPtr& event);
    virtual void propertiesChangeHandler(const rt::EventPtr& event);
    virtual void nameChangeHandler(const rt::EventPtr& event);
    virtual void uriChangeHandler(const rt::EventPtr& event);
    virtual void profileChangeHandler(const rt::EventPtr& event);
    virtual void propertyChangeHandler(const rt::EventPtr& event);
    virtual void childrenChangeHandler(const rt::EventPtr& event);
    virtual void modeChangeHandler(const rt::EventPtr& event);
    virtual void templateChangeHandler(const rt::EventPtr& event);
    virtual void editorChangeHandler(const rt::EventPtr& event);
    virtual void preinitializeHandler(const rt::EventPtr& event);
    virtual void initializeHandler(const rt::EventPtr& event);
    virtual void creationCompleteHandler(const rt::EventPtr& event);
    virtual void applicationCompleteHandler(const rt::EventPtr& event);
    virtual void applicationContextCompleteHandler(const rt::EventPtr& event);
    virtual void applicationModelCompleteHandler(const rt::EventPtr& event);
    virtual void completeHandler(const rt::EventPtr& event);
    virtual void stateChangeHandler(const rt::EventPtr& event);
    virtual void addedToStageHandler(const rt::EventPtr& event);
    virtual void removedFromStageHandler(const rt::EventPtr& event);

    // The model as a framework model (null when it is none or something else).
    std::shared_ptr<model::IModel> modelObject() const;

    // "propertyChange" naming the property, when someone listens.
    void announceProperty(const QString& property, const rt::Value& oldValue, const rt::Value& newValue);
    // The property-change rule for a value kept elsewhere (a view, an
    // adapter): read the old value through the getter; on a real change
    // store it and announce it.
    template <class T, class Get, class Set>
    void changeProperty(const QString& property, const T& value, Get&& get, Set&& set)
    {
        const rt::Value old = rt::toValue(get());
        const rt::Value next = rt::toValue(value);
        if (util::Changes::same(old, next))
            return;
        set(value);
        announceProperty(property, old, next);
    }

    // `validateView` has work to do.
    bool _viewInvalidated = true;
    // `validateModel` has work to do.
    bool _modelInvalidated = true;
    // The next `buildView` rebuilds the child items.
    bool _childrenInvalidated = true;

private:
    using Handler = void (Controller::*)(const rt::EventPtr&);
    struct Relay {
        const QString* type;
        Handler handler;
    };
    static const std::vector<Relay>& lifeCycleRelays();
    static const std::vector<Relay>& modelRelays();
    static const std::vector<Relay>& metamodelRelays();
    // Moves the relays' listeners from the old to the new value of a
    // ChangeEvent (each side only when it is an event source).
    void moveListeners(const rt::EventPtr& event, const std::vector<Relay>& relays, int priority);
    // Registers `handler` for `type` on itself, then announces the change.
    void announceOnce(const QString& type, Handler handler, const rt::Value& oldValue, const rt::Value& newValue);
    // The hook, then the same event dispatched again by the controller.
    void relay(const rt::EventPtr& event, void (Controller::*hook)(const rt::EventPtr&));
    // A ChangeEvent of the type for a weakly held value.
    void changeWeak(rt::WeakValue& field, const rt::Value& value, const QString& eventType);
    void changeWeakProperty(rt::WeakValue& field, const rt::Value& value, const QString& property);
    // The adapter behind a property, made silently on first read.
    template <class A>
    std::shared_ptr<A> adapterOf(std::shared_ptr<A>& field) const;
    template <class A>
    void replaceAdapter(std::shared_ptr<A>& field, const std::shared_ptr<A>& adapter, const QString& property);
    // A view made by createView is let go once the display list owns it.
    void madeViewAddedHandler(const rt::EventPtr& event);
    void keepMadeView(const rt::Value& view);
    // The next phase on the application controller: its trace line, then
    // the registration.
    void joinPhase(const std::shared_ptr<rt::IEventDispatcher>& source, const QString& step, const QString& awaited,
                   const QString& type, Handler handler, const std::function<rt::Value()>& flag);

    rt::WeakValue m_view = rt::Value::null();
    rt::Value m_madeView = rt::Value::null();
    rt::Value m_model = rt::Value::null();
    rt::WeakValue m_document = rt::Value::null();
    QString m_id;
    QString m_mode;
    rt::WeakValue m_template = rt::Value::null();
    rt::WeakValue m_host = rt::Value::null();
    rt::WeakValue m_home = rt::Value::null();
    rt::WeakValue m_source = rt::Value::null();
    rt::WeakValue m_target = rt::Value::null();
    rt::Value m_adapter = rt::Value::null();
    QString m_creationPolicy;
    QString m_destructionPolicy;
    rt::WeakValue m_owner = rt::Value::null();
    rt::WeakValue m_parent = rt::Value::null();
    rt::ArrayPtr m_children;
    std::shared_ptr<navigation::INavigation> m_navigation;
    bool m_creationCompleted = false;
    bool m_propertiesInvalidated = true;
    bool m_buildable = false;
    bool m_configurable = false;
    bool m_editable = false;
    rt::Value m_editor = rt::Value::null();
    kernel::lang::IFactoryPtr m_editorFactory;
    // The editor's re-dispatch of the controller's "dataChange".
    rt::Listener m_editorForward;
    mutable std::shared_ptr<adapter::BindingAdapter> m_bindingAdapter;
    mutable std::shared_ptr<adapter::ActionAdapter> m_actionAdapter;
    mutable std::shared_ptr<adapter::RendererAdapter> m_rendererAdapter;
    mutable std::shared_ptr<adapter::DragDropAdapter> m_dragDropAdapter;
    mutable std::shared_ptr<adapter::RotationAdapter> m_rotationAdapter;
    mutable std::shared_ptr<adapter::PaginationAdapter> m_paginationAdapter;
    mutable std::shared_ptr<adapter::scroller::ScrollerAdapter> m_scrollerAdapter;
    mutable std::shared_ptr<adapter::GraphicAdapter> m_graphicAdapter;
};

using ControllerPtr = std::shared_ptr<Controller>;

} // namespace os::ui::mvc::controller
