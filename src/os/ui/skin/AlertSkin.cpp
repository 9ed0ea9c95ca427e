#include "os/ui/skin/AlertSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Rect.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/states/State.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

#include <algorithm>
#include <cmath>

namespace os::ui::skin {

RT_DEFINE_CLASS(AlertSkin, "os.ui.skin::AlertSkin", b)
{
    b.base<tk::Skin>()
        .property("dropShadow", &AlertSkin::dropShadow)
        .property("border", &AlertSkin::border)
        .property("borderStroke", &AlertSkin::borderStroke)
        .property("background", &AlertSkin::background)
        .property("backgroundFill", &AlertSkin::backgroundFill)
        .property("contents", &AlertSkin::contents)
        .property("topGroup", &AlertSkin::topGroup)
        .property("topGroupMask", &AlertSkin::topGroupMask)
        .property("topMaskRect", &AlertSkin::topMaskRect)
        .property("tbFill", &AlertSkin::tbFill)
        .property("tbHilite", &AlertSkin::tbHilite)
        .property("tbDiv", &AlertSkin::tbDiv)
        .property("titleDisplay", &AlertSkin::titleDisplay)
        .property("messageDisplay", &AlertSkin::messageDisplay)
        .property("iconGroup", &AlertSkin::iconGroup)
        .property("buttonGroup", &AlertSkin::buttonGroup)
        .property("contentGroup", &AlertSkin::contentGroup)
        .property("bottomGroup", &AlertSkin::bottomGroup)
        .property("controlBarGroup", &AlertSkin::controlBarGroup)
        .property("bottomGroupMask", &AlertSkin::bottomGroupMask)
        .property("bottomMaskRect", &AlertSkin::bottomMaskRect);
}

namespace {
constexpr double PADDING = 10;
constexpr double GAP = 8;
constexpr std::uint32_t BORDER_COLOR = 0x999999;
constexpr std::uint32_t BACKGROUND_COLOR = 0xFFFFFF;
constexpr std::uint32_t TITLE_BAR_COLOR = 0xE8E8E8;
constexpr double DIVIDER_HEIGHT = 1;
constexpr double SHADOW_ALPHA = 0.3;
constexpr double SHADOW_DISTANCE = 3;
constexpr double SHADOW_BLUR = 8;

template <class Part>
std::shared_ptr<Part> spanning(const QString& id, double inset = 0)
{
    auto part = rt::make<Part>();
    part->setId(id);
    part->setLeft(inset);
    part->setRight(inset);
    part->setTop(inset);
    part->setBottom(inset);
    return part;
}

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

tk::GroupPtr maskGroup(const QString& id, const std::shared_ptr<tk::Rect>& shape, const QString& shapeId)
{
    auto group = rt::make<tk::Group>();
    group->setId(id);
    // Over the contents but never painted there: it must not take their taps.
    group->setMouseEnabled(false);
    group->setMouseChildren(false);
    shape->setId(shapeId);
    shape->setLeft(0);
    shape->setRight(0);
    shape->setTop(0);
    shape->setBottom(0);
    shape->setFill(rt::make<tk::SolidColor>(0x000000));
    group->addElement(shape);
    return group;
}

// Top corners `radius`; bottom corners `radius` too while a control bar
// closes the alert, else square.
template <class Shape>
void shapeCorners(Shape& rect, double radius, bool withBar)
{
    const double bottom = withBar ? radius : 0;
    rect.setTopLeftRadiusX(radius);
    rect.setTopRightRadiusX(radius);
    rect.setBottomRightRadiusX(bottom);
    rect.setBottomLeftRadiusX(bottom);
}

template <>
void shapeCorners(tk::RectangularDropShadow& shadow, double radius, bool withBar)
{
    const double bottom = withBar ? radius : 0;
    shadow.setTlRadius(radius);
    shadow.setTrRadius(radius);
    shadow.setBrRadius(bottom);
    shadow.setBlRadius(bottom);
}
} // namespace

AlertSkin::AlertSkin()
{
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("disabled")),
               rt::make<tk::State>(QStringLiteral("normalWithControlBar")),
               rt::make<tk::State>(QStringLiteral("disabledWithControlBar"))});
    setMinWidth(MIN_WIDTH);
    setMinHeight(MIN_HEIGHT);
    // Only the buttons answer taps.
    setMouseEnabled(false);
}

AlertSkin::~AlertSkin() = default;

