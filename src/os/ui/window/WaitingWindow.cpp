/*
 * Keeps one shared overlay that blocks the application while work is under way. show() zeroes the
 * global modal transparency, makes the overlay on first use, fills in its prompt and adds it to
 * the pop-up manager as a modal pop-up; hide() removes it and restores the transparency. hold()
 * and release() wrap these two with a count kept in the same Shared record. The prompt's position
 * travels as alignment styles: show() sets them on the overlay, styleChanged() reacts to them, and
 * placePrompt() copies them to the layout. A click on a cancelable overlay runs hide() and then
 * raises CLOSE.
 */
#include "os/ui/window/WaitingWindow.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Ui.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "tk/core/Application.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/popups/PopUpManager.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

namespace os::ui::window {

RT_DEFINE_CLASS(WaitingWindow, "os.ui.window::WaitingWindow", b)
{
    b.base<tk::SkinnablePopUpContainer>()
        .property("cancelable", &WaitingWindow::cancelable, &WaitingWindow::setCancelable)
        .property("promptText", &WaitingWindow::promptText, &WaitingWindow::setPromptText)
        .property("promptPosition", &WaitingWindow::promptPosition, &WaitingWindow::setPromptPosition)
        .property("promptLabel", &WaitingWindow::promptLabel);
}

namespace {
const QString MODAL_TRANSPARENCY = QStringLiteral("modalTransparency");
const QString VERTICAL_ALIGN = QStringLiteral("verticalAlign");
const QString HORIZONTAL_ALIGN = QStringLiteral("horizontalAlign");
constexpr double PROMPT_MARGIN = 10;

// The one overlay, the global transparency saved by show() (0: nothing
// saved), and the holds not yet released.
struct Shared {
    WaitingWindowPtr window;
    double modalTransparencyAlpha = 0;
    int holds = 0;
};

Shared& shared()
{
    // Being local to the function, the record is built on first use and needs no set-up call.
    static Shared state;
    return state;
}

tk::CSSStyleDeclaration& globalStyles()
{
    return tk::StyleManager::getInstance().getOrCreateStyleDeclaration(QStringLiteral("global"));
}

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("WaitingWindow"));
    return log;
}
} // namespace

WaitingWindow::WaitingWindow()
{
    m_promptLabel = rt::make<tk::Label>();
    m_promptLabel->setId(QStringLiteral("promptLabel"));
    m_layout = rt::make<tk::VerticalLayout>();
    m_layout->setPaddingLeft(PROMPT_MARGIN);
    m_layout->setPaddingRight(PROMPT_MARGIN);
    m_layout->setPaddingTop(PROMPT_MARGIN);
    m_layout->setPaddingBottom(PROMPT_MARGIN);
    setLayout(m_layout);
    addElement(m_promptLabel);
    placePrompt();
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &WaitingWindow::clickHandler));
}

WaitingWindow::~WaitingWindow() = default;

WaitingWindowPtr WaitingWindow::window()
{
    return shared().window;
}

WaitingWindowPtr WaitingWindow::show(const QString& promptText, bool cancelable, int promptPosition)
{
    Shared& state = shared();
    // Saves only when nothing is saved yet. With a global value of 0.5, the first show() keeps 0.5
    // and writes 0; a second one skips this block, since reading again would find that 0 and
    // hide() could no longer put 0.5 back.
    if (state.modalTransparencyAlpha == 0) {
        const rt::Value current = globalStyles().getStyle(MODAL_TRANSPARENCY);
        state.modalTransparencyAlpha = current.isNumber() ? current.toNumber() : 0;
        globalStyles().setStyle(MODAL_TRANSPARENCY, 0);
    }
    if (!state.window) {
        state.window = rt::make<WaitingWindow>();
        rt::Singletons::onCreated([] { shared() = Shared(); });
    }
    const WaitingWindowPtr window = state.window;
    window->setCancelable(cancelable);
    window->setPromptText(promptText);
    window->setPromptPosition(promptPosition);

    const std::shared_ptr<tk::Application> application = Ui::application();
    // The prompt and the cancelable flag are already set here, so the returned overlay carries
    // them even though it is not shown.
    if (!application) {
        logger().error(QStringLiteral("No application to show the waiting overlay over."));
        return window;
    }
    window->setWidth(application->width());
    window->setHeight(application->height());
    // Position 12 gives top and right, 10 gives top and left, and 21 gives middle and center.
    const bool top = promptPosition == TOP_RIGHT || promptPosition == TOP_LEFT;
    window->setStyle(VERTICAL_ALIGN, top ? QStringLiteral("top") : QStringLiteral("middle"));
    window->setStyle(HORIZONTAL_ALIGN, promptPosition == TOP_RIGHT  ? QStringLiteral("right")
                                       : promptPosition == TOP_LEFT ? QStringLiteral("left")
                                                                    : QStringLiteral("center"));
    tk::PopUpManager& popUps = tk::PopUpManager::getInstance();
    // An open overlay stays where it is in the stack.
    if (!window->isShown())
        popUps.addPopUp(window, application, true);
    // Runs for an already open overlay too, because its size may just have changed.
    popUps.centerPopUp(window);
    return window;
}

