#pragma once

#include "os/ui/mvc/model/ContentModel.h"
#include "os/ui/mvc/model/ICollectionModel.h"
#include "rt/core/Array.h"

namespace os::ui::mvc::model {

// The model of a list: a content model with the list of its items (none
// until a controller or a subclass sets one) and a collection metamodel
// unless a factory says otherwise.
class CollectionModel : public ContentModel, public virtual ICollectionModel {
    RT_OBJECT
public:
    static inline const QString DATA_PROVIDER_CHANGE = ICollectionModel::DATA_PROVIDER_CHANGE;

    CollectionModel();
    ~CollectionModel() override;

    // Made on first read by createDataProvider.
    rt::IListPtr dataProvider() const override;
    void setDataProvider(const rt::IListPtr& dataProvider) override;
    // None here.
    virtual rt::IListPtr createDataProvider();

    // The items of a nested list that are instances of `cls`, depth first: a
    // match is taken and not searched below, any other item with a
    // `children` list is searched. An empty array-backed list stands for the
    // data provider when that is array-backed too; a null list gives none.
    rt::ArrayPtr getChildren(const rt::IListPtr& list, const rt::Class& cls) const;

protected:
    rt::Value createDefaultMetamodel() const override;

private:
    mutable rt::IListPtr m_dataProvider;
};

using CollectionModelPtr = std::shared_ptr<CollectionModel>;

} // namespace os::ui::mvc::model
