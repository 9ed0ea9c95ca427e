#include "os/ui/skin/PanelSkin.h"

#include "os/ui/container/Panel.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/skin/SkinStyles.h"
#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::skin {

RT_DEFINE_CLASS(PanelSkin, "os.ui.skin::PanelSkin", b)
{
    b.base<tk::Skin>()
        .property("titleBarGroup", &PanelSkin::titleBarGroup)
        .property("iconButton", &PanelSkin::iconButton)
        .property("titleDisplay", &PanelSkin::titleDisplay)
        .property("contentGroup", &PanelSkin::contentGroup)
        .property("controlBarGroup", &PanelSkin::controlBarGroup);
}

namespace {
constexpr std::uint32_t BORDER_COLOR = 0x999999;
constexpr std::uint32_t TITLE_BAR_COLOR = 0xE8E8E8;
constexpr std::uint32_t LINE_COLOR = 0xC8C8C8;
constexpr std::uint32_t BADGE_COLOR = 0xFFFFFF;
constexpr std::uint32_t BADGE_BACKGROUND_COLOR = 0xE53935;
constexpr std::uint32_t CONTROL_BAR_COLOR = 0xF2F2F2;
constexpr double BORDER = 1;
constexpr double ICON_SIZE = 28;
constexpr double BADGE_HEIGHT = 18;
constexpr double BADGE_PADDING = 6;
constexpr double GAP = 8;

void fillWith(tk::Rect& rect, std::uint32_t color, double alpha = 1)
{
    if (auto fill = std::dynamic_pointer_cast<tk::SolidColor>(rect.fill())) {
        fill->setColor(color);
        fill->setAlpha(alpha);
    } else {
        rect.setFill(rt::make<tk::SolidColor>(color, alpha));
    }
}

std::shared_ptr<tk::Rect> filledRect(std::uint32_t color)
{
    auto rect = rt::make<tk::Rect>();
    fillWith(*rect, color);
    return rect;
}

// Constraints lay the parent out again whenever written: only real changes are.
void constrain(tk::UIComponent& element, tk::Constraint which, double offset)
{
    if (element.constraint(which).isUndefined() || element.constraintOffset(which) != offset)
        element.setConstraint(which, offset);
}

void stretch(tk::UIComponent& element)
{
    element.setLeft(0);
    element.setRight(0);
    element.setTop(0);
    element.setBottom(0);
}
} // namespace

PanelSkin::PanelSkin()
{
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("disabled")),
               rt::make<tk::State>(QStringLiteral("minimized")), rt::make<tk::State>(QStringLiteral("collapsed")),
               rt::make<tk::State>(QStringLiteral("normalWithControlBar")),
               rt::make<tk::State>(QStringLiteral("disabledWithControlBar"))});
}

PanelSkin::~PanelSkin() = default;

