/*
 * Keeps one button in step with the row's entry and passes its clicks on as taps for the owning
 * bar. Creating the children and each data change both end in showEntry(), which takes label and
 * icon from the entry and the visibility styles from the bar. The bar is looked up through the
 * row's owner at each use, so no second reference to it has to be kept in step.
 */
#include "os/ui/navigation/NavigationBarItemRenderer.h"

#include "os/ui/control/Button.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/navigation/NavigationBar.h"
#include "os/ui/navigation/NavigationRows.h"
#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"
#include "tk/states/State.h"

namespace os::ui::navigation {

namespace {

const QString ICON = QStringLiteral("icon");
constexpr double BUTTON_INSET = 2;

// Unset or true: shown.
bool shows(const tk::UIComponent* bar, const QString& style)
{
    // A row without a bar gets an empty value here, which counts as unset, so label and icon show.
    const rt::Value value = bar ? bar->getStyle(style) : rt::Value();
    return value.isNullish() || value.toBoolean();
}

} // namespace

RT_DEFINE_CLASS(NavigationBarItemRenderer, "os.ui.navigation::NavigationBarItemRenderer", b)
{
    b.base<mvc::view::ItemRenderer>()
        .property("button", &NavigationBarItemRenderer::button)
        .property("navigationBar", &NavigationBarItemRenderer::navigationBar,
                  &NavigationBarItemRenderer::setNavigationBar);
}

NavigationBarItemRenderer::NavigationBarItemRenderer()
{
    std::vector<tk::StatePtr> states;
    for (const char* name :
         {"normal", "hovered", "selected", "normalAndShowCaret", "hoveredAndShowCaret", "selectedAndShowCaret"})
        states.push_back(rt::make<tk::State>(QString::fromLatin1(name)));
    setStates(std::move(states));
    setCurrentState(QStringLiteral("normal"), false);
}

NavigationBarItemRenderer::~NavigationBarItemRenderer() = default;

std::shared_ptr<NavigationBar> NavigationBarItemRenderer::navigationBar() const
{
    return rows::ownerAs<NavigationBar>(*this);
}

void NavigationBarItemRenderer::setNavigationBar(const std::shared_ptr<NavigationBar>& bar)
{
    rows::setOwner(*this, bar, QStringLiteral("navigationBar"));
}

void NavigationBarItemRenderer::createChildren()
{
    // No label line of the base row: the button shows the entry.
    tk::ItemRenderer::createChildren();
    m_button = rt::make<control::Button>();
    // A little in from the row's edges, so that the row's hover and
    // selection background shows around the button.
    m_button->setLeft(BUTTON_INSET);
    m_button->setRight(BUTTON_INSET);
    m_button->setTop(BUTTON_INSET);
    m_button->setBottom(BUTTON_INSET);
    m_button->addEventListener(tk::MouseEvent::CLICK,
                               rt::Listener(this, &NavigationBarItemRenderer::buttonClickHandler));
    addElement(m_button);
    // An entry set before the button existed was skipped by showEntry(); this call catches up on
    // it.
    showEntry();
}

void NavigationBarItemRenderer::dataChanged()
{
    mvc::view::ItemRenderer::dataChanged();
    showEntry();
}

void NavigationBarItemRenderer::showEntry()
{
    if (!m_button)
        return;
    // Null when the data is no INavigation; the button then loses both label and icon.
    const auto entry = data().as<INavigation>();
    const auto bar = navigationBar();
    m_button->setLabel(entry && shows(bar.get(), QStringLiteral("labelVisible")) ? entry->label() : QString());
    const rt::Value icon = entry && shows(bar.get(), QStringLiteral("iconVisible")) ? entry->icon() : rt::Value();
    // The button outlives a change of entry, so a missing icon has to clear the style, or the
    // previous entry's icon would stay.
    if (icon.isNullish())
        m_button->clearStyle(ICON);
    else
        m_button->setStyle(ICON, icon);
}

void NavigationBarItemRenderer::buttonClickHandler(const rt::EventPtr& /*event*/)
{
    // Bar and entry are read at the click, so a row given new data reports its present entry.
    rows::reportTap(navigationBar(), data());
}

} // namespace os::ui::navigation
