#pragma once

#include "os/kernel/action/IAction.h"
#include "os/zarn/content/BaseContentController.h"
#include "os/zarn/content/IContentListModel.h"

namespace os::ui::control {
class PageableList;
}

namespace os::zarn::content {

// The controller of a paging list (its view, `listView`). When the list
// completes creation the controller gives `fetchAction` its `service` (when
// it is a service action), hands it to the list, which does the loading,
// and hears its answers: the answer to a first page (the list's fetchMode
// "refresh") becomes the model's `contentList` and the list's data
// provider, the items of a next page ("fetch") are appended to the model's
// list, which the list shows already; faults are the list's. A "praise"
// event of the list (an event whose data is the item) calls
// "updateAgreeCount" on `service` with the item's `id` and the signed-in
// user's name, and nothing is done with the answer.
//
// Lifetime: the view owns it; `contentlistModel` belongs to the column,
// which keeps it (and its items) between activations.
class ContentListController : public BaseContentController {
    RT_OBJECT
public:
    static inline const QString PRAISE = QStringLiteral("praise");
    static inline const QString UPDATE_AGREE_COUNT = QStringLiteral("updateAgreeCount");

    explicit ContentListController(const rt::Value& view = rt::Value::null());

    const kernel::action::IActionPtr& fetchAction() const { return m_fetchAction; }
    void setFetchAction(const kernel::action::IActionPtr& fetchAction);
    const IContentListModelPtr& contentlistModel() const { return m_contentlistModel; }
    void setContentlistModel(const IContentListModelPtr& model);
    std::shared_ptr<ui::control::PageableList> listView() const;

    void praiseHandler(const rt::EventPtr& event);
    void resultHandler(const rt::EventPtr& event);

protected:
    void creationCompleteHandler(const rt::EventPtr& event) override;

private:
    kernel::action::IActionPtr m_fetchAction;
    IContentListModelPtr m_contentlistModel;
};

} // namespace os::zarn::content
