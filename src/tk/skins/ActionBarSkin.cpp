/*
 * Lays out a bar by hand, with navigation at the left, actions at the right and a title between.
 * createChildren() builds both title variants, and the current state's name decides which one is
 * measured and shown while the other stays a hidden child. measure() and updateDisplayList() share
 * preferredWidth() and PADDING, so a change to the spacing has to suit both.
 */
#include "tk/skins/ActionBarSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/Graphics.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/text/Label.h"
#include "tk/states/State.h"
#include "tk/styles/StyleManager.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(ActionBarSkin, "tk.skins::ActionBarSkin", b)
{
    b.base<Skin>();
}

namespace {
constexpr double PADDING = 4;

GroupPtr makeGroup(const QString& id)
{
    auto group = rt::make<Group>();
    group->setId(id);
    auto layout = rt::make<HorizontalLayout>();
    layout->setVerticalAlign(QStringLiteral("middle"));
    layout->setGap(4);
    group->setLayout(layout);
    return group;
}

double preferredWidth(const UIComponent& c)
{
    // A part left out of the layout takes no width, which frees its room for the title.
    return c.includeInLayout() ? c.getPreferredBoundsWidth() : 0;
}
} // namespace

ActionBarSkin::ActionBarSkin()
{
    std::vector<StatePtr> states;
    for (const char* name : {"normal", "disabled", "title", "titleWithAction", "titleWithNavigation",
                             "titleWithActionAndNavigation", "titleContent", "titleContentWithAction",
                             "titleContentWithNavigation", "titleContentWithActionAndNavigation"})
        states.push_back(rt::make<State>(QString::fromLatin1(name)));
    setStates(std::move(states));
}

ActionBarSkin::~ActionBarSkin() = default;

void ActionBarSkin::createChildren()
{
    Skin::createChildren();
    m_navigationGroup = makeGroup(QStringLiteral("navigationGroup"));
    m_titleGroup = makeGroup(QStringLiteral("titleGroup"));
    m_actionGroup = makeGroup(QStringLiteral("actionGroup"));
    m_titleDisplay = rt::make<Label>();
    m_titleDisplay->setId(QStringLiteral("titleDisplay"));
    m_titleDisplay->setStyle(QStringLiteral("color"), 0xFFFFFF);
    m_titleDisplay->setStyle(QStringLiteral("fontSize"), 18);
    m_titleDisplay->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_titleDisplay->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_titleDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    // One line keeps a long title from making the bar taller, since measure() counts the title's
    // height.
    m_titleDisplay->setMaxDisplayedLines(1);
    for (const auto& part :
         {std::static_pointer_cast<UIComponent>(m_navigationGroup), std::static_pointer_cast<UIComponent>(m_titleGroup),
          std::static_pointer_cast<UIComponent>(m_titleDisplay), std::static_pointer_cast<UIComponent>(m_actionGroup)})
        addElement(part);
}

bool ActionBarSkin::showsTitleContent() const
{
    // The prefix alone decides, so "titleContentWithAction" shows the group while
    // "titleWithAction" shows the label. A new state's name has to follow this.
    return currentState().startsWith(QStringLiteral("titleContent"));
}

void ActionBarSkin::measure()
{
    Skin::measure();
    const UIComponent& title = showsTitleContent() ? static_cast<const UIComponent&>(*m_titleGroup)
                                                   : static_cast<const UIComponent&>(*m_titleDisplay);
    double height = DEFAULT_HEIGHT;
    // The tallest part sets the height once it needs more than the default: 44 gives 52, while 40
    // or less stays at 48.
    for (const UIComponent* c : {static_cast<const UIComponent*>(m_navigationGroup.get()), &title,
                                 static_cast<const UIComponent*>(m_actionGroup.get())})
        height = std::max(height, c->getPreferredBoundsHeight() + 2 * PADDING);
    // Four paddings: one at each end of the bar and one on either side of the title.
    setMeasuredWidth(preferredWidth(*m_navigationGroup) + preferredWidth(title) + preferredWidth(*m_actionGroup) +
                     4 * PADDING);
    setMeasuredHeight(height);
    setMeasuredMinHeight(DEFAULT_HEIGHT);
}

void ActionBarSkin::updateDisplayList(double width, double height)
{
    // Placed by hand below: the group layout would fight it.
    UIComponent::updateDisplayList(width, height);
    // Each pass redraws the whole background, so earlier drawing is cleared first or it would pile
    // up.
    graphics().clear();
    std::uint32_t color = StyleManager::getColorName(getStyle(QStringLiteral("backgroundColor")));
    if (color == StyleManager::NOT_A_COLOR)
        color = DEFAULT_COLOR;
    graphics().beginFill(color, 1.0);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();

    const bool titleContent = showsTitleContent();
    // Set on each pass, because the state may have changed since the last one.
    m_titleGroup->setVisible(titleContent);
    m_titleDisplay->setVisible(!titleContent);
    const double navWidth = preferredWidth(*m_navigationGroup);
    const double actionWidth = preferredWidth(*m_actionGroup);
    const auto fit = [height](UIComponent& c, double x, double w) {
        // Caps the part's height to the bar less its padding, then centres it: in a bar of 48, a
        // part of 60 becomes 40 at y 4, and one of 20 sits at y 14.
        const double h = std::min(height - 2 * PADDING, c.getPreferredBoundsHeight());
        c.setLayoutBoundsSize(std::max(0.0, w), std::max(0.0, h));
        c.setLayoutBoundsPosition(x, (height - std::max(0.0, h)) / 2);
    };
    fit(*m_navigationGroup, PADDING, navWidth);
    fit(*m_actionGroup, width - PADDING - actionWidth, actionWidth);
    // The title takes the middle, centred on the bar while both sides leave room.
    const double side = std::max(navWidth, actionWidth) + 2 * PADDING;
    // Both sides reserve the wider group's room. In a bar of 320 with groups of 60 and 40, side is
    // 68, so the title starts at 68, is 184 wide and has its middle at 160.
    const double titleLeft = width - 2 * side > 0 ? side : navWidth + 2 * PADDING;
    // Without that room the title takes what lies between the groups, off centre: width 150 with
    // groups of 80 and 20 puts it at 88, 34 wide. A negative result becomes 0 in fit().
    const double titleWidth = width - 2 * side > 0 ? width - 2 * side : width - navWidth - actionWidth - 4 * PADDING;
    UIComponent& title =
        titleContent ? static_cast<UIComponent&>(*m_titleGroup) : static_cast<UIComponent&>(*m_titleDisplay);
    fit(title, titleLeft, titleWidth);
}

} // namespace tk
