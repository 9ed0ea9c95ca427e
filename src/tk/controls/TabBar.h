#pragma once

#include "tk/containers/HGroup.h"

#include <QStringList>

namespace tk {

class Button;

// A row of tabs of equal width, one button per label; the selected tab's
// caption is bold and coloured. A click on a tab that is not selected
// selects it and raises an IndexChangeEvent "change" (old and new index);
// setting `selectedIndex` from code raises nothing. Replacing the labels
// keeps the selection while it still names a tab, else selects none.
//
// The bar owns its buttons; their click listeners hold the bar weakly.
class TabBar : public HGroup {
    RT_OBJECT
public:
    static inline const QString CHANGE = QStringLiteral("change");
    // The selected tab's caption colour.
    static constexpr std::uint32_t SELECTED_COLOR = 0x1E6FD9;

    TabBar();
    ~TabBar() override;

    const QStringList& labels() const { return m_labels; }
    void setLabels(const QStringList& labels);

    // -1 when no tab is selected.
    int selectedIndex() const { return m_selectedIndex; }
    // An index outside the tabs selects none.
    void setSelectedIndex(int index);

    std::shared_ptr<Button> getTabAt(int index) const;

private:
    void tabClicked(int index);
    void showSelection();

    QStringList m_labels;
    std::vector<std::shared_ptr<Button>> m_tabs;
    int m_selectedIndex = -1;
};

using TabBarPtr = std::shared_ptr<TabBar>;

} // namespace tk
