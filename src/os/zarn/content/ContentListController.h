#pragma once

#include "os/kernel/action/IAction.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/rpc/IService.h"
#include "os/zarn/content/IContentListModel.h"

namespace os::zarn::content {

// The controller of a ContentList (its view). When the list completes
// creation the controller gives `fetchAction` its `service` (when it is a
// service action), hands it to the list, which does the loading, and hears
// its answers: the answer to a first page (the list's fetchMode "refresh")
// becomes the model's `contentList` and the list's data provider, the items
// of a next page ("fetch") are appended to the model's list; faults are the
// list's. A "praise" event of the list (an event whose data is the item)
// calls "updateAgreeCount" on `service` with the item's `id` and the
// signed-in user's name.
class ContentListController : public ui::mvc::controller::Controller {
    RT_OBJECT
public:
    static inline const QString PRAISE = QStringLiteral("praise");
    static inline const QString UPDATE_AGREE_COUNT = QStringLiteral("updateAgreeCount");

    explicit ContentListController(const rt::Value& view = rt::Value::null());

    const kernel::action::IActionPtr& fetchAction() const { return m_fetchAction; }
    void setFetchAction(const kernel::action::IActionPtr& fetchAction) { m_fetchAction = fetchAction; }
    const ui::rpc::IServicePtr& service() const { return m_service; }
    void setService(const ui::rpc::IServicePtr& service) { m_service = service; }
    const IContentListModelPtr& contentlistModel() const { return m_contentlistModel; }
    void setContentlistModel(const IContentListModelPtr& model) { m_contentlistModel = model; }

    void praiseHandler(const rt::EventPtr& event);
    void resultHandler(const rt::EventPtr& event);

protected:
    void creationCompleteHandler(const rt::EventPtr& event) override;

private:
    kernel::action::IActionPtr m_fetchAction;
    ui::rpc::IServicePtr m_service;
    IContentListModelPtr m_contentlistModel;
};

} // namespace os::zarn::content
