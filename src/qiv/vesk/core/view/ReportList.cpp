/*
 * Sets up a gapless vertical list whose rows are ReportItemRenderer objects, and hands its own
 * localURI on to them through the renderer factory.
 */
#include "qiv/vesk/core/view/ReportList.h"

#include "qiv/vesk/core/view/ReportItemRenderer.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/layouts/VerticalLayout.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(ReportList, "qiv.vesk.core.view::ReportList", b)
{
    b.base<tk::List>().property("localURI", &ReportList::localURI, &ReportList::setLocalURI);
}

ReportList::ReportList()
{
    auto layout = rt::make<tk::VerticalLayout>();
    layout->setGap(0);
    layout->setHorizontalAlign(QStringLiteral("contentJustify"));
    setLayout(layout);
}

ReportList::~ReportList() = default;

void ReportList::setLocalURI(const QString& uri)
{
    rt::PropertyNotifier::propertyChange(*this, m_localURI, uri, QStringLiteral("localURI"));
}

void ReportList::initialize()
{
    // The factory is set once, before the base initializes. It takes the value localURI has at
    // this moment, so the list needs its localURI before that; setLocalURI does not touch the
    // factory.
    if (!initialized()) {
        const auto factory = rt::make<rt::ClassFactory>(&ReportItemRenderer::staticClass());
        factory->setProperties(rt::Value(rt::PlainObject::create({{"localURI", rt::Value(m_localURI)}})));
        setItemRenderer(rt::toValue(factory));
    }
    List::initialize();
}

} // namespace qiv::vesk::core::view
