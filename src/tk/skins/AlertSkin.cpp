/*
 * Builds and lays out the parts of an alert box by hand. createChildren() makes the parts once;
 * measure() then adds up their preferred sizes, and updateDisplayList() paints the frame and
 * places the parts in the size it is given. Both passes ask hasTitle() and controlBarShown() the
 * same questions, so a rule changed in one must be changed in the other. A state change sets the
 * opacity and asks for both passes again, because the control bar takes part in the height.
 */
#include "tk/skins/AlertSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/Graphics.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/text/Label.h"
#include "tk/states/State.h"
#include "tk/styles/StyleManager.h"

#include <algorithm>
#include <cmath>

namespace tk {

RT_DEFINE_CLASS(AlertSkin, "tk.skins::AlertSkin", b)
{
    b.base<Skin>();
}

namespace {
constexpr double PADDING = 10;
constexpr double GAP = 8;
constexpr std::uint32_t BORDER_COLOR = 0x999999;
constexpr std::uint32_t TITLE_BAR_COLOR = 0xE8E8E8;

GroupPtr makeRow(const QString& id)
{
    auto group = rt::make<Group>();
    group->setId(id);
    auto row = rt::make<HorizontalLayout>();
    row->setGap(GAP);
    row->setHorizontalAlign(QStringLiteral("center"));
    row->setVerticalAlign(QStringLiteral("middle"));
    group->setLayout(row);
    return group;
}

// A part left out of the layout counts as zero high, so the sums in measure() and
// updateDisplayList() can use it without a test of their own.
double heightOf(const UIComponent& c)
{
    return c.includeInLayout() ? c.getPreferredBoundsHeight() : 0;
}
} // namespace

AlertSkin::AlertSkin()
{
    // These names are matched by their ends: stateChanged() looks for a leading "disabled" and
    // controlBarShown() for a trailing "WithControlBar".
    setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(QStringLiteral("disabled")),
               rt::make<State>(QStringLiteral("normalWithControlBar")),
               rt::make<State>(QStringLiteral("disabledWithControlBar"))});
}

AlertSkin::~AlertSkin() = default;

// The parts are used without null checks in measure() and updateDisplayList(), so this has to run
// before either of them.
void AlertSkin::createChildren()
{
    Skin::createChildren();
    m_titleDisplay = rt::make<Label>();
    m_titleDisplay->setId(QStringLiteral("titleDisplay"));
    m_titleDisplay->setMaxDisplayedLines(1);
    m_titleDisplay->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_titleDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    m_iconGroup = rt::make<Group>();
    m_iconGroup->setId(QStringLiteral("iconGroup"));
    m_messageDisplay = rt::make<Label>();
    m_messageDisplay->setId(QStringLiteral("messageDisplay"));
    m_messageDisplay->setStyle(QStringLiteral("lineBreak"), QStringLiteral("toFit"));
    m_contentGroup = rt::make<Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    m_buttonGroup = makeRow(QStringLiteral("buttonGroup"));
    m_controlBarGroup = makeRow(QStringLiteral("controlBarGroup"));
    // The list type is spelled out because the parts are of two types, labels and groups, which a
    // bare braced list could not deduce.
    for (const UIComponentPtr& part : std::initializer_list<UIComponentPtr>{
             m_titleDisplay, m_iconGroup, m_messageDisplay, m_contentGroup, m_buttonGroup, m_controlBarGroup})
        addElement(part);
}

bool AlertSkin::controlBarShown() const
{
    return currentState().endsWith(QStringLiteral("WithControlBar"));
}

bool AlertSkin::hasTitle() const
{
    return !m_titleDisplay->text().isEmpty();
}

