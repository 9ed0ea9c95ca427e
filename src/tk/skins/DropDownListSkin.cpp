/*
 * Builds the closed control from a full-size button, a selection field and an arrow, and keeps a
 * separate drop-down group that is handed to the pop-up manager. State changes drive everything:
 * stateChanged passes on whether the new state is "open", and showDropDown then adds or removes
 * the group. The group is built once in createChildren and reused for each opening, so its
 * position and width are worked out again every time.
 */
#include "tk/skins/DropDownListSkin.h"

#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/popups/PopUpManager.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <QFontMetricsF>

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(DropDownListSkin, "tk.skins::DropDownListSkin", b)
{
    b.base<Skin>()
        .property("openButton", &DropDownListSkin::openButton)
        .property("dropDown", &DropDownListSkin::dropDown);
}

namespace {
constexpr std::uint32_t ARROW_COLOR = 0x555555;
constexpr std::uint32_t BOX_COLOR = 0xFFFFFF;
constexpr std::uint32_t BORDER_COLOR = 0x999999;
const QString OPEN = QStringLiteral("open");

// Pins all four edges at the same distance from the parent's edges, so the element resizes with
// its parent.
void fill(UIComponent& element, double inset = 0)
{
    element.setLeft(inset);
    element.setRight(inset);
    element.setTop(inset);
    element.setBottom(inset);
}
} // namespace

DropDownListSkin::DropDownListSkin()
{
    setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(OPEN),
               rt::make<State>(QStringLiteral("disabled"))});
}

DropDownListSkin::~DropDownListSkin()
{
    // The pop-up manager may still be showing the group when the skin goes away, so it is taken
    // down here.
    showDropDown(false);
}

void DropDownListSkin::createChildren()
{
    Skin::createChildren();
    m_openButton = rt::make<Button>();
    m_openButton->setId(QStringLiteral("openButton"));
    // Added first so that the field and the arrow paint over it. Both of those ignore the mouse,
    // which lets clicks on them reach the button.
    fill(*m_openButton);
    addElement(m_openButton);
    // Virtual, and called between button and arrow, so whatever a subclass adds here lands above
    // the one and below the other.
    createField();
    m_arrow = rt::make<Path>();
    m_arrow->setData(QStringLiteral("M 0 0 L 10 0 L 5 6 Z"));
    m_arrow->setFill(rt::make<SolidColor>(ARROW_COLOR));
    m_arrow->setRight(10);
    m_arrow->setVerticalCenter(0);
    m_arrow->setMouseEnabled(false);
    addElement(m_arrow);

    // The rows live apart from the skin's children: they show as a pop-up.
    m_dropDown = rt::make<Group>();
    m_dropDown->setId(QStringLiteral("dropDown"));
    m_dropDown->setMaxHeight(MAX_DROP_DOWN_HEIGHT);
    auto box = rt::make<Rect>();
    box->setFill(rt::make<SolidColor>(BOX_COLOR));
    box->setStroke(rt::make<SolidColorStroke>(BORDER_COLOR, 1));
    fill(*box);
    m_dropDown->addElement(box);
    m_dataGroup = rt::make<DataGroup>();
    m_dataGroup->setId(QStringLiteral("dataGroup"));
    auto rows = rt::make<VerticalLayout>();
    rows->setGap(0);
    rows->setHorizontalAlign(QStringLiteral("contentJustify"));
    m_dataGroup->setLayout(rows);
    m_scroller = rt::make<Scroller>();
    m_scroller->setId(QStringLiteral("scroller"));
    m_scroller->setViewport(m_dataGroup);
    m_scroller->setMinHeight(0);
    // The inset of 1 keeps the rows off the box's 1-unit border.
    fill(*m_scroller, 1);
    m_dropDown->addElement(m_scroller);
    // These parts are not among the skin's own children, so they are registered by name here.
    registerPart(QStringLiteral("dropDown"), m_dropDown);
    registerPart(QStringLiteral("scroller"), m_scroller);
    registerPart(QStringLiteral("dataGroup"), m_dataGroup);
}

void DropDownListSkin::createField()
{
    m_labelDisplay = rt::make<Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setMaxDisplayedLines(1);
    m_labelDisplay->setStyle(QStringLiteral("textAlign"), QStringLiteral("left"));
    m_labelDisplay->setLeft(8);
    m_labelDisplay->setRight(ARROW_ROOM);
    m_labelDisplay->setVerticalCenter(0);
    m_labelDisplay->setMouseEnabled(false);
    addElement(m_labelDisplay);
    // Registered: the open button's own skin has a "labelDisplay" too.
    registerPart(QStringLiteral("labelDisplay"), m_labelDisplay);
}

void DropDownListSkin::measure()
{
    Skin::measure();
    // Takes the font of a fresh Label, not of the one on display. A line height of 14.2 gives
    // 30.2, rounded up to a floor of 31.
    const double line = QFontMetricsF(Label().font()).height();
    setMeasuredWidth(std::max(measuredWidth(), DEFAULT_WIDTH));
    setMeasuredHeight(std::max(measuredHeight(), std::ceil(line + 16)));
}

void DropDownListSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
    showDropDown(newState == OPEN);
}

void DropDownListSkin::showDropDown(bool shown)
{
    // States can change before createChildren has run, when there is nothing to show or hide yet.
    if (!m_dropDown)
        return;
    SkinnableComponent* host = hostComponent();
    // Without a host there is nothing to place the group against, so a request to show it hides it
    // instead. The parent check makes repeated hiding harmless.
    if (!shown || !host) {
        if (m_dropDown->parent())
            PopUpManager::getInstance().removePopUp(m_dropDown);
        return;
    }
    // The host's bottom left corner in global coordinates: an unscaled host 24 high at (100, 50)
    // puts the group at (100, 74).
    const QPointF below = host->localToGlobal(QPointF(0, host->height()));
    m_dropDown->setX(below.x());
    m_dropDown->setY(below.y());
    m_dropDown->setWidth(host->width());
    PopUpManager::getInstance().addPopUp(m_dropDown, host->self<DisplayObject>(), false);
}

} // namespace tk
