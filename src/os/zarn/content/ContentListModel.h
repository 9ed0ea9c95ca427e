#pragma once

#include "os/zarn/content/IContentListModel.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::content {

// The standard content list model: an empty list is made when the list is
// read unset, so a reader never gets none. `currentSelectedIndex` is the
// index of the item a screen marks as selected (-1: none). Both are
// announced as "propertyChange". The column that owns the model keeps it
// over the view's activations, and with it the items loaded so far.
class ContentListModel : public rt::EventDispatcher, public virtual IContentListModel {
    RT_OBJECT
public:
    rt::IListPtr contentList() const override;
    void setContentList(const rt::IListPtr& contentList) override;
    int currentSelectedIndex() const { return m_currentSelectedIndex; }
    void setCurrentSelectedIndex(int index);

private:
    mutable rt::IListPtr m_contentList;
    int m_currentSelectedIndex = -1;
};

using ContentListModelPtr = std::shared_ptr<ContentListModel>;

} // namespace os::zarn::content