void PanelSkin::createChildren()
{
    tk::Skin::createChildren();
    m_background = filledRect(0xFFFFFF);
    m_background->setStroke(rt::make<tk::SolidColorStroke>(BORDER_COLOR, BORDER));
    addElement(m_background);

    m_contentGroup = rt::make<tk::Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    m_contentGroup->setMinWidth(0);
    m_contentGroup->setMinHeight(0);
    addElement(m_contentGroup);

    m_controlBarBackground = filledRect(CONTROL_BAR_COLOR);
    addElement(m_controlBarBackground);
    m_controlBarGroup = rt::make<tk::Group>();
    m_controlBarGroup->setId(QStringLiteral("controlBarGroup"));
    auto barLayout = rt::make<tk::HorizontalLayout>();
    barLayout->setPaddingLeft(6);
    barLayout->setPaddingRight(6);
    barLayout->setPaddingTop(6);
    barLayout->setPaddingBottom(6);
    barLayout->setVerticalAlign(QStringLiteral("middle"));
    m_controlBarGroup->setLayout(barLayout);
    addElement(m_controlBarGroup);

    // The title bar lays its parts out by their constraints.
    m_titleBarGroup = rt::make<tk::Group>();
    m_titleBarGroup->setId(QStringLiteral("titleBarGroup"));
    m_titleBarGroup->setTransformX((TITLE_BAR_HEIGHT - BORDER) / 2);
    m_titleBarGroup->setTransformY((TITLE_BAR_HEIGHT - BORDER) / 2);
    m_titleBarBackground = filledRect(TITLE_BAR_COLOR);
    stretch(*m_titleBarBackground);
    m_titleBarLine = filledRect(LINE_COLOR);
    m_titleBarLine->setLeft(0);
    m_titleBarLine->setRight(0);
    m_titleBarLine->setBottom(0);
    m_titleBarLine->setHeight(1);
    m_iconButton = rt::make<control::LinkButton>();
    m_iconButton->setId(QStringLiteral("iconButton"));
    m_iconButton->setWidth(ICON_SIZE);
    m_iconButton->setHeight(ICON_SIZE);
    m_iconButton->setLeft((TITLE_BAR_HEIGHT - BORDER - ICON_SIZE) / 2);
    m_iconButton->setVerticalCenter(0);
    m_titleDisplay = rt::make<tk::Label>();
    m_titleDisplay->setId(QStringLiteral("titleDisplay"));
    m_titleDisplay->setMaxDisplayedLines(1);
    m_titleDisplay->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_titleDisplay->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    m_titleDisplay->setTop(0);
    m_titleDisplay->setBottom(0);
    m_badge = rt::make<tk::Group>();
    m_badge->setRight(GAP);
    m_badge->setVerticalCenter(0);
    m_badge->setHeight(BADGE_HEIGHT);
    m_badgeBackground = filledRect(BADGE_BACKGROUND_COLOR);
    m_badgeBackground->setRadiusX(BADGE_HEIGHT / 2);
    stretch(*m_badgeBackground);
    m_badgeDisplay = rt::make<tk::Label>();
    m_badgeDisplay->setId(QStringLiteral("badgeDisplay"));
    m_badgeDisplay->setMaxDisplayedLines(1);
    m_badgeDisplay->setStyle(QStringLiteral("fontSize"), 11);
    m_badgeDisplay->setLeft(BADGE_PADDING);
    m_badgeDisplay->setRight(BADGE_PADDING);
    m_badgeDisplay->setVerticalCenter(0);
    m_badge->addElement(m_badgeBackground);
    m_badge->addElement(m_badgeDisplay);
    for (const tk::UIComponentPtr& part : std::initializer_list<tk::UIComponentPtr>{
             m_titleBarBackground, m_titleBarLine, m_iconButton, m_titleDisplay, m_badge})
        m_titleBarGroup->addElement(part);
    addElement(m_titleBarGroup);
}

bool PanelSkin::folded() const
{
    return currentState() == QStringLiteral("collapsed") || currentState() == QStringLiteral("minimized");
}

bool PanelSkin::controlBarShown() const
{
    return currentState().endsWith(QStringLiteral("WithControlBar"));
}

void PanelSkin::showHostContent()
{
    const auto* host = dynamic_cast<const container::Panel*>(hostComponent());
    const rt::Value icon = host ? host->icon() : rt::Value();
    const QString badge = host ? host->badge() : QString();
    const bool minimized = currentState() == QStringLiteral("minimized");
    if (!m_iconButton->getStyle(QStringLiteral("icon")).strictEquals(icon))
        m_iconButton->setStyle(QStringLiteral("icon"), icon);
    m_iconButton->setVisible(!icon.isNullish());
    m_badgeDisplay->setText(badge);
    constrain(*m_titleDisplay, tk::Constraint::Left,
              (icon.isNullish() ? TITLE_LEFT : TITLE_LEFT_WITH_ICON) +
                  numberStyle(*this, QStringLiteral("titleBarIndent"), 0));
    constrain(*m_titleDisplay, tk::Constraint::Right,
              badge.isEmpty() ? GAP : GAP + std::ceil(m_badge->getPreferredBoundsWidth()) + GAP);
    m_titleDisplay->setVisible(!minimized);
    m_titleBarLine->setVisible(!minimized);
    m_badge->setVisible(!minimized && !badge.isEmpty());
}

