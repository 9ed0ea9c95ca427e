/*
 * Fits the shared article page to this column, mostly by the values handed to the base
 * constructor: how reads are recorded, which fields give the pictures, and the share and comment
 * paths. The overrides change only the audit label, where the font panel opens and what the page
 * is told on deactivation.
 */
#include "qiv/vesk/rivudezo/RivudezoInformationDetailView.h"

#include "os/ui/Surface.h"
#include "qiv/vesk/core/view/FontSettingView.h"
#include "rt/core/Class.h"
#include "tk/states/State.h"

namespace qiv::vesk::rivudezo {

RT_DEFINE_CLASS(RivudezoInformationDetailView, "qiv.vesk.rivudezo::RivudezoInformationDetailView", b)
{
    b.base<core::view::DetailHtmlView>();
}

RivudezoInformationDetailView::RivudezoInformationDetailView()
    : DetailHtmlView({.readType = QStringLiteral("3"),
                      .readName = QStringLiteral("Brevant"),
                      .collectIconField = QStringLiteral("icon"),
                      .shareImageField = QStringLiteral("icon"),
                      .sharePage = QStringLiteral("/jsp/brevant.html?id="),
                      .commentPath = QStringLiteral("/information"),
                      .commentContentType = QStringLiteral("4")})
{
    setStyleName(rt::Value(QStringLiteral("informationDetailView")));
    // Both states are added before one is made current, since the current state is chosen by name.
    addState(rt::make<tk::State>(UNLOGIN_STATE));
    addState(rt::make<tk::State>(LOGIN_STATE));
    setCurrentState(UNLOGIN_STATE, false);
    setStyle(QStringLiteral("fontSize"), rt::Value(16));
}

void RivudezoInformationDetailView::setAudit(const rt::Value& /*type*/)
{
    // The category is read from the data at each call and the argument is ignored. Any category
    // other than an exact SPECIAL_CATEGORY is audited under the column's name.
    const bool special = data().get(QStringLiteral("categoryName")).toString() == SPECIAL_CATEGORY;
    auditItem(special ? QStringLiteral("专题") : QStringLiteral("Brevant"));
}

void RivudezoInformationDetailView::openFontPanel(const std::shared_ptr<core::view::FontSettingView>& panel)
{
    // Into the root navigator, as every screen the page opens.
    openView(rt::toValue(panel), os::ui::Surface::applicationTarget());
}

void RivudezoInformationDetailView::deactivated()
{
    callPage(CLOSE_VIEW);
}

} // namespace qiv::vesk::rivudezo
