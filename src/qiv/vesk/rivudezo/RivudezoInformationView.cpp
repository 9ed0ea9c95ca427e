/*
 * Sets up the shared column base for this list of articles, nearly all of it in the constructor:
 * model, fetch action, service, row and detail page. Fetching, paging and opening are left to the
 * base, which gets its leading request arguments from the one override.
 */
#include "qiv/vesk/rivudezo/RivudezoInformationView.h"

#include "os/ui/rpc/Service.h"
#include "os/zarn/information/action/GetInformationsAction.h"
#include "qiv/vesk/core/view/InformationItemRenderer.h"
#include "qiv/vesk/model/VeskApplicationModel.h"
#include "qiv/vesk/rivudezo/RivudezoInformationDetailView.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/layouts/VerticalLayout.h"

namespace qiv::vesk::rivudezo {

RT_DEFINE_CLASS(RivudezoInformationView, "qiv.vesk.rivudezo::RivudezoInformationView", b)
{
    b.base<core::view::ContentView>();
}

RivudezoInformationView::RivudezoInformationView()
{
    setLabel(LABEL);
    setTitle(LABEL);
    setDestructionPolicy(QStringLiteral("never"));
    setShowCategoryIcon(false);
    setAuditType(QStringLiteral("column"));
    setLayout(rt::make<tk::VerticalLayout>());
    setItemRenderer(core::view::InformationItemRenderer::staticClass().value());
    // The column's wiring; a placing layout may set its own before the first activation.
    setContentListModel(
        model::VeskApplicationModel::getInstance()->bestInformationModel().as<os::zarn::content::IContentListModel>());
    setFetchAction(rt::make<os::zarn::information::action::GetInformationsAction>());
    setService(rt::make<os::ui::rpc::Service>(SERVICE_DESTINATION));
    setDetailView(RivudezoInformationDetailView::staticClass().value());
}

RivudezoInformationView::~RivudezoInformationView() = default;

void RivudezoInformationView::setFetchContext()
{
    // Two separate objects are made on each call, so nothing written into one reaches the other or
    // a later fetch.
    ContentView::setFetchContext(
        rt::Value(rt::Array::of({rt::Value(rt::PlainObject::create()), rt::Value(rt::PlainObject::create())})));
}

} // namespace qiv::vesk::rivudezo
