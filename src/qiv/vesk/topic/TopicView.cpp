/*
 * Builds the hot topic column almost wholly in its constructor: look first, then where its data
 * comes from and which view opens a topic. The list lives in the application model, so the view
 * only points at it and holds no topics itself.
 */
#include "qiv/vesk/topic/TopicView.h"

#include "os/ui/rpc/Service.h"
#include "qiv/vesk/model/VeskApplicationModel.h"
#include "qiv/vesk/topic/TopicDetailView.h"
#include "qiv/vesk/topic/TopicItemRenderer.h"
#include "qiv/vesk/topic/action/GetTopicListAction.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/layouts/VerticalLayout.h"

namespace qiv::vesk::topic {

RT_DEFINE_CLASS(TopicView, "qiv.vesk.topic::TopicView", b)
{
    b.base<core::view::ContentView>();
}

TopicView::TopicView()
{
    setLabel(LABEL);
    setTitle(LABEL);
    setDestructionPolicy(QStringLiteral("never"));
    setShowCategoryIcon(false);
    setLiveVisible(true);
    setLayout(rt::make<tk::VerticalLayout>());
    // Rows are given as a class, not an object, as is the detail view below, so no row or detail
    // view is built here.
    setItemRenderer(TopicItemRenderer::staticClass().value());
    // The column's wiring; a placing layout may set its own before the first activation.
    setContentListModel(
        model::VeskApplicationModel::getInstance()->topicModel().as<os::zarn::content::IContentListModel>());
    setFetchAction(rt::make<action::GetTopicListAction>());
    setService(rt::make<os::ui::rpc::Service>(SERVICE_DESTINATION));
    setDetailView(TopicDetailView::staticClass().value());
}

TopicView::~TopicView() = default;

// Both objects are made anew on each call, so nothing written into one fetch's context carries
// over to the next.
void TopicView::setFetchContext()
{
    ContentView::setFetchContext(
        rt::Value(rt::Array::of({rt::Value(rt::PlainObject::create()), rt::Value(rt::PlainObject::create())})));
}

} // namespace qiv::vesk::topic
