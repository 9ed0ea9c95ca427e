#pragma once

#include "os/ui/mvc/model/IContentModel.h"
#include "rt/collections/IList.h"

namespace os::ui::mvc::model {

// The model of a list, with the list of its items.
class ICollectionModel : public virtual IContentModel {
    RT_INTERFACE
public:
    static inline const QString DATA_PROVIDER_CHANGE = QStringLiteral("dataProviderChange");

    virtual rt::IListPtr dataProvider() const = 0;
    virtual void setDataProvider(const rt::IListPtr& dataProvider) = 0;
};

} // namespace os::ui::mvc::model
