/*
 * Declares what the rest of the framework may ask of a component's controller. The members are
 * pure virtual, so storage, null handling and the order of the steps are up to the implementing
 * class. Part of the contract is inherited: view() and model(), for example, come from the aware
 * bases. Those bases are virtual, so a class that reaches IController by several paths holds one
 * copy of it and converts to it without ambiguity.
 */
#pragma once

#include "os/kernel/core/IAdapterAware.h"
#include "os/kernel/data/IDataAware.h"
#include "os/kernel/data/IMetadataAware.h"
#include "os/kernel/lang/ICacheable.h"
#include "os/kernel/lang/IContextAware.h"
#include "os/kernel/lang/IDeferrable.h"
#include "os/kernel/lang/IFactory.h"
#include "os/kernel/lang/IHomeAware.h"
#include "os/kernel/lang/IHostAware.h"
#include "os/kernel/lang/IModeAware.h"
#include "os/kernel/lang/INameAware.h"
#include "os/kernel/lang/IOwnerAware.h"
#include "os/kernel/lang/IProfileAware.h"
#include "os/kernel/lang/IPropertiesAware.h"
#include "os/kernel/lang/ISourceAware.h"
#include "os/kernel/lang/ITargetAware.h"
#include "os/kernel/lang/ITemplateAware.h"
#include "os/kernel/lang/IUriAware.h"
#include "os/ui/mvc/controller/IModelAware.h"
#include "os/ui/mvc/controller/IViewAware.h"
#include "os/ui/mvc/view/IMetamodelAware.h"
#include "rt/core/Array.h"
#include "rt/events/IEventDispatcher.h"

namespace os::kernel::action {
// The name is enough here because the signatures below use the type just inside std::shared_ptr.
// Code that calls into an action has to include its full header; the same holds for the navigation
// and adapter types that follow.
class IAction;
}
namespace os::ui::navigation {
class INavigation;
}
namespace os::ui::mvc::adapter {
class ActionAdapter;
class BindingAdapter;
class DragDropAdapter;
class GraphicAdapter;
class PaginationAdapter;
class RendererAdapter;
class RotationAdapter;
} // namespace os::ui::mvc::adapter
namespace os::ui::mvc::adapter::scroller {
// Declared in its own nested namespace. Moved up among the other adapters, it would name a
// different, undefined type.
class ScrollerAdapter;
}