void WaitingWindow::hide()
{
    Shared& state = shared();
    if (state.window && state.window->isShown())
        tk::PopUpManager::getInstance().removePopUp(state.window);
    // Does not depend on the overlay being open: show() zeroes the transparency before it looks
    // for an application, so there can be a value to restore with nothing on screen.
    if (state.modalTransparencyAlpha > 0) {
        globalStyles().setStyle(MODAL_TRANSPARENCY, state.modalTransparencyAlpha);
        state.modalTransparencyAlpha = 0;
    }
}

WaitingWindowPtr WaitingWindow::hold(const QString& promptText, bool cancelable, int promptPosition)
{
    ++shared().holds;
    return show(promptText, cancelable, promptPosition);
}

void WaitingWindow::release()
{
    Shared& state = shared();
    // Keeps the count from going negative. At -1, the next hold() would only reach 0, and its
    // release() would not hide the overlay.
    if (state.holds == 0)
        return;
    if (--state.holds == 0)
        hide();
}

int WaitingWindow::holds()
{
    return shared().holds;
}

bool WaitingWindow::isShown() const
{
    return tk::PopUpManager::getInstance().isShown(this);
}

void WaitingWindow::setCancelable(bool cancelable)
{
    assign(m_cancelable, cancelable, QStringLiteral("cancelable"));
}

void WaitingWindow::setPromptText(const QString& promptText)
{
    // assign() reports whether the value changed, so the label is touched only for a new text.
    if (assign(m_promptText, promptText, QStringLiteral("promptText")))
        m_promptLabel->setText(promptText);
}

void WaitingWindow::setPromptPosition(int promptPosition)
{
    assign(m_promptPosition, promptPosition, QStringLiteral("promptPosition"));
}

void WaitingWindow::styleChanged(const QString& styleProp)
{
    tk::SkinnablePopUpContainer::styleChanged(styleProp);
    // An empty name singles out no style, so the alignment is read again in that case as well.
    if (styleProp.isEmpty() || styleProp == VERTICAL_ALIGN || styleProp == HORIZONTAL_ALIGN)
        placePrompt();
}

void WaitingWindow::placePrompt()
{
    // The prompt sits where the overlay's alignment styles say.
    if (!m_layout)
        return;
    const rt::Value vertical = getStyle(VERTICAL_ALIGN);
    const rt::Value horizontal = getStyle(HORIZONTAL_ALIGN);
    m_layout->setVerticalAlign(vertical.isString() ? vertical.toString() : QStringLiteral("middle"));
    m_layout->setHorizontalAlign(horizontal.isString() ? horizontal.toString() : QStringLiteral("center"));
}

void WaitingWindow::clickHandler(const std::shared_ptr<tk::MouseEvent>& /*event*/)
{
    if (!m_cancelable)
        return;
    // hide() makes the pop-up manager let go of the overlay, so this reference keeps it alive
    // until the event has been dispatched.
    const auto keepAlive = self<WaitingWindow>();
    hide();
    // Raised after hide(), so a listener that calls show() again does not have its overlay closed
    // by this click.
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(CLOSE));
}

} // namespace os::ui::window
