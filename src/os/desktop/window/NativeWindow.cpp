/*
 * Shows a view in a top-level desktop window by putting a content element on a stage of its own.
 * show() builds the stage and a filter on its Qt window; dismiss() takes both down and raises the
 * close event. A close, from code or from the desktop, only asks the view manager, and the window
 * stays up until dismiss() is called. The stage pointer doubles as the shown state.
 */
#include "os/desktop/window/NativeWindow.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"
#include "rt/loop/Loop.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/events/CloseEvent.h"

#include <QCloseEvent>
#include <QWidget>

namespace os::desktop::window {

RT_DEFINE_CLASS(NativeWindow, "os.desktop.window::NativeWindow", b)
{
    b.base<ui::mvc::view::Content>()
        .implements<ui::window::IWindow>()
        .property("title", &NativeWindow::title, &NativeWindow::setTitle)
        .method("close", &NativeWindow::close);
}

// Turns the desktop's close of the top-level window into close() on the
// next turn of the loop: the window is then taken down outside Qt's handling
// of its own close.
class NativeWindow::CloseFilter : public QObject {
public:
    explicit CloseFilter(NativeWindow& window) : m_window(&window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return QObject::eventFilter(watched, event);
        // Ignoring the event and returning true keep Qt from closing the widget itself, so the
        // stage stays whole until dismiss().
        event->ignore();
        // Captures the weak reference, not the filter: dismiss() may destroy the filter, or the
        // window may go, before the call runs.
        rt::Loop::callLater([window = m_window] {
            if (const auto shown = window.lock())
                shown->close();
        });
        return true;
    }

private:
    rt::WeakRef<NativeWindow> m_window;
};

NativeWindow::NativeWindow()
{
    setPercentWidth(100);
    setPercentHeight(100);
}

// Defined here because the header only declares Stage and CloseFilter, and the unique pointers
// need the full types to delete them.
NativeWindow::~NativeWindow() = default;

void NativeWindow::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    // Without a stage the title is just kept; show() applies it.
    if (m_stage)
        m_stage->window()->setWindowTitle(title);
}

void NativeWindow::close()
{
    ui::Surface::viewManager()->close(toValue());
}

std::shared_ptr<tk::UIComponent> NativeWindow::content() const
{
    // Also null when the first element is not a UIComponent.
    return numElements() > 0 ? std::dynamic_pointer_cast<tk::UIComponent>(getElementAt(0)) : nullptr;
}

void NativeWindow::show(const std::shared_ptr<tk::UIComponent>& view)
{
    if (m_stage)
        return;
    // A view from an earlier showing is still in place after dismiss(), so it is not added again.
    if (view && !content()) {
        addElement(view);
        view->setOwner(self<NativeWindow>());
    }
    // A side that is zero, negative or NaN falls back: an explicit width of 600 with no height
    // gives 600 by 360.
    const auto side = [](double own, double fallback) { return own > 0 ? own : fallback; };
    const QSizeF size(side(view ? view->explicitWidth() : 0, DEFAULT_WIDTH),
                      side(view ? view->explicitHeight() : 0, DEFAULT_HEIGHT));
    m_stage = std::make_unique<tk::Stage>(size, 1);
    m_stage->root()->addChild(self<NativeWindow>());
    m_closeFilter = std::make_unique<CloseFilter>(*this);
    QWidget* top = m_stage->window();
    top->installEventFilter(m_closeFilter.get());
    top->setWindowTitle(m_title);
    m_stage->show();
}

bool NativeWindow::dismiss()
{
    if (!m_stage)
        return false;
    // Kept alive by the caller's hold; the stage goes with its window.
    const auto alive = self<NativeWindow>();
    m_stage->root()->removeChild(alive);
    // The stage goes before the filter, so the filter outlasts the window it watches.
    m_stage.reset();
    m_closeFilter.reset();
    // Raised last, when nativeStage() is already null and a further dismiss() returns false.
    dispatchEvent(rt::makeEvent<tk::CloseEvent>(tk::CloseEvent::CLOSE));
    return true;
}

} // namespace os::desktop::window
