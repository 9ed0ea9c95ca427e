/*
 * Sets up a list as a row of equal segments with its own renderer and skin. The constructor
 * prepares the horizontal layout, but the column width has to wait for the creation event, when
 * the bar's width is read. Data may arrive as a list or as an array and reaches the base class as
 * a list.
 */
#include "os/ui/template/flat/ButtonBar.h"

#include "os/ui/template/flat/ButtonBarItemRenderer.h"
#include "os/ui/template/flat/ButtonBarSKin.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/layouts/HorizontalLayout.h"

#include <cmath>

namespace os::ui::template_::flat {

RT_DEFINE_CLASS(ButtonBar, "os.ui.template.flat::ButtonBar", b)
{
    b.base<tk::List>().property("hlay", &ButtonBar::hlay, &ButtonBar::setHlay);
}

ButtonBar::ButtonBar() : m_hlay(rt::make<tk::HorizontalLayout>())
{
    setStyleName(STYLE_NAME);
    setLabelField(QStringLiteral("label"));
    setPercentWidth(100);
    setHeight(HEIGHT);
    setItemRenderer(ButtonBarItemRenderer::staticClass().value());
    m_hlay->setGap(0);
    // Fixed columns let the one width set in creationCompleteHandler apply to all segments.
    m_hlay->setVariableColumnWidth(false);
    m_hlay->setVerticalAlign(QStringLiteral("justify"));
    setLayout(m_hlay);
    setStyle(QStringLiteral("skinClass"), ButtonBarSKin::staticClass().value());
    setSelectedIndex(1);
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE, rt::Listener(this, &ButtonBar::creationCompleteHandler));
}

ButtonBar::~ButtonBar() = default;

void ButtonBar::setHlay(const std::shared_ptr<tk::HorizontalLayout>& layout)
{
    if (layout == m_hlay)
        return;
    // Keeps the former layout alive until the change event has carried it as the old value.
    const auto old = std::exchange(m_hlay, layout);
    setLayout(layout);
    dispatchPropertyChange(QStringLiteral("hlay"), rt::toValue(old), rt::toValue(layout));
}

// A value that is neither a list nor an array, null included, clears the data. The qualified calls
// reach the base overload instead of this one again.
void ButtonBar::setDataProvider(const rt::Value& dataProvider)
{
    if (auto list = dataProvider.as<rt::IList>()) {
        tk::List::setDataProvider(list);
        return;
    }
    const auto items = dataProvider.as<rt::Array>();
    tk::List::setDataProvider(items ? rt::ArrayList::create(items) : nullptr);
}

// Halves round up: 375 / 4 is 93.75, which rounds to 94 and gives 95; 320 gives 81.
double ButtonBar::columnWidthFor(double width)
{
    return std::floor(width / 4 + 0.5) + 1;
}

void ButtonBar::creationCompleteHandler(const rt::EventPtr& event)
{
    // Ignores an event aimed at another object, and a bar whose layout was set to null.
    if (event->target().get() != this || !m_hlay)
        return;
    m_hlay->setColumnWidth(columnWidthFor(width()));
}

} // namespace os::ui::template_::flat
