#pragma once

#include "tk/lists/List.h"

namespace tk {
class HorizontalLayout;
}

namespace os::ui::control {

// The commands of an item menu side by side: a list with the style name
// "menuItem" (white text on black unless a style sheet says otherwise),
// columns of COLUMN_WIDTH, each an ItemMenuListItemRenderer, and the skin
// ItemMenuListSkin, whose arrow `direction` places: "left", "middle" or
// "right" of the list (anything else at the column width).
class ItemMenuList : public tk::List {
    RT_OBJECT
public:
    static constexpr double COLUMN_WIDTH = 60;
    static inline const QString STYLE_NAME = QStringLiteral("menuItem");

    ItemMenuList();
    ~ItemMenuList() override;

    QString direction = QStringLiteral("left");

    const QString& getDirection() const { return direction; }
    void setDirection(const QString& value) { direction = value; }
    const std::shared_ptr<tk::HorizontalLayout>& menuLayout() const { return m_columns; }

private:
    std::shared_ptr<tk::HorizontalLayout> m_columns;
};

} // namespace os::ui::control