void AlertSkin::measure()
{
    Skin::measure();
    const bool icon = m_iconGroup->numElements() > 0;
    // The gap belongs to the icon: without one the message starts at the left padding.
    const double iconWidth = icon ? m_iconGroup->getPreferredBoundsWidth() + GAP : 0;
    const double row = std::max(icon ? heightOf(*m_iconGroup) : 0, heightOf(*m_messageDisplay));
    const double content = m_contentGroup->numElements() > 0 ? heightOf(*m_contentGroup) + PADDING : 0;
    const double bar = controlBarShown() ? heightOf(*m_controlBarGroup) : 0;
    // The widest row decides. With an icon 32 wide and a message of 100, that row is 32 + 8 + 100
    // = 140; if no other is wider, the result is 140 + 20 = 160.
    const double width =
        std::max({m_titleDisplay->getPreferredBoundsWidth(), iconWidth + m_messageDisplay->getPreferredBoundsWidth(),
                  m_buttonGroup->getPreferredBoundsWidth(),
                  m_contentGroup->numElements() > 0 ? m_contentGroup->getPreferredBoundsWidth() : 0}) +
        2 * PADDING;
    // With a title, a row of 32, no content, buttons of 24 and no bar this gives 32 + 10 + 32 + 10
    // + 0 + 24 + 10 + 0 = 118.
    const double height = (hasTitle() ? TITLE_BAR_HEIGHT : 0) + PADDING + row + PADDING + content +
                          heightOf(*m_buttonGroup) + PADDING + bar;
    setMeasuredWidth(std::ceil(std::max(width, MIN_WIDTH)));
    setMeasuredHeight(std::ceil(std::max(height, MIN_HEIGHT)));
    setMeasuredMinWidth(MIN_WIDTH);
    setMeasuredMinHeight(MIN_HEIGHT);
}

void AlertSkin::updateDisplayList(double width, double height)
{
    // Placed by hand below: the group layout would fight it.
    UIComponent::updateDisplayList(width, height);
    const double titleBar = hasTitle() ? TITLE_BAR_HEIGHT : 0;
    std::uint32_t background = StyleManager::getColorName(getStyle(QStringLiteral("backgroundColor")));
    if (background == StyleManager::NOT_A_COLOR)
        background = 0xFFFFFF;
    graphics().clear();
    graphics().lineStyle(1, BORDER_COLOR, 1);
    graphics().beginFill(background, 1);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    if (titleBar > 0) {
        // The fill has no outline and starts one unit in from the left, top and right, so the
        // frame drawn before it stays visible.
        graphics().lineStyle();
        graphics().beginFill(TITLE_BAR_COLOR, 1);
        graphics().drawRect(1, 1, std::max(0.0, width - 2), titleBar - 1);
        graphics().endFill();
    }
    m_titleDisplay->setVisible(titleBar > 0);
    m_titleDisplay->setLayoutBoundsSize(std::max(0.0, width - 2 * PADDING), titleBar);
    m_titleDisplay->setLayoutBoundsPosition(PADDING, 0);

    const double inner = std::max(0.0, width - 2 * PADDING);
    double top = titleBar + PADDING;
    const bool icon = m_iconGroup->numElements() > 0;
    const double iconWidth = icon ? m_iconGroup->getPreferredBoundsWidth() : 0;
    m_iconGroup->setLayoutBoundsSize(iconWidth, icon ? heightOf(*m_iconGroup) : 0);
    m_iconGroup->setLayoutBoundsPosition(PADDING, top);
    const double messageLeft = PADDING + (icon ? iconWidth + GAP : 0);
    m_messageDisplay->setLayoutBoundsSize(std::max(0.0, width - PADDING - messageLeft), heightOf(*m_messageDisplay));
    m_messageDisplay->setLayoutBoundsPosition(messageLeft, top);
    // Reads back the heights set just above, so the icon and message must be sized before this
    // line.
    top += std::max(m_iconGroup->height(), m_messageDisplay->height()) + PADDING;

    const double bar = controlBarShown() ? heightOf(*m_controlBarGroup) : 0;
    const double buttons = heightOf(*m_buttonGroup);
    // The buttons stick to the bottom, but never rise over the message. At height 200 with buttons
    // of 24, no bar and top at 84, they stand at max(84, 200 - 0 - 10 - 24) = 166.
    const double buttonsTop = std::max(top, height - bar - PADDING - buttons);
    // The content gets what is left between message and buttons, less one padding if it has
    // elements: 166 - 84 - 10 = 72 in the same case. In a box too short for it the height stops at
    // zero.
    m_contentGroup->setLayoutBoundsSize(
        inner, std::max(0.0, buttonsTop - top - (m_contentGroup->numElements() ? PADDING : 0)));
    m_contentGroup->setLayoutBoundsPosition(PADDING, top);
    m_buttonGroup->setLayoutBoundsSize(inner, buttons);
    m_buttonGroup->setLayoutBoundsPosition(PADDING, buttonsTop);
    m_controlBarGroup->setVisible(bar > 0);
    m_controlBarGroup->setLayoutBoundsSize(width, bar);
    m_controlBarGroup->setLayoutBoundsPosition(0, height - bar);
}

void AlertSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState.startsWith(QStringLiteral("disabled")) ? 0.5 : 1);
    invalidateSize();
    invalidateDisplayList();
}

} // namespace tk
