#pragma once

#include "os/kernel/action/IAction.h"
#include "os/ui/rpc/IService.h"
#include "os/zarn/content/IContentListModel.h"
#include "qiv/vesk/core/view/SubView.h"

namespace os::zarn::content {
class ContentList;
class ContentListController;
} // namespace os::zarn::content

namespace qiv::vesk::core::view {

// The base of the home screen's content columns: a SubView without its bar
// that shows one pageable ContentList driven by a ContentListController.
//
// On every "viewActivate": setFetchContext() (the subclass's hook), then the
// model's items when it holds some (nothing is fetched), else a refresh of
// the list with `fetchContext` (the list appends offset and size), then the
// view-open audit of the view's navigation entry with `auditType`.
//
// A tap ("itemClick" of the list, the row's item) opens the item: a
// "专题资讯" item in ProjectInformationView, a "专题zuv" item in
// SelfMediaSpecialView, each after a "special" audit named after its title;
// any other in a new `detailView` (given `service` and the item as
// `context`), after InformationCommentsModel's `informationComments` was set
// to a new empty object and then to the item, so that every opening is
// announced. Each opens into "application" with the item as data.
//
// `itemRenderer` (a class) becomes the list's row factory when the list
// initialises, so a subclass sets it in its constructor; `contentListModel`,
// `fetchAction`, `service` and `detailView` are set before the first
// activation. The items live in `contentListModel`, which outlives the view.
//
// Lifetime: the view owns its list and the list's controller.
class ContentView : public SubView {
    RT_OBJECT
public:
    static inline const QString SPECIAL = QStringLiteral("special");
    static inline const QString PROJECT_INFORMATION = QStringLiteral("专题资讯");
    static inline const QString SELF_MEDIA_SPECIAL = QStringLiteral("专题zuv");

    ContentView();
    ~ContentView() override;

    const std::shared_ptr<os::zarn::content::ContentList>& contentList() const { return m_contentList; }
    const std::shared_ptr<os::zarn::content::ContentListController>& infoController() const { return m_infoController; }
    const QString& auditType() const { return m_auditType; }
    void setAuditType(const QString& type);
    bool showCategoryIcon() const { return m_showCategoryIcon; }
    void setShowCategoryIcon(bool show);
    const rt::Value& itemRenderer() const { return m_itemRenderer; }
    void setItemRenderer(const rt::Value& renderer);
    const os::zarn::content::IContentListModelPtr& contentListModel() const { return m_contentListModel; }
    void setContentListModel(const os::zarn::content::IContentListModelPtr& model);
    const os::ui::rpc::IServicePtr& service() const { return m_service; }
    void setService(const os::ui::rpc::IServicePtr& service);
    const rt::Value& fetchContext() const { return m_fetchContext; }
    void setFetchContext(const rt::Value& context);
    const os::kernel::action::IActionPtr& fetchAction() const { return m_fetchAction; }
    void setFetchAction(const os::kernel::action::IActionPtr& action);
    const rt::Value& detailView() const { return m_detailView; }
    void setDetailView(const rt::Value& view);
    bool liveVisible() const { return m_liveVisible; }
    void setLiveVisible(bool visible);

protected:
    // Sets `fetchContext` from the subclass's state; empty in the base. An
    // override hides the setter of the same name: it calls
    // ContentView::setFetchContext(value).
    virtual void setFetchContext() {}
    virtual void setAudit(const rt::Value& view, const rt::Value& type);
    virtual void view1_viewActivateHandler(const rt::EventPtr& event);
    virtual void informationList_itemClickHandler(const rt::EventPtr& event);
    virtual void informationList_initializeHandler(const rt::EventPtr& event);

private:
    // Opens `item` in the screen its category asks for.
    void openItem(const rt::Value& item);
    // The model's items when it holds some, else a refresh of the list.
    void loadList();
    void informationList_creationCompleteHandler(const rt::EventPtr& event);

    std::shared_ptr<os::zarn::content::ContentList> m_contentList;
    std::shared_ptr<os::zarn::content::ContentListController> m_infoController;
    QString m_auditType = QStringLiteral("column");
    bool m_showCategoryIcon = false;
    rt::Value m_itemRenderer = rt::Value::null();
    os::zarn::content::IContentListModelPtr m_contentListModel;
    os::ui::rpc::IServicePtr m_service;
    rt::Value m_fetchContext = rt::Value::null();
    os::kernel::action::IActionPtr m_fetchAction;
    rt::Value m_detailView = rt::Value::null();
    bool m_liveVisible = false;
    bool m_loadBooked = false;
};

} // namespace qiv::vesk::core::view