void AlertSkin::createChildren()
{
    tk::Skin::createChildren();
    m_dropShadow = spanning<tk::RectangularDropShadow>(QStringLiteral("dropShadow"));
    m_dropShadow->setVisible(false);
    m_dropShadow->setShadowAlpha(SHADOW_ALPHA);
    m_dropShadow->setDistance(SHADOW_DISTANCE);
    m_dropShadow->setBlurX(SHADOW_BLUR);
    m_dropShadow->setBlurY(SHADOW_BLUR);
    addElement(m_dropShadow);

    m_outer = spanning<tk::Group>(QString());
    addElement(m_outer);
    m_border = spanning<tk::Rect>(QStringLiteral("border"));
    m_borderStroke = rt::make<tk::SolidColorStroke>(BORDER_COLOR, 1, 1);
    m_border->setStroke(m_borderStroke);
    m_border->setVisible(false);
    m_outer->addElement(m_border);
    m_background = spanning<tk::Rect>(QStringLiteral("background"));
    m_backgroundFill = rt::make<tk::SolidColor>(BACKGROUND_COLOR);
    m_background->setFill(m_backgroundFill);
    m_outer->addElement(m_background);

    m_contents = spanning<tk::Group>(QStringLiteral("contents"));
    auto stack = rt::make<tk::VerticalLayout>();
    stack->setGap(0);
    stack->setHorizontalAlign(QStringLiteral("justify"));
    m_contents->setLayout(stack);
    m_outer->addElement(m_contents);

    m_body = rt::make<tk::Group>();
    auto bodyStack = rt::make<tk::VerticalLayout>();
    bodyStack->setGap(0);
    bodyStack->setPaddingBottom(PADDING);
    bodyStack->setHorizontalAlign(QStringLiteral("justify"));
    m_body->setLayout(bodyStack);
    m_body->setPercentHeight(100);
    m_contents->addElement(m_body);

    m_topGroup = rt::make<tk::Group>();
    m_topGroup->setId(QStringLiteral("topGroup"));
    m_topGroup->setHeight(TITLE_BAR_HEIGHT);
    m_tbFill = spanning<tk::Rect>(QStringLiteral("tbFill"));
    m_tbFill->setFill(rt::make<tk::SolidColor>(TITLE_BAR_COLOR));
    m_topGroup->addElement(m_tbFill);
    m_tbHilite = rt::make<tk::Rect>();
    m_tbHilite->setId(QStringLiteral("tbHilite"));
    m_tbHilite->setLeft(0);
    m_tbHilite->setRight(0);
    m_tbHilite->setTop(0);
    m_tbHilite->setHeight(1);
    m_tbHilite->setFill(rt::make<tk::SolidColor>(0xFFFFFF, 0.5));
    m_topGroup->addElement(m_tbHilite);
    m_tbDiv = rt::make<tk::Rect>();
    m_tbDiv->setId(QStringLiteral("tbDiv"));
    m_tbDiv->setLeft(0);
    m_tbDiv->setRight(0);
    m_tbDiv->setBottom(0);
    m_tbDiv->setHeight(DIVIDER_HEIGHT);
    m_tbDiv->setVisible(false);
    m_topGroup->addElement(m_tbDiv);
    m_titleDisplay = rt::make<tk::Label>();
    m_titleDisplay->setId(QStringLiteral("titleDisplay"));
    m_titleDisplay->setMaxDisplayedLines(1);
    m_titleDisplay->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_titleDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    m_titleDisplay->setLeft(PADDING);
    m_titleDisplay->setRight(PADDING);
    m_titleDisplay->setTop(0);
    m_titleDisplay->setBottom(0);
    m_topGroup->addElement(m_titleDisplay);
    m_body->addElement(m_topGroup);

    m_messageRow = row(QString(), QStringLiteral("left"));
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
    m_messageDisplay->setPercentWidth(100);
    m_messageRow->addElement(m_messageDisplay);
    m_body->addElement(m_messageRow);

    m_contentGroup = rt::make<tk::Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    m_contentGroup->setPercentHeight(100);
    m_body->addElement(m_contentGroup);
    m_buttonGroup = row(QStringLiteral("buttonGroup"), QStringLiteral("center"));
    m_body->addElement(m_buttonGroup);

    m_topMaskRect = rt::make<tk::Rect>();
    m_topGroupMask = maskGroup(QStringLiteral("topGroupMask"), m_topMaskRect, QStringLiteral("topMaskRect"));
    m_outer->addElement(m_topGroupMask);
    m_topGroup->setMask(m_topGroupMask);
}

void AlertSkin::initializationComplete()
{
    tk::Skin::initializationComplete();
    setColorizeExclusions({QStringLiteral("background"), QStringLiteral("titleDisplay"), QStringLiteral("contentGroup"),
                           QStringLiteral("controlBarGroup")});
    setUseChromeColor(true);
}

bool AlertSkin::hasControlBar() const
{
    return currentState() == QStringLiteral("normalWithControlBar") ||
           currentState() == QStringLiteral("disabledWithControlBar");
}

