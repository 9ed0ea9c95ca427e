#pragma once

#include "rt/core/Object.h"
#include "tk/native/INativeWindowHost.h"

#include <vector>

namespace tk {

// Native windows as records: what is open, under which title and where it
// is docked. It stands in where no windows of the operating system are
// wanted (tests, single-window platforms); nothing is shown.
class StubNativeWindowHost : public rt::Object, public INativeWindowHost {
    RT_OBJECT
public:
    struct Window {
        std::shared_ptr<UIComponent> content;
        QString title;
        QString dock = QStringLiteral("middle");
    };

    void openWindow(const std::shared_ptr<UIComponent>& content, const QString& title) override;
    void closeWindow(const UIComponent* content) override;
    void dock(const UIComponent* content, const QString& position = QStringLiteral("middle")) override;
    bool isOpen(const UIComponent* content) const override;

    // Open windows, in the order they were opened.
    const std::vector<Window>& windows() const { return m_windows; }
    const Window* windowOf(const UIComponent* content) const;

private:
    std::vector<Window> m_windows;
};

} // namespace tk
