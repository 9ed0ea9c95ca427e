/*
 * Builds three displays on top of the standard list skin and hands them to the list as named
 * parts. createChildren() lets the base skin make its children, then configures and adds a label
 * and two busy groups. It registers the parts last, so whoever receives one finds it set up and
 * already placed in the skin.
 */
#include "os/ui/control/PageableListSkin.h"

#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/text/Label.h"

namespace os::ui::control {

RT_DEFINE_CLASS(PageableListSkin, "os.ui.control::PageableListSkin", b)
{
    b.base<tk::ListSkin>()
        .property("refreshDisplay", &PageableListSkin::refreshDisplay)
        .property("refresLoadinghDisplay", &PageableListSkin::refresLoadinghDisplay)
        .property("fetchLoadinghDisplay", &PageableListSkin::fetchLoadinghDisplay);
}

namespace {
// A horizontal group holding one busy indicator in its middle.
std::shared_ptr<tk::HGroup> busyDisplay(const QString& id)
{
    // Left and right of 0 stretch the group over the skin's width, so the centring works across
    // the whole list. The vertical place is left to the caller.
    auto group = rt::make<tk::HGroup>();
    group->setId(id);
    group->setHorizontalAlign(QStringLiteral("center"));
    group->setVerticalAlign(QStringLiteral("middle"));
    group->setLeft(0);
    group->setRight(0);
    group->addElement(rt::make<tk::BusyIndicator>());
    return group;
}
} // namespace

PageableListSkin::PageableListSkin() = default;

PageableListSkin::~PageableListSkin() = default;

void PageableListSkin::createChildren()
{
    // The base goes first because later elements are drawn above earlier ones.
    tk::ListSkin::createChildren();
    m_refreshDisplay = rt::make<tk::Label>();
    m_refreshDisplay->setId(REFRESH_DISPLAY);
    // Centred in the band above the rows.
    m_refreshDisplay->setLeft(0);
    m_refreshDisplay->setRight(0);
    m_refreshDisplay->setTop(0);
    m_refreshDisplay->setHeight(BAND_HEIGHT);
    m_refreshDisplay->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_refreshDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    addElement(m_refreshDisplay);

    m_refreshLoading = busyDisplay(REFRESH_LOADING_DISPLAY);
    m_refreshLoading->setTop(0);
    m_refreshLoading->setHeight(BAND_HEIGHT);
    addElement(m_refreshLoading);

    m_fetchLoading = busyDisplay(FETCH_LOADING_DISPLAY);
    // Unlike the two band displays, this one gets no height, only a starting bottom offset.
    m_fetchLoading->setBottom(0);
    addElement(m_fetchLoading);

    registerPart(REFRESH_DISPLAY, m_refreshDisplay);
    registerPart(REFRESH_LOADING_DISPLAY, m_refreshLoading);
    registerPart(FETCH_LOADING_DISPLAY, m_fetchLoading);
}

} // namespace os::ui::control
