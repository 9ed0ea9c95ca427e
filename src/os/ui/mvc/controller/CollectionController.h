#pragma once

#include "os/ui/mvc/controller/ContentController.h"
#include "os/ui/mvc/controller/ICollectionController.h"

namespace os::ui::mvc::controller {

// The controller of a list (CollectionList) and the base of the grouped
// choice controls and forms. It keeps the list's items, the data provider,
// on its collection model and fills it from its "dataProvider" action once
// the list has completed creation: with the action's data when it already
// holds some (no list when that is not a list), else with each list that a
// result of the action carries. That result listener stays for the
// controller's life, so a later result of the same action replaces the
// items again, except a reply that the pagination adapter asked for: that
// one the adapter places (a further page is appended). Each new data provider is pushed into the view
// when the view holds another, then the hook dataProviderChange runs and
// the model's "dataProviderChange" is dispatched again from the controller.
//
// It answers the rows' questions about their items (the items' own
// renderer, metamodel, metadata, context and properties), hands the
// renderer choice to its renderer adapter and the page size to its
// pagination adapter, filters the items and moves the selected item. The
// selection lives in the view (a toolkit list).
//
// Members without a named change event announce "propertyChange".
class CollectionController : public ContentController, public virtual ICollectionController {
    RT_OBJECT
public:
    static inline const QString DATA_PROVIDER_CHANGE = QStringLiteral("dataProviderChange");
    static inline const QString ABSTRACT_METHOD = QStringLiteral("抽象方法必须被子类实现");

    explicit CollectionController(const rt::Value& view = rt::Value::null(),
                                  const rt::Value& model = rt::Value::null());
    ~CollectionController() override;

    // A new CollectionModel.
    rt::Value createModel() override;

    // The model seen as a collection model; a write sets the model.
    std::shared_ptr<model::ICollectionModel> collectionModel() const override;
    void setCollectionModel(const std::shared_ptr<model::ICollectionModel>& model) override;
    rt::IListPtr dataProvider() const override;
    void setDataProvider(const rt::IListPtr& dataProvider) override;
    std::shared_ptr<kernel::action::IAction> dataProviderAction() const override;
    void setDataProviderAction(const std::shared_ptr<kernel::action::IAction>& action) override;
    QString rendererField() const override;
    void setRendererField(const QString& field) override;
    kernel::lang::IFactoryPtr rendererFactory() const override;
    void setRendererFactory(const rt::Value& factory) override;
    int pageSize() const override;
    void setPageSize(int pageSize) override;

    // Tells whether an item stays visible; used only by filter().
    rt::Value filterFunction() const { return m_filterFunction; }
    void setFilterFunction(const rt::Value& function);
    // Only kept here: nothing hands them to the view.
    bool doubleClickEnabled() const { return m_doubleClickEnabled; }
    void setDoubleClickEnabled(bool enabled);
    bool allowMultipleSelection() const { return m_allowMultipleSelection; }
    void setAllowMultipleSelection(bool allow);
    // The view's selection (none while the view is no toolkit list).
    rt::Value selectedItem() const;
    void setSelectedItem(const rt::Value& item);
    rt::ArrayPtr selectedItems() const;
    void setSelectedItems(const rt::ArrayPtr& items);

    rt::Value itemRendererFunction(const rt::Value& item) override;
    // The item's own `renderer`, `metamodel`, `metadata`, `context` or
    // `properties` where it has one, else null; the renderer is not asked.
    rt::Value getItemRendererFactory(const rt::Value& item, const rt::Value& renderer) override;
    rt::Value getItemMetamodel(const rt::Value& item, const rt::Value& renderer) override;
    rt::Value getItemMetadata(const rt::Value& item, const rt::Value& renderer) override;
    rt::Value getItemContext(const rt::Value& item, const rt::Value& renderer) override;
    rt::Value getItemProperties(const rt::Value& item, const rt::Value& renderer) override;

    // With a filter function and a data provider that is a collection view:
    // the view takes the function and is refreshed. Nothing otherwise.
    void filter();
    // Moves the view's selected item to the index and selects it there;
    // nothing without a selection or items, or for an index outside them.
    void changeSelectedDataIndex(int index);
    void moveSelectedDataUp();
    void moveSelectedDataDown();
    void moveSelectedDataToTop();
    void moveSelectedDataToBottom();

    // Hook: empty here.
    virtual void dataProviderChange(const rt::EventPtr& event);
    // Renderer makers for subclasses: here they raise an IllegalOperationError.
    virtual rt::Value createCheckBoxItemRenderer();
    virtual rt::Value createIndexItemRenderer();

protected:
    void creationCompleteHandler(const rt::EventPtr& event) override;
    void modelChangeHandler(const rt::EventPtr& event) override;
    virtual void dataProviderChangeHandler(const rt::EventPtr& event);

private:
    void dataProviderResultHandler(const rt::EventPtr& event);

    rt::Value m_filterFunction = rt::Value::null();
    bool m_doubleClickEnabled = false;
    bool m_allowMultipleSelection = false;
};

using CollectionControllerPtr = std::shared_ptr<CollectionController>;

} // namespace os::ui::mvc::controller
