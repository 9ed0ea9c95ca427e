#pragma once

#include "os/ui/mvc/view/ContentForwarding.h"
#include "os/ui/mvc/view/DisplayForwarding.h"
#include "os/ui/mvc/view/ICollectionContent.h"
#include "os/ui/mvc/view/ItemForwarding.h"
#include "os/ui/mvc/view/RendererForwarding.h"
#include "tk/lists/List.h"

namespace tk {
class Group;
}

namespace os::ui::mvc::view {

// The framework's list: the toolkit's list joined to a CollectionController
// (made on first read of `controller`), the way Content is joined to its
// content controller. It holds nothing but its controller: every property is
// forwarded (the rows marked L of the forwarding table). It owns its rows'
// renderers and answers their questions about their items through its
// controller, which is how an ItemRenderer learns its item's metamodel,
// metadata, context and properties; each row's renderer is what the
// controller's renderer choice gives (rendererFactory, rendererField, the
// item's metamodel), else `itemRenderer`, an ItemRenderer showing the item's
// label unless set. It is a row renderer itself, so a list can be a row of
// another list. The view manager treats it as a leaf: its rows are its own.
//
// `dataProvider` is the toolkit list's. A new one is shown at once and,
// unless it holds exactly one item that has no properties, handed on to the
// controller when the controller holds another (whose "dataProviderChange"
// pushes it back only when the two differ, so nothing loops).
//
// Each commit pass runs the toolkit list's own commit, then hides the list
// for good (invisible and out of layout) when its metamodel's profile names
// other profiles than the running one, then sets the skin's state to the
// controller's mode ("normal", or "disabled" while disabled, when it has
// none), and last hands the pass to the controller's commitProperties.
// CollectionListSkin is its skin unless a style names another.
class CollectionList : public tk::List,
                       public DisplayForwarding,
                       public ItemForwarding,
                       public ContentForwarding,
                       public RendererForwarding,
                       public virtual ICollectionContent {
    RT_OBJECT
public:
    static inline const QString APPLICATION_READY = QStringLiteral("applicationReady");

    CollectionList();
    ~CollectionList() override;

    // The model's data, by ItemForwarding (the toolkit's renderer contract
    // declares it too).
    rt::Value data() const override { return ItemForwarding::data(); }
    void setData(const rt::Value& data) override { ItemForwarding::setData(data); }
    // The controller's, not the toolkit component's own.
    QString creationPolicy() const override { return ContentForwarding::creationPolicy(); }
    void setCreationPolicy(const QString& policy) override { ContentForwarding::setCreationPolicy(policy); }
    QString destructionPolicy() const override { return ItemForwarding::destructionPolicy(); }
    void setDestructionPolicy(const QString& policy) override { ItemForwarding::setDestructionPolicy(policy); }

    void setDataProvider(const rt::IListPtr& list) override;

    std::shared_ptr<controller::ICollectionController> collectionController() const override;
    void setCollectionController(const std::shared_ptr<controller::ICollectionController>& controller) override;
    std::shared_ptr<kernel::action::IAction> dataProviderAction() const;
    void setDataProviderAction(const std::shared_ptr<kernel::action::IAction>& action);
    QString rendererField() const override;
    void setRendererField(const QString& field) override;
    kernel::lang::IFactoryPtr rendererFactory() const override;
    void setRendererFactory(const rt::Value& factory) override;

    // The collection controller's answers, unchanged (null without one).
    rt::Value getItemRendererFactory(const rt::Value& item, const rt::Value& renderer) override;
    rt::Value getItemMetamodel(const rt::Value& item, const rt::Value& renderer) override;
    rt::Value getItemMetadata(const rt::Value& item, const rt::Value& renderer) override;
    rt::Value getItemContext(const rt::Value& item, const rt::Value& renderer) override;
    rt::Value getItemProperties(const rt::Value& item, const rt::Value& renderer) override;

    // Optional skin parts, announced by "propertyChange" as the skin comes and goes.
    std::shared_ptr<tk::Group> containerGroup() const;
    std::shared_ptr<tk::Group> editorGroup() const;

    // Sets the style "skinClass" to defaultSkinClass unless a style names
    // one; runs each time the toolkit reports that the resources changed
    // (the first time before the skin is made). preDestroy does nothing.
    virtual rt::Value defaultSkinClass() const;
    virtual void postConstruct();
    virtual void preDestroy() {}

    QString getCurrentSkinState() const override;

    tk::UIComponent& forwardingComponent() override { return *this; }
    Carriers carrier() const override { return carriers::L; }

protected:
    controller::IControllerPtr createController() override;
    void commitProperties() override;
    void resourcesChanged() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void modeChangeHandler(const rt::EventPtr& event);
};

using CollectionListPtr = std::shared_ptr<CollectionList>;

} // namespace os::ui::mvc::view
