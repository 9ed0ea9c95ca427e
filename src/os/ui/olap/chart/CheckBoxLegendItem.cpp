/*
 * Keeps a series' visibility and a check box's tick in step. The series sets the box in
 * setSeries() and createChildren(), and a click passes the box's state back to the series.
 */
#include "os/ui/olap/chart/CheckBoxLegendItem.h"

#include "os/ui/olap/chart/LegendCheckBoxSkin.h"
#include "rt/core/Class.h"
#include "tk/controls/CheckBox.h"
#include "tk/events/MouseEvent.h"

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(CheckBoxLegendItem, "os.ui.olap.chart::CheckBoxLegendItem", b)
{
    b.base<tk::LegendItem>().property("checkBox", &CheckBoxLegendItem::checkBox);
}

namespace {
constexpr double BOX_GAP = 4;
}

CheckBoxLegendItem::CheckBoxLegendItem()
{
    // Reserves 12 + 4 = 16 units in front of the entry's content for the box and its gap.
    setLeading(LegendCheckBoxSkin::BOX_SIZE + BOX_GAP);
}

CheckBoxLegendItem::~CheckBoxLegendItem() = default;

void CheckBoxLegendItem::setSeries(const tk::SeriesPtr& series)
{
    LegendItem::setSeries(series);
    // A series can be set before the box exists; createChildren() then does the first tick.
    if (m_checkBox && series)
        m_checkBox->setSelected(series->visible());
}

void CheckBoxLegendItem::createChildren()
{
    LegendItem::createChildren();
    if (!m_checkBox) {
        m_checkBox = rt::make<tk::CheckBox>();
        m_checkBox->setStyle(QStringLiteral("skinClass"), LegendCheckBoxSkin::staticClass().value());
        m_checkBox->addEventListener(tk::MouseEvent::CLICK,
                                     rt::Listener(this, &CheckBoxLegendItem::checkBoxClickHandler));
    }
    addChild(m_checkBox);
    if (series())
        m_checkBox->setSelected(series()->visible());
}

void CheckBoxLegendItem::updateDisplayList(double width, double height)
{
    LegendItem::updateDisplayList(width, height);
    if (!m_checkBox)
        return;
    // The last child index keeps the box above children the base class may have added or
    // reordered.
    setChildIndex(m_checkBox, numChildren() - 1);
    m_checkBox->setActualSize(LegendCheckBoxSkin::BOX_SIZE, LegendCheckBoxSkin::BOX_SIZE);
    // The skin draws around its origin row, so at height 20 the box sits at y 10 and covers 4 to
    // 16.
    m_checkBox->move(0, height / 2);
}

void CheckBoxLegendItem::checkBoxClickHandler(const rt::EventPtr&)
{
    if (series())
        series()->setVisible(m_checkBox->selected());
}

} // namespace os::ui::olap::chart
