/*
 * Builds the closed look of a drop-down list once, in createChildren, and leaves the list that
 * drops down to DropDownParts. stateChanged drives that helper, opening it in "open" and closing
 * it in every other state, while updateDisplayList passes each redraw on to it so that its border
 * and shadow follow the skin's styles.
 */
#include "os/ui/skin/flat/DropDownListSkin.h"

#include "os/ui/control/Button.h"
#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <QFontMetricsF>

#include <cmath>

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DropDownListSkin, "os.ui.skin.flat::DropDownListSkin", b)
{
    b.base<tk::Skin>()
        .property("openButton", &DropDownListSkin::openButton)
        .property("labelDisplay", &DropDownListSkin::labelDisplay);
}

namespace {
const QString OPEN = QStringLiteral("open");

void span(tk::UIComponent& element)
{
    element.setLeft(0);
    element.setRight(0);
    element.setTop(0);
    element.setBottom(0);
}
} // namespace

DropDownListSkin::DropDownListSkin()
{
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(OPEN),
               rt::make<tk::State>(QStringLiteral("disabled"))});
    // No child made here has this id: it is the drop-down's background, which exists only while
    // the list is open.
    setContentFills({QStringLiteral("background")});
}

DropDownListSkin::~DropDownListSkin() = default;

void DropDownListSkin::createChildren()
{
    tk::Skin::createChildren();
    m_borderRect = rt::make<tk::Rect>();
    m_borderRect->setId(QStringLiteral("borderRect"));
    span(*m_borderRect);
    m_borderRect->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    m_borderRect->setStroke(rt::make<tk::SolidColorStroke>(0xDDDDDD, 1));
    addElement(m_borderRect);

    m_openButton = rt::make<control::Button>();
    m_openButton->setId(QStringLiteral("openButton"));
    span(*m_openButton);
    addElement(m_openButton);

    m_labelDisplay = rt::make<tk::Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setMaxDisplayedLines(1);
    m_labelDisplay->setStyle(QStringLiteral("textAlign"), rt::Value(QStringLiteral("left")));
    m_labelDisplay->setLeft(8);
    // Stops the text short of the arrow, which is 10 wide and sits 10 from the right edge: of the
    // 28 kept free, 8 remain between them.
    m_labelDisplay->setRight(ARROW_ROOM);
    m_labelDisplay->setVerticalCenter(0);
    // The label and the arrow lie over the open button, so both must let the mouse through for it
    // to be clicked.
    m_labelDisplay->setMouseEnabled(false);
    addElement(m_labelDisplay);

    m_arrow = rt::make<tk::Path>();
    // A triangle 10 wide and 6 high, pointing down.
    m_arrow->setData(QStringLiteral("M 0 0 L 10 0 L 5 6 Z"));
    m_arrow->setFill(rt::make<tk::SolidColor>(0x777777));
    m_arrow->setRight(10);
    m_arrow->setVerticalCenter(0);
    m_arrow->setMouseEnabled(false);
    addElement(m_arrow);
    // Registered: the open button's own skin has a "labelDisplay" too.
    registerPart(QStringLiteral("labelDisplay"), m_labelDisplay);
    registerPart(QStringLiteral("openButton"), m_openButton);
}

void DropDownListSkin::measure()
{
    tk::Skin::measure();
    // The 16 stands in until the label exists. The height is the text line plus 16, rounded up: a
    // line of 15.2 gives 32.
    const double line = m_labelDisplay ? QFontMetricsF(m_labelDisplay->font()).height() : 16;
    setMeasuredWidth(std::max(measuredWidth(), DEFAULT_WIDTH));
    setMeasuredHeight(std::max(measuredHeight(), std::ceil(line + 16)));
}

void DropDownListSkin::updateDisplayList(double width, double height)
{
    // Does nothing while the list is closed.
    m_dropDown.update();
    // Set only when it differs: a style set asks the button to measure again,
    // and this runs at every redraw.
    const rt::Value radius = getStyle(QStringLiteral("cornerRadius"));
    if (m_openButton && !m_openButton->getStyle(QStringLiteral("cornerRadius")).strictEquals(radius))
        m_openButton->setStyle(QStringLiteral("cornerRadius"), radius);
    tk::Skin::updateDisplayList(width, height);
}

void DropDownListSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
    // Repeated calls are harmless, since the helper returns at once when it is already open or
    // already closed.
    if (newState == OPEN)
        m_dropDown.open();
    else
        m_dropDown.close();
}

} // namespace os::ui::skin::flat
