/*
 * Builds an alert's look on the shared frame and keeps it in step with styles, text and state.
 * While the base class makes its children it calls `fillFrame`, which stacks title bar, message
 * row, content and buttons in one body group. After that the parts stay and are only toggled,
 * inset or reshaped: the measuring pass decides from text and element counts which of them take
 * room, and the redraw reads the styles and adjusts border, shadow, corners and divider before the
 * base runs. A state change triggers both passes, because the state name decides the opacity and
 * the bottom corners.
 */
#include "os/ui/skin/AlertSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Rect.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <algorithm>
#include <cmath>

namespace os::ui::skin {

RT_DEFINE_CLASS(AlertSkin, "os.ui.skin::AlertSkin", b)
{
    b.base<FramedSkin>()
        .property("titleDisplay", &AlertSkin::titleDisplay)
        .property("messageDisplay", &AlertSkin::messageDisplay)
        .property("iconGroup", &AlertSkin::iconGroup)
        .property("buttonGroup", &AlertSkin::buttonGroup)
        .property("contentGroup", &AlertSkin::contentGroup);
}

namespace {
constexpr double PADDING = 10;
constexpr double GAP = 8;

// A full-width line of elements, centred vertically and spaced by `GAP`. `fillFrame` casts the
// layout of such a group back to HorizontalLayout, so the layout type must stay as it is here.
tk::GroupPtr row(const QString& id, const QString& align)
{
    auto group = rt::make<tk::Group>();
    group->setId(id);
    auto layout = rt::make<tk::HorizontalLayout>();
    layout->setGap(GAP);
    layout->setHorizontalAlign(align);
    layout->setVerticalAlign(QStringLiteral("middle"));
    group->setLayout(layout);
    group->setPercentWidth(100);
    return group;
}
} // namespace

AlertSkin::AlertSkin()
{
    // The states have to be set before the children are made: the base walks this list once in
    // `createChildren` and hooks the bottom group into the names ending in "WithControlBar".
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("disabled")),
               rt::make<tk::State>(QStringLiteral("normalWithControlBar")),
               rt::make<tk::State>(QStringLiteral("disabledWithControlBar"))});
    setMinWidth(MIN_WIDTH);
    setMinHeight(MIN_HEIGHT);
    // Only the buttons answer taps.
    setMouseEnabled(false);
}

AlertSkin::~AlertSkin() = default;

// Runs inside the base's `createChildren`, when `contents` and the title bar exist but the masks
// do not. The outer group is not needed, since all parts go into `contents`.
void AlertSkin::fillFrame(tk::Group& /*outer*/)
{
    m_body = rt::make<tk::Group>();
    auto bodyStack = rt::make<tk::VerticalLayout>();
    bodyStack->setGap(0);
    bodyStack->setPaddingBottom(PADDING);
    bodyStack->setHorizontalAlign(QStringLiteral("justify"));
    m_body->setLayout(bodyStack);
    // The body takes the height left in `contents`, so a control bar added after it ends up at the
    // bottom of the alert.
    m_body->setPercentHeight(100);
    contents()->addElement(m_body);

    m_titleDisplay = rt::make<tk::Label>();
    m_titleDisplay->setId(QStringLiteral("titleDisplay"));
    m_titleDisplay->setMaxDisplayedLines(1);
    m_titleDisplay->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_titleDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    m_titleDisplay->setLeft(PADDING);
    m_titleDisplay->setRight(PADDING);
    m_titleDisplay->setTop(0);
    m_titleDisplay->setBottom(0);
    topGroup()->addElement(m_titleDisplay);
    // The base makes the title bar but gives it no parent. Added first here, it becomes the top of
    // the body.
    m_body->addElement(topGroup());

    m_messageRow = row(QString(), QStringLiteral("left"));
    // The cast is unchecked and relies on `row` having just set a HorizontalLayout. The message
    // starts at the top beside the icon instead of being centred on it.
    auto* messageLayout = static_cast<tk::HorizontalLayout*>(m_messageRow->layout().get());
    messageLayout->setVerticalAlign(QStringLiteral("top"));
    messageLayout->setPaddingLeft(PADDING);
    messageLayout->setPaddingRight(PADDING);
    messageLayout->setPaddingTop(PADDING);
    messageLayout->setPaddingBottom(PADDING);
    m_iconGroup = rt::make<tk::Group>();
    m_iconGroup->setId(QStringLiteral("iconGroup"));
    m_messageRow->addElement(m_iconGroup);
    m_messageDisplay = rt::make<tk::Label>();
    m_messageDisplay->setId(QStringLiteral("messageDisplay"));
    m_messageDisplay->setStyle(QStringLiteral("lineBreak"), QStringLiteral("toFit"));
    // Together with "toFit" this wraps the text at the width the icon leaves free.
    m_messageDisplay->setPercentWidth(100);
    m_messageRow->addElement(m_messageDisplay);
    m_body->addElement(m_messageRow);

    m_contentGroup = rt::make<tk::Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    // Takes the spare height and so pushes the buttons down. While it is empty, `measure` takes it
    // out of the layout.
    m_contentGroup->setPercentHeight(100);
    m_body->addElement(m_contentGroup);
    m_buttonGroup = row(QStringLiteral("buttonGroup"), QStringLiteral("center"));
    m_body->addElement(m_buttonGroup);
}

