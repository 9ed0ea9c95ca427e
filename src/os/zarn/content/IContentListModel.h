#pragma once

#include "rt/collections/IList.h"
#include "rt/core/Object.h"

namespace os::zarn::content {

// The model of a content list: the items shown so far.
class IContentListModel {
    RT_INTERFACE
public:
    virtual ~IContentListModel() = default;
    virtual rt::IListPtr contentList() const = 0;
    virtual void setContentList(const rt::IListPtr& contentList) = 0;
};

using IContentListModelPtr = std::shared_ptr<IContentListModel>;

} // namespace os::zarn::content
