/*
 * Sets up the inherited column for this channel and leaves paging and display to the base class.
 * The constructor supplies the row renderer, the fetch action, the service, the list model and the
 * detail view, and `setFetchContext` supplies the leading arguments of each fetch.
 */
#include "qiv/vesk/selfmedia/view/SelfMediaView.h"

#include "os/ui/rpc/Service.h"
#include "qiv/vesk/model/VeskApplicationModel.h"
#include "qiv/vesk/selfmedia/aciton/GetAllChatV3Action.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationItemRenderer.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/layouts/VerticalLayout.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(SelfMediaView, "qiv.vesk.selfmedia.view::SelfMediaView", b)
{
    b.base<core::view::ContentView>();
}

SelfMediaView::SelfMediaView()
{
    setLabel(LABEL);
    setTitle(LABEL);
    setItemRenderer(SelfMediaInformationItemRenderer::staticClass().value());
    setShowCategoryIcon(false);
    setDestructionPolicy(QStringLiteral("never"));
    setLayout(rt::make<tk::VerticalLayout>());
    setFetchAction(rt::make<aciton::GetAllChatV3Action>());
    setService(rt::make<os::ui::rpc::Service>(SERVICE_DESTINATION));
    // The list model belongs to the application model, not to this view, so its content is shared
    // with whatever else uses that model.
    setContentListModel(
        model::VeskApplicationModel::getInstance()->selfmediaModel().as<os::zarn::content::IContentListModel>());
    setDetailView(SelfMediaHtmlView::staticClass().value());
}

SelfMediaView::~SelfMediaView() = default;

void SelfMediaView::setFetchContext()
{
    // The two objects hold the first two argument positions and cannot be dropped, or the offset
    // and page size would move forward. They are made anew on each call, so nothing written into
    // them carries over to a later fetch.
    ContentView::setFetchContext(
        rt::Value(rt::Array::of({rt::Value(rt::PlainObject::create()), rt::Value(rt::PlainObject::create())})));
}

} // namespace qiv::vesk::selfmedia::view