void AlertSkin::showControlBar(bool on)
{
    if (!on) {
        if (m_bottomGroup && m_bottomGroup->parent())
            m_contents->removeElement(m_bottomGroup);
        if (m_bottomGroupMask && m_bottomGroupMask->parent())
            m_outer->removeElement(m_bottomGroupMask);
        return;
    }
    const bool made = !m_bottomGroup;
    if (made) {
        m_bottomGroup = rt::make<tk::Group>();
        m_bottomGroup->setId(QStringLiteral("bottomGroup"));
        m_controlBarGroup = row(QStringLiteral("controlBarGroup"), QStringLiteral("center"));
        m_controlBarGroup->setPercentHeight(100);
        m_bottomGroup->addElement(m_controlBarGroup);
        m_bottomMaskRect = rt::make<tk::Rect>();
        m_bottomGroupMask =
            maskGroup(QStringLiteral("bottomGroupMask"), m_bottomMaskRect, QStringLiteral("bottomMaskRect"));
        m_bottomGroup->setMask(m_bottomGroupMask);
    }
    if (!m_bottomGroup->parent())
        m_contents->addElementAt(m_bottomGroup, m_contents->getElementIndex(m_body) + 1);
    if (!m_bottomGroupMask->parent())
        m_outer->addElementAt(m_bottomGroupMask, m_outer->getElementIndex(m_topGroupMask) + 1);
    if (made)
        stateItemCreated(m_bottomGroup);
}

void AlertSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState.startsWith(QStringLiteral("disabled")) ? 0.5 : 1);
    if (m_contents)
        showControlBar(newState == QStringLiteral("normalWithControlBar") ||
                       newState == QStringLiteral("disabledWithControlBar"));
    invalidateSize();
    invalidateDisplayList();
}

void AlertSkin::measure()
{
    const bool title = !m_titleDisplay->text().isEmpty();
    m_topGroup->setVisible(title);
    m_topGroup->setIncludeInLayout(title);
    const bool content = m_contentGroup->numElements() > 0;
    m_contentGroup->setIncludeInLayout(content);
    const bool icon = m_iconGroup->numElements() > 0;
    m_iconGroup->setIncludeInLayout(icon);
    tk::Skin::measure();
    setMeasuredWidth(std::ceil(std::max(measuredWidth(), MIN_WIDTH)));
    setMeasuredHeight(std::ceil(std::max(measuredHeight(), MIN_HEIGHT)));
    setMeasuredMinWidth(MIN_WIDTH);
    setMeasuredMinHeight(MIN_HEIGHT);
}

void AlertSkin::updateDisplayList(double width, double height)
{
    const bool framed = getStyle(QStringLiteral("borderVisible")).toBoolean();
    const double inset = framed ? 1 : 0;
    m_border->setVisible(framed);
    for (const tk::UIComponentPtr& part : std::initializer_list<tk::UIComponentPtr>{m_background, m_contents}) {
        part->setLeft(inset);
        part->setRight(inset);
        part->setTop(inset);
        part->setBottom(inset);
    }
    m_dropShadow->setVisible(getStyle(QStringLiteral("dropShadowVisible")).toBoolean());

    const rt::Value radiusStyle = getStyle(QStringLiteral("cornerRadius"));
    const bool withBar = hasControlBar();
    const double radius = radiusStyle.isNumber() ? radiusStyle.toNumber() : 0;
    // An unset radius always counts as changed; so does gaining or losing the
    // control bar, or an alert that gets its bar later would keep square
    // bottom corners under a rounded bar.
    if (!radiusStyle.isNumber() || !m_cornersShaped || m_cornerRadius != radius || m_cornersWithBar != withBar) {
        m_cornerRadius = radiusStyle.isNumber() ? std::optional(radius) : std::nullopt;
        m_cornersWithBar = withBar;
        m_cornersShaped = true;
        shapeCorners(*m_dropShadow, radius, withBar);
        shapeCorners(*m_topMaskRect, radius, withBar);
        shapeCorners(*m_border, radius, withBar);
        shapeCorners(*m_background, radius, withBar);
    }
    if (m_bottomMaskRect)
        shapeCorners(*m_bottomMaskRect, radius, withBar);

    // The masks lie where their groups lie in the contents.
    m_topGroupMask->setLeft(inset);
    m_topGroupMask->setRight(inset);
    m_topGroupMask->setTop(inset);
    m_topGroupMask->setHeight(TITLE_BAR_HEIGHT);
    if (m_bottomGroupMask) {
        m_bottomGroupMask->setLeft(inset);
        m_bottomGroupMask->setRight(inset);
        m_bottomGroupMask->setBottom(inset);
        m_bottomGroupMask->setHeight(m_bottomGroup->getPreferredBoundsHeight());
    }

    if (getStyle(QStringLiteral("lineVisible")).toBoolean()) {
        m_tbDiv->setVisible(true);
        const rt::Value color = getStyle(QStringLiteral("lineColor"));
        const rt::Value alpha = getStyle(QStringLiteral("lineAlpha"));
        m_tbDiv->setFill(rt::make<tk::SolidColor>(color.isNumber() ? std::uint32_t(color.toNumber()) : 0x000000u,
                                                  alpha.isNumber() ? alpha.toNumber() : 1.0));
        const rt::Value weight = getStyle(QStringLiteral("lineWeight"));
        if (weight.isNumber())
            m_tbDiv->setHeight(weight.toNumber());
    } else {
        m_tbDiv->setVisible(false);
    }
    tk::Skin::updateDisplayList(width, height);
}

} // namespace os::ui::skin