void PanelSkin::colourParts()
{
    fillWith(*m_background, colorStyle(*this, QStringLiteral("backgroundColor"), 0xFFFFFF));
    fillWith(*m_titleBarBackground, colorStyle(*this, QStringLiteral("titleBarBackgroundColor"), TITLE_BAR_COLOR),
             numberStyle(*this, QStringLiteral("titleBarBackgroundAlpha"), 1));
    fillWith(*m_badgeBackground, colorStyle(*this, QStringLiteral("badgeBackgroundColor"), BADGE_BACKGROUND_COLOR));
    const std::uint32_t badgeColor = colorStyle(*this, QStringLiteral("badgeColor"), BADGE_COLOR);
    if (colorStyle(*m_badgeDisplay, QStringLiteral("color"), 0) != badgeColor)
        m_badgeDisplay->setStyle(QStringLiteral("color"), badgeColor);
}

void PanelSkin::measure()
{
    tk::Skin::measure();
    showHostContent();
    const double bar = controlBarShown() ? m_controlBarGroup->getPreferredBoundsHeight() : 0;
    const double title = m_titleDisplay->getPreferredBoundsWidth() +
                         m_titleDisplay->constraintOffset(tk::Constraint::Left) +
                         m_titleDisplay->constraintOffset(tk::Constraint::Right);
    const double width = std::max({m_contentGroup->getPreferredBoundsWidth(), title,
                                   controlBarShown() ? m_controlBarGroup->getPreferredBoundsWidth() : 0});
    setMeasuredWidth(std::ceil(width + 2 * BORDER));
    setMeasuredHeight(folded()
                          ? TITLE_BAR_HEIGHT
                          : std::ceil(TITLE_BAR_HEIGHT + m_contentGroup->getPreferredBoundsHeight() + bar + BORDER));
    setMeasuredMinWidth(TITLE_BAR_HEIGHT);
    setMeasuredMinHeight(TITLE_BAR_HEIGHT);
}

void PanelSkin::updateDisplayList(double width, double height)
{
    // The skin's own parts are placed by hand below.
    tk::UIComponent::updateDisplayList(width, height);
    showHostContent();
    colourParts();
    m_background->setLayoutBoundsSize(width, height);
    m_background->setLayoutBoundsPosition(0, 0);

    // Inside the frame; minimised, the bar runs down the left edge, turned
    // about the centre of its icon.
    const bool minimized = currentState() == QStringLiteral("minimized");
    m_titleBarGroup->setRotation(minimized ? 90 : 0);
    m_titleBarGroup->setLayoutBoundsSize(std::max(0.0, (minimized ? height : width) - 2 * BORDER),
                                         std::min(TITLE_BAR_HEIGHT - BORDER, std::max(0.0, height - 2 * BORDER)),
                                         false);
    m_titleBarGroup->setLayoutBoundsPosition(BORDER, BORDER, false);

    const bool content = !folded();
    const bool bar = content && controlBarShown();
    const double barHeight = bar ? m_controlBarGroup->getPreferredBoundsHeight() : 0;
    const double innerWidth = std::max(0.0, width - 2 * BORDER);
    m_contentGroup->setVisible(content);
    m_contentGroup->setIncludeInLayout(content);
    m_contentGroup->setLayoutBoundsSize(innerWidth, std::max(0.0, height - TITLE_BAR_HEIGHT - barHeight - BORDER));
    m_contentGroup->setLayoutBoundsPosition(BORDER, TITLE_BAR_HEIGHT);
    m_controlBarBackground->setVisible(bar);
    m_controlBarGroup->setVisible(bar);
    m_controlBarGroup->setIncludeInLayout(bar);
    if (bar) {
        const double barTop = height - BORDER - barHeight;
        m_controlBarBackground->setLayoutBoundsSize(innerWidth, barHeight);
        m_controlBarBackground->setLayoutBoundsPosition(BORDER, barTop);
        m_controlBarGroup->setLayoutBoundsSize(innerWidth, barHeight);
        m_controlBarGroup->setLayoutBoundsPosition(BORDER, barTop);
    }
}

void PanelSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState.startsWith(QStringLiteral("disabled")) ? 0.5 : 1);
    invalidateSize();
    invalidateDisplayList();
}

} // namespace os::ui::skin
