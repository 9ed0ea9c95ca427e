/*
 * Adds a downward arrow below the standard list skin. createChildren() makes the path without a
 * shape, updateDisplayList() keeps its fill in step with the list's style, and the creation
 * handler computes the shape once the host's column width and the skin's own width can be read.
 */
#include "os/ui/control/ItemMenuListSkin.h"

#include "os/ui/control/ItemMenuList.h"
#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/primitives/Path.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::control {

RT_DEFINE_CLASS(ItemMenuListSkin, "os.ui.control::ItemMenuListSkin", b)
{
    b.base<tk::ListSkin>()
        .property("positionData", &ItemMenuListSkin::positionData)
        .property("path", &ItemMenuListSkin::path);
}

ItemMenuListSkin::ItemMenuListSkin()
{
    // Without a border the scroller fills the skin.
    setStyle(QStringLiteral("borderVisible"), false);
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE,
                     rt::Listener(this, &ItemMenuListSkin::creationCompleteHandler));
}

ItemMenuListSkin::~ItemMenuListSkin() = default;

// With columns of 60 and a width of 300, "left" gives 68, just past the first column; "middle"
// gives 142, so the 16 wide arrow is centred on 150; "right" gives 216, so the arrow ends at 232,
// 8 short of the last column.
double ItemMenuListSkin::arrowLeft(const QString& direction, double columnWidth, double width)
{
    if (direction == QStringLiteral("left"))
        return columnWidth + 8;
    if (direction == QStringLiteral("middle"))
        return width / 2 - 8;
    if (direction == QStringLiteral("right"))
        return width - columnWidth - 24;
    return columnWidth;
}

void ItemMenuListSkin::createChildren()
{
    tk::ListSkin::createChildren();
    m_path = rt::make<tk::Path>();
    m_path->setLeft(0);
    // The negative inset hangs the arrow below the skin's lower edge.
    m_path->setBottom(-ARROW_HEIGHT);
    m_path->setFill(rt::make<tk::SolidColor>(0x000000));
    addElement(m_path);
}

void ItemMenuListSkin::updateDisplayList(double width, double height)
{
    // Read again on each update, so a changed style reaches the arrow and replaces the initial
    // black. A style value that is no colour gives white.
    if (const auto fill = std::dynamic_pointer_cast<tk::SolidColor>(m_path->fill())) {
        const std::uint32_t color = tk::StyleManager::getColorName(getStyle(QStringLiteral("contentBackgroundColor")));
        fill->setColor(color == tk::StyleManager::NOT_A_COLOR ? 0xFFFFFF : color);
    }
    tk::ListSkin::updateDisplayList(width, height);
}

void ItemMenuListSkin::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    // Under another kind of host the path stays without data.
    const auto* host = dynamic_cast<const ItemMenuList*>(hostComponent());
    if (!host)
        return;
    const double column = host->menuLayout()->columnWidth();
    const double x = arrowLeft(host->direction, column, width());
    // For x = 68 this gives "M 68 0 L 76 8 L 84 0 Z".
    m_positionData = QStringLiteral("M %1 0 L %2 %3 L %4 0 Z")
                         .arg(x)
                         .arg(x + ARROW_WIDTH / 2)
                         .arg(ARROW_HEIGHT)
                         .arg(x + ARROW_WIDTH);
    m_path->setData(m_positionData);
}

} // namespace os::ui::control