void AlertSkin::initializationComplete()
{
    FramedSkin::initializationComplete();
    // Each name is the id of a part. `controlBarGroup` may not exist yet at this point, as it is
    // made on the first entry into a control-bar state.
    setColorizeExclusions({QStringLiteral("background"), QStringLiteral("titleDisplay"), QStringLiteral("contentGroup"),
                           QStringLiteral("controlBarGroup")});
    setUseChromeColor(true);
}

void AlertSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    FramedSkin::stateChanged(oldState, newState, recursive);
    // The prefix covers both "disabled" and "disabledWithControlBar"; the other two states return
    // to full opacity.
    setAlpha(newState.startsWith(QStringLiteral("disabled")) ? 0.5 : 1);
    // Entering or leaving a control-bar state adds or removes the bottom group, so the measured
    // size and the corner shapes are both out of date.
    invalidateSize();
    invalidateDisplayList();
}

// Settles which parts count before the base measures, or empty ones would still add their gaps and
// heights. An alert without a title also hides the title bar, whose fill would otherwise still be
// drawn.
void AlertSkin::measure()
{
    const bool title = !m_titleDisplay->text().isEmpty();
    topGroup()->setVisible(title);
    topGroup()->setIncludeInLayout(title);
    m_contentGroup->setIncludeInLayout(m_contentGroup->numElements() > 0);
    m_iconGroup->setIncludeInLayout(m_iconGroup->numElements() > 0);
    FramedSkin::measure();
    // The minimum is applied first, then the result is rounded up to a whole number: 120 gives
    // 150, and 150.2 gives 151.
    setMeasuredWidth(std::ceil(std::max(measuredWidth(), MIN_WIDTH)));
    setMeasuredHeight(std::ceil(std::max(measuredHeight(), MIN_HEIGHT)));
    setMeasuredMinWidth(MIN_WIDTH);
    setMeasuredMinHeight(MIN_HEIGHT);
}

void AlertSkin::updateDisplayList(double width, double height)
{
    const bool framed = getStyle(QStringLiteral("borderVisible")).toBoolean();
    border()->setVisible(framed);
    // With the border shown, an inset of 1 leaves the frame's stroke uncovered. With 0 the
    // background reaches the edge.
    placeFrame(framed ? 1 : 0, TITLE_BAR_HEIGHT);
    dropShadow()->setVisible(getStyle(QStringLiteral("dropShadowVisible")).toBoolean());

    const rt::Value radiusStyle = getStyle(QStringLiteral("cornerRadius"));
    const bool withBar = withControlBar(currentState());
    const double radius = radiusStyle.isNumber() ? radiusStyle.toNumber() : 0;
    // An unset radius always counts as changed; so does gaining or losing the
    // control bar, or an alert that gets its bar later would keep square
    // bottom corners under a rounded bar.
    if (!radiusStyle.isNumber() || !m_cornersShaped || m_cornerRadius != radius || m_cornersWithBar != withBar) {
        // Remembers what the shapes are made for. With a radius of 6 and no bar, the next redraw
        // skips this block; once a control-bar state is entered the flag differs, and the bottom
        // corners get 6 as well.
        m_cornerRadius = radiusStyle.isNumber() ? std::optional(radius) : std::nullopt;
        m_cornersWithBar = withBar;
        m_cornersShaped = true;
        shapeCorners(*dropShadow(), radius, withBar);
        shapeCorners(*topMaskRect(), radius, withBar);
        shapeCorners(*border(), radius, withBar);
        shapeCorners(*background(), radius, withBar);
    }
    // The bottom mask can appear after the values above were remembered, so it is shaped outside
    // that check. It is null until the control bar first shows.
    if (bottomMaskRect())
        shapeCorners(*bottomMaskRect(), radius, withBar);

    const std::shared_ptr<tk::Rect>& divider = tbDiv();
    if (getStyle(QStringLiteral("lineVisible")).toBoolean()) {
        divider->setVisible(true);
        const rt::Value color = getStyle(QStringLiteral("lineColor"));
        const rt::Value alpha = getStyle(QStringLiteral("lineAlpha"));
        divider->setFill(rt::make<tk::SolidColor>(color.isNumber() ? std::uint32_t(color.toNumber()) : 0x000000u,
                                                  alpha.isNumber() ? alpha.toNumber() : 1.0));
        const rt::Value weight = getStyle(QStringLiteral("lineWeight"));
        // Without a numeric weight the divider keeps its last height, at first the 1 given by the
        // frame.
        if (weight.isNumber())
            divider->setHeight(weight.toNumber());
    } else {
        divider->setVisible(false);
    }
    FramedSkin::updateDisplayList(width, height);
}

} // namespace os::ui::skin
