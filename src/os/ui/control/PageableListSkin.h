#pragma once

#include "tk/skins/ListSkin.h"

namespace tk {
class BusyIndicator;
class HGroup;
class Label;
} // namespace tk

namespace os::ui::control {

// The paging list's look: the standard list skin with three displays that
// the list alone shows, hides and moves.
// - `refreshDisplay`, the pull label, centred in the band above the rows;
// - `refresLoadinghDisplay`, a busy indicator centred in the BAND_HEIGHT
//   band that the list opens above the scroller while a first page loads;
// - `fetchLoadinghDisplay`, a busy indicator centred along the bottom edge,
//   within the layout's bottom padding (the list sets its bottom offset).
// The displays lie over the scroller; the skin owns them.
class PageableListSkin : public tk::ListSkin {
    RT_OBJECT
public:
    static inline const QString REFRESH_DISPLAY = QStringLiteral("refreshDisplay");
    static inline const QString REFRESH_LOADING_DISPLAY = QStringLiteral("refresLoadinghDisplay");
    static inline const QString FETCH_LOADING_DISPLAY = QStringLiteral("fetchLoadinghDisplay");
    // The band that a refresh opens above the rows.
    static constexpr double BAND_HEIGHT = 50;

    PageableListSkin();
    ~PageableListSkin() override;

    const std::shared_ptr<tk::Label>& refreshDisplay() const { return m_refreshDisplay; }
    const std::shared_ptr<tk::HGroup>& refresLoadinghDisplay() const { return m_refreshLoading; }
    const std::shared_ptr<tk::HGroup>& fetchLoadinghDisplay() const { return m_fetchLoading; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<tk::Label> m_refreshDisplay;
    std::shared_ptr<tk::HGroup> m_refreshLoading;
    std::shared_ptr<tk::HGroup> m_fetchLoading;
};

} // namespace os::ui::control
