#pragma once

#include "os/zarn/content/IContentListModel.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::content {

// The standard content list model: an empty list is made when the list is
// read unset. Announced as "propertyChange".
class ContentListModel : public rt::EventDispatcher, public virtual IContentListModel {
    RT_OBJECT
public:
    rt::IListPtr contentList() const override;
    void setContentList(const rt::IListPtr& contentList) override;

private:
    mutable rt::IListPtr m_contentList;
};

} // namespace os::zarn::content
