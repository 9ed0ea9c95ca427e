#pragma once

#include "os/ui/Surface.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/core/Class.h"
#include "rt/loop/TestClock.h"
#include "tk/core/LayoutManager.h"
#include "tk/styles/StyleManager.h"

#include <memory>

namespace uitest {

// The look the app shows, for a golden: the mobile profile and the theme
// sheet, both undone when the scope ends. Load it before the components
// are made, so that they take their skins from the sheet.
class FlatLook {
public:
    static inline const QString SHEET = QStringLiteral("app:/theme/flat.css");

    explicit FlatLook(rt::TestClock& clock) : m_clock(clock)
    {
        // A fixture's own controller takes the profile for the scope.
        m_controller = os::ui::mvc::ApplicationController::getInstance();
        m_made = !m_controller;
        if (m_made)
            m_controller = rt::make<os::ui::mvc::ApplicationController>();
        m_profile = m_controller->profile();
        m_controller->setProfile(os::ui::Surface::MOBILE);
        tk::StyleManager::getInstance().loadStyleDeclarations(SHEET);
        m_clock.advance(1);
    }
    ~FlatLook()
    {
        tk::StyleManager::getInstance().unloadStyleDeclarations(SHEET);
        if (!m_made) {
            m_controller->setProfile(m_profile);
            return;
        }
        m_controller.reset();
        os::ui::mvc::ApplicationController::resetInstance();
    }
    FlatLook(const FlatLook&) = delete;
    FlatLook& operator=(const FlatLook&) = delete;

    // Lays out until the flat skins settled: they measure their parts in a
    // later pass than the one that made them.
    void settle() const
    {
        for (int pass = 0; pass < 3; ++pass) {
            tk::LayoutManager::getInstance().validateNow();
            m_clock.runPending();
        }
    }

private:
    rt::TestClock& m_clock;
    std::shared_ptr<os::ui::mvc::ApplicationController> m_controller;
    bool m_made = false;
    QString m_profile;
};

} // namespace uitest
