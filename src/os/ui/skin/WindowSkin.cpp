#include "os/ui/skin/WindowSkin.h"

#include "os/ui/control/LinkButton.h"
#include "os/ui/window/Window.h"
#include "rt/core/Class.h"
#include "tk/controls/Image.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::skin {

RT_DEFINE_CLASS(WindowSkin, "os.ui.skin::WindowSkin", b)
{
    b.base<tk::TitleWindowSkin>();
}

namespace {
constexpr double ICON_GAP = 4;
} // namespace

WindowSkin::WindowSkin() = default;
WindowSkin::~WindowSkin() = default;

void WindowSkin::createChildren()
{
    TitleWindowSkin::createChildren();
    m_iconDisplay = rt::make<tk::Image>();
    m_iconDisplay->setId(QStringLiteral("iconDisplay"));
    m_iconDisplay->setVisible(false);
    m_iconDisplay->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &WindowSkin::iconClickHandler));
    addElement(m_iconDisplay);
}

void WindowSkin::iconClickHandler(const rt::EventPtr& /*event*/)
{
    m_folded = !m_folded;
    // A window given a height keeps only its title bar while folded, and
    // gets that height back when it unfolds.
    if (auto* host = hostComponent()) {
        if (m_folded) {
            m_unfoldedHeight = host->explicitHeight();
            if (!std::isnan(m_unfoldedHeight))
                host->setHeight(TITLE_BAR_HEIGHT);
        } else if (!std::isnan(m_unfoldedHeight)) {
            host->setHeight(m_unfoldedHeight);
        }
        host->invalidateSize();
    }
    invalidateSize();
    invalidateDisplayList();
}

std::shared_ptr<tk::Button> WindowSkin::createCloseButton()
{
    auto button = rt::make<control::LinkButton>();
    button->setLabel(QStringLiteral("×"));
    return button;
}

void WindowSkin::measure()
{
    TitleWindowSkin::measure();
    // Folded, the title bar alone: below the least size of an open window.
    if (m_folded) {
        setMeasuredHeight(TITLE_BAR_HEIGHT);
        setMeasuredMinHeight(TITLE_BAR_HEIGHT);
    }
}

void WindowSkin::updateDisplayList(double width, double height)
{
    TitleWindowSkin::updateDisplayList(width, height);
    const auto* host = dynamic_cast<const window::Window*>(hostComponent());
    const rt::Value icon = host ? host->icon() : rt::Value();
    m_iconDisplay->setVisible(!icon.isNullish());
    if (icon.isNullish())
        return;
    m_iconDisplay->setSource(icon);
    m_iconDisplay->setLayoutBoundsSize(ICON_SIZE, ICON_SIZE);
    m_iconDisplay->setLayoutBoundsPosition(ICON_GAP, (TITLE_BAR_HEIGHT - ICON_SIZE) / 2);
    const auto& title = titleDisplay();
    const double shift = ICON_GAP + ICON_SIZE - title->x();
    if (shift > 0)
        title->setLayoutBoundsPosition(title->x() + shift, title->y());
}

} // namespace os::ui::skin
