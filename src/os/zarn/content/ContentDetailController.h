#pragma once

#include "os/ui/action/ServiceAction.h"
#include "os/zarn/content/BaseContentController.h"
#include "os/zarn/content/IContentDetailModel.h"

namespace os::zarn::content {

// Loads one item for a detail page and records praise of it.
//
// getContentDetail(id) sends `getContentDetailAction` (on the controller's
// `service`) with [id] and then raises "readyToGetContentDetail", so a
// service that answers within the call delivers first. The answer becomes
// `contentDetailModel.content` and the view's `data`, then
// "getContentDetailResult" is raised; a failure raises
// "getContentDetailFault" and shows "加载详情失败", the model keeping its
// item. The action is wired again before every request (configAction), so a
// subclass may exchange it between requests.
//
// praise(content, description) calls "updateAgreeCount" with the item's id
// and the signed-in user's name. An answer "1" (or 1) counts the praise:
// the item's `praiseNum` goes up by one, and so does the description's when
// it is a ContentDescription, then "praiseSuccess" is raised. Any other
// answer shows "已赞过"; a failure shows nothing.
//
// Lifetime: the view owns it; a praise under way is held by its operation.
class ContentDetailController : public BaseContentController {
    RT_OBJECT
public:
    static inline const QString READY_TO_GET_CONTENT_DETAIL = QStringLiteral("readyToGetContentDetail");
    static inline const QString GET_CONTENT_DETAIL_RESULT = QStringLiteral("getContentDetailResult");
    static inline const QString GET_CONTENT_DETAIL_FAULT = QStringLiteral("getContentDetailFault");
    static inline const QString PRAISE_SUCCESS = QStringLiteral("praiseSuccess");
    static inline const QString DETAIL_FAILED = QStringLiteral("加载详情失败");
    static inline const QString PRAISED_ALREADY = QStringLiteral("已赞过");

    explicit ContentDetailController(const rt::Value& view = rt::Value::null());

    const IContentDetailModelPtr& contentDetailModel() const { return m_contentDetailModel; }
    void setContentDetailModel(const IContentDetailModelPtr& model);
    const ui::action::ServiceActionPtr& getContentDetailAction() const { return m_getContentDetailAction; }
    void setGetContentDetailAction(const ui::action::ServiceActionPtr& action);

    virtual void getContentDetail(const QString& id);
    virtual void praise(const rt::Value& content, const rt::Value& description = rt::Value::null());

protected:
    void creationCompleteHandler(const rt::EventPtr& event) override;
    // Gives the detail action `service`, and the controller's listeners
    // when it is another action than the one they are on (leaving that one).
    virtual void configAction();
    virtual void detailResultHandler(const rt::EventPtr& event);
    virtual void detailFaultHandler(const rt::EventPtr& event);

private:
    void praiseAnswered(const rt::Value& reply, const rt::Value& content, const rt::Value& description);

    IContentDetailModelPtr m_contentDetailModel;
    ui::action::ServiceActionPtr m_getContentDetailAction;
    // The action the controller's listeners are on.
    ui::action::ServiceActionPtr m_wiredAction;
};

using ContentDetailControllerPtr = std::shared_ptr<ContentDetailController>;

} // namespace os::zarn::content
