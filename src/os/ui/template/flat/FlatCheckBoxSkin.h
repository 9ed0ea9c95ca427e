#pragma once

#include "os/ui/skin/flat/CheckBoxSkin.h"

namespace os::ui::template_::flat {

// A flat check box whose box is one of two pictures of ours, shown 24 by 24:
// `selectedIcon` while the host is selected, else `unSelectedIcon`. Like
// the glyph check box it takes the host's selection at each completed
// change of state, and sizes the picture back to 24 by 24 each time.
class FlatCheckBoxSkin : public skin::flat::CheckBoxSkin {
    RT_OBJECT
public:
    static inline const QString SELECTED_ICON = QStringLiteral("app:/ui/checkbox_selected.png");
    static inline const QString UNSELECTED_ICON = QStringLiteral("app:/ui/checkbox_unselected.png");
    static constexpr double ICON_SIZE = 24;

    FlatCheckBoxSkin();
    ~FlatCheckBoxSkin() override;

    const QString& selectedIcon() const { return SELECTED_ICON; }
    const QString& unSelectedIcon() const { return UNSELECTED_ICON; }

protected:
    void showSelection(bool selected) override;
};

} // namespace os::ui::template_::flat
