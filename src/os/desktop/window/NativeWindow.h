#pragma once

#include "os/ui/mvc/view/Content.h"
#include "os/ui/window/IWindow.h"

#include <memory>

namespace tk {
class Stage;
}

namespace os::desktop::window {

// A view shown in a top-level window of the desktop: a content filling a
// stage of its own, holding the view as its only element and owned child.
// The window's title is the desktop window's. Closing it (close(), or the
// desktop's close of the top-level window, which is turned into close() on
// the next turn of the loop) goes through the view manager, which hands it
// to the window manager. The manager dismisses it: it leaves its stage, the
// top-level window goes away, and it raises "close" (a CloseEvent).
class NativeWindow : public ui::mvc::view::Content, public virtual ui::window::IWindow {
    RT_OBJECT
public:
    // The stage's size when the view names none of its own.
    static constexpr double DEFAULT_WIDTH = 480;
    static constexpr double DEFAULT_HEIGHT = 360;

    NativeWindow();
    ~NativeWindow() override;

    QString title() const override { return m_title; }
    void setTitle(const QString& title) override;
    void close() override;

    // Puts the view in the window and shows the window on a stage of its own.
    void show(const std::shared_ptr<tk::UIComponent>& view);
    // Takes the window off the screen and raises "close"; false when it was
    // not shown.
    bool dismiss();

    // The view shown (null when none).
    std::shared_ptr<tk::UIComponent> content() const;
    // The stage while shown, else null.
    tk::Stage* nativeStage() const { return m_stage.get(); }

private:
    class CloseFilter;

    QString m_title;
    std::unique_ptr<tk::Stage> m_stage;
    std::unique_ptr<CloseFilter> m_closeFilter;
};

using NativeWindowPtr = std::shared_ptr<NativeWindow>;

} // namespace os::desktop::window