namespace os::ui::mvc::controller {

// Declared ahead of the class so that the pointer alias exists when parent() and setParent() use
// it inside the class body.
class IController;
using IControllerPtr = std::shared_ptr<IController>;

// The controller of a component: it holds the component's state (the model,
// and through it the metamodel), relays the component's life-cycle events
// and the model's and metamodel's changes, runs the build, configure, update
// and edit cycle, and carries adapters made on first read. Members without a
// named change event announce "propertyChange".
class IController : public virtual IViewAware,
                    public virtual IModelAware,
                    public virtual view::IMetamodelAware,
                    public virtual kernel::data::IMetadataAware,
                    public virtual kernel::data::IDataAware,
                    public virtual kernel::lang::IContextAware,
                    public virtual kernel::lang::IPropertiesAware,
                    public virtual kernel::lang::INameAware,
                    public virtual kernel::lang::IUriAware,
                    public virtual kernel::lang::IProfileAware,
                    public virtual kernel::lang::IModeAware,
                    public virtual kernel::lang::IOwnerAware,
                    public virtual kernel::lang::IHostAware,
                    public virtual kernel::lang::IHomeAware,
                    public virtual kernel::lang::ITemplateAware,
                    public virtual kernel::lang::ISourceAware,
                    public virtual kernel::lang::ITargetAware,
                    public virtual kernel::core::IAdapterAware,
                    public virtual kernel::lang::IDeferrable,
                    public virtual kernel::lang::ICacheable,
                    public virtual rt::IEventDispatcher {
    // A new pure virtual member below has to be implemented by every concrete controller before it
    // can be instantiated again. A new base above also needs its entry in the IController record
    // in ControllerInterfaces.cpp.
    RT_INTERFACE
public:
    // The layout-document hook: stores the document and the id, and makes
    // this controller the parent of every declared child controller.
    virtual void initialized(const rt::Value& document, const QString& id) = 0;

    // Making view and model.
    virtual rt::Value createView() = 0;
    // Returns a model without saying it is stored. FrameController's override makes a new
    // FrameModel on each call and does not set it on itself, so a caller that wants to keep the
    // result has to pass it to setModel().
    virtual rt::Value createModel() = 0;

    // Identity.
    virtual rt::Value document() const = 0;
    virtual void setDocument(const rt::Value& document) = 0;
    virtual QString id() const = 0;
    virtual void setId(const QString& id) = 0;
    virtual QString uid() const = 0;
    virtual void setUid(const QString& uid) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;

    // Cycle switches.
    virtual bool buildable() const = 0;
    // Three of the four cycle steps have a switch named after them: build, configure and edit. No
    // switch is named for the update step.
    virtual void setBuildable(bool buildable) = 0;
    virtual bool configurable() const = 0;
    virtual void setConfigurable(bool configurable) = 0;
    virtual bool editable() const = 0;
    virtual void setEditable(bool editable) = 0;

    // Controller tree.
    virtual IControllerPtr parent() const = 0;
    // Parent and children refer to each other. If an implementation held both directions through
    // owning pointers, the pair would form a cycle that reference counting never frees, so one
    // direction has to be weak or be cleared.
    virtual void setParent(const IControllerPtr& parent) = 0;
    // The array holds untyped rt::Value entries, so a reader has to convert each one and check the
    // result before using it as a controller.
    virtual rt::ArrayPtr children() const = 0;
    virtual void setChildren(const rt::ArrayPtr& children) = 0;

    // Children description, kept on the model.
    virtual QString childrenClassification() const = 0;
    // Differs by a few letters from setChildClassification() below, and both take a QString, so
    // the compiler does not notice when one is called for the other.
    virtual void setChildrenClassification(const QString& classification) = 0;
    virtual QString childClassification() const = 0;
    virtual void setChildClassification(const QString& classification) = 0;
    virtual kernel::lang::IFactoryPtr childFactory() const = 0;
    // Factory setters take an rt::Value while their getters answer an IFactory pointer. The
    // implementation has to make that conversion, and a caller should not expect to read back the
    // same kind of value it passed in.
    virtual void setChildFactory(const rt::Value& factory) = 0;

    // Factories of the model's parts.
    virtual QString metamodelClassification() const = 0;
    // Metamodel, metadata, data and context repeat one pattern of five members: the classification
    // and the factory, each with getter and setter, and a create method. A change to the pattern
    // of one usually concerns the other three.
    virtual void setMetamodelClassification(const QString& classification) = 0;
    virtual kernel::lang::IFactoryPtr metamodelFactory() const = 0;
    virtual void setMetamodelFactory(const rt::Value& factory) = 0;
    virtual rt::Value createMetamodel() = 0;
    virtual QString metadataClassification() const = 0;
    virtual void setMetadataClassification(const QString& classification) = 0;
    virtual kernel::lang::IFactoryPtr metadataFactory() const = 0;
    virtual void setMetadataFactory(const rt::Value& factory) = 0;
    virtual rt::Value createMetadata() = 0;
    virtual QString dataClassification() const = 0;
    virtual void setDataClassification(const QString& classification) = 0;
    virtual kernel::lang::IFactoryPtr dataFactory() const = 0;
    virtual void setDataFactory(const rt::Value& factory) = 0;
    virtual rt::Value createData() = 0;
    virtual QString contextClassification() const = 0;
    virtual void setContextClassification(const QString& classification) = 0;
    virtual kernel::lang::IFactoryPtr contextFactory() const = 0;
    virtual void setContextFactory(const rt::Value& factory) = 0;
    virtual rt::Value createContext() = 0;

    // Navigation and creation.
    virtual std::shared_ptr<navigation::INavigation> navigation() const = 0;
    // Takes a shared pointer, so the navigation object can outlive the code that set it for as
    // long as an implementation keeps the pointer.
    virtual void setNavigation(const std::shared_ptr<navigation::INavigation>& navigation) = 0;
    virtual bool creationCompleted() const = 0;
    // Belongs to the creationCompleted() flag. The similarly named creationComplete() below is a
    // hook that takes an event.
    virtual void setCreationCompleted(bool completed) = 0;

    // Life-cycle and phase hooks.
    virtual void preinitialize(const rt::EventPtr& event) = 0;
    // Not to be confused with initialized() above, which takes the layout document and an id.
    // Because the parameters differ, an override under the wrong name fails to compile if it is
    // marked `override`.
    virtual void initialize(const rt::EventPtr& event) = 0;
    virtual void creationComplete(const rt::EventPtr& event) = 0;
    virtual void applicationComplete(const rt::EventPtr& event) = 0;
    virtual void applicationContextComplete(const rt::EventPtr& event) = 0;
    virtual void stateChange(const rt::EventPtr& event) = 0;
    virtual void addedToStage(const rt::EventPtr& event) = 0;
    virtual void removedFromStage(const rt::EventPtr& event) = 0;

    // Template variables.
    virtual void addTemplateVariable(const rt::Value& variable) = 0;
    virtual void removeTemplateVariable(const rt::Value& variable) = 0;

    // Properties pass.
    virtual void commitProperties() = 0;
    virtual void invalidateProperties() = 0;
    virtual void validateProperties() = 0;
    // The default argument is taken from the static type of the call, not from the override that
    // runs. Overrides should repeat this same default, as FrameController does for buildView();
    // the rule covers the model and view steps below too.
    virtual void updateProperties(const rt::Value& argument = rt::Value()) = 0;
    virtual bool propertiesInvalidated() const = 0;
    // Of the three passes, only the properties pass shows its invalid flag in this interface. The
    // model and view passes offer invalidate and validate without a way to read the state.
    virtual void setPropertiesInvalidated(bool invalidated) = 0;

    // Model cycle.
    virtual void invalidateModel() = 0;
    virtual void validateModel() = 0;
    virtual void buildModel(const rt::Value& argument = rt::Value()) = 0;
    virtual void configureModel(const rt::Value& argument = rt::Value()) = 0;
    // FrameController calls this on the controller of each view open in its navigator, handing the
    // same argument to all, so an implementation should not assume that the argument was made for
    // it alone.
    virtual void updateModel(const rt::Value& argument = rt::Value()) = 0;
    virtual void editModel(const rt::Value& argument = rt::Value()) = 0;

    // View cycle.
    virtual void invalidateView() = 0;
    virtual void validateView() = 0;
    // FrameController overrides this step because the children of a frame are the views of its
    // navigator.
    virtual void buildView(const rt::Value& argument = rt::Value()) = 0;
    virtual void configureView(const rt::Value& argument = rt::Value()) = 0;
    virtual void updateView(const rt::Value& argument = rt::Value()) = 0;
    virtual void editView(const rt::Value& argument = rt::Value()) = 0;

    // Editor.
    virtual rt::Value editor() const = 0;
    virtual void setEditor(const rt::Value& editor) = 0;
    virtual kernel::lang::IFactoryPtr editorFactory() const = 0;
    virtual void setEditorFactory(const rt::Value& factory) = 0;
    // The editor has a factory and a create method like the model's parts, but no classification
    // members.
    virtual rt::Value createEditor() = 0;

    // Adapters, made on first read, and the values kept on them.
    virtual std::shared_ptr<adapter::BindingAdapter> bindingAdapter() const = 0;
    // The getters in this group are const although adapters are made on first read, so an
    // implementation needs mutable storage or a similar means to keep the new adapter. Reading one
    // can therefore create it.
    virtual void setBindingAdapter(const std::shared_ptr<adapter::BindingAdapter>& adapter) = 0;
    virtual bool bindable() const = 0;
    // Binding, pagination, scroller and graphic adapters come with a bool beside them; the action,
    // renderer, drag-drop and rotation adapters have none.
    virtual void setBindable(bool bindable) = 0;
    virtual std::shared_ptr<adapter::ActionAdapter> actionAdapter() const = 0;
    virtual void setActionAdapter(const std::shared_ptr<adapter::ActionAdapter>& adapter) = 0;
    virtual rt::ArrayPtr actions() const = 0;
    // The actions travel as an untyped array, while the data action below is a typed IAction
    // pointer.
    virtual void setActions(const rt::ArrayPtr& actions) = 0;
    virtual std::shared_ptr<kernel::action::IAction> dataAction() const = 0;
    virtual void setDataAction(const std::shared_ptr<kernel::action::IAction>& action) = 0;
    virtual std::shared_ptr<adapter::RendererAdapter> rendererAdapter() const = 0;
    virtual void setRendererAdapter(const std::shared_ptr<adapter::RendererAdapter>& adapter) = 0;
    virtual std::shared_ptr<adapter::DragDropAdapter> dragDropAdapter() const = 0;
    virtual void setDragDropAdapter(const std::shared_ptr<adapter::DragDropAdapter>& adapter) = 0;
    virtual std::shared_ptr<adapter::RotationAdapter> rotationAdapter() const = 0;
    virtual void setRotationAdapter(const std::shared_ptr<adapter::RotationAdapter>& adapter) = 0;
    virtual std::shared_ptr<adapter::PaginationAdapter> paginationAdapter() const = 0;
    virtual void setPaginationAdapter(const std::shared_ptr<adapter::PaginationAdapter>& adapter) = 0;
    virtual bool pageable() const = 0;
    virtual void setPageable(bool pageable) = 0;
    virtual std::shared_ptr<adapter::scroller::ScrollerAdapter> scrollerAdapter() const = 0;
    virtual void setScrollerAdapter(const std::shared_ptr<adapter::scroller::ScrollerAdapter>& adapter) = 0;
    virtual bool scrollable() const = 0;
    virtual void setScrollable(bool scrollable) = 0;
    virtual std::shared_ptr<adapter::GraphicAdapter> graphicAdapter() const = 0;
    virtual void setGraphicAdapter(const std::shared_ptr<adapter::GraphicAdapter>& adapter) = 0;
    virtual bool graphical() const = 0;
    virtual void setGraphical(bool graphical) = 0;
};

} // namespace os::ui::mvc::controller
