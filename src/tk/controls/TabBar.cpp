/*
 * Builds a button for each label and shows the selected index through their styles. A tab's place
 * in m_tabs is its index, and each click listener captures that number, so new labels replace all
 * the buttons together. Code and clicks both end in showSelection, but only tabClicked dispatches
 * an event.
 */
#include "tk/controls/TabBar.h"

#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/MouseEvent.h"

namespace tk {

RT_DEFINE_CLASS(TabBar, "tk.controls::TabBar", b)
{
    b.base<HGroup>().property("selectedIndex", &TabBar::selectedIndex, &TabBar::setSelectedIndex);
}

TabBar::TabBar()
{
    setGap(0);
}

TabBar::~TabBar() = default;

void TabBar::setLabels(const QStringList& labels)
{
    if (labels == m_labels)
        return;
    m_labels = labels;
    removeAllElements();
    m_tabs.clear();
    for (int i = 0; i < labels.size(); ++i) {
        auto tab = rt::make<Button>();
        tab->setLabel(labels[i]);
        tab->setPercentWidth(100);
        tab->setPercentHeight(100);
        tab->addEventListener(MouseEvent::CLICK,
                              rt::Listener::bound(this, [this, i](const rt::EventPtr&) { tabClicked(i); }));
        addElement(tab);
        m_tabs.push_back(tab);
    }
    // With 3 new labels, a selected index of 2 is kept and 4 becomes -1, without an event.
    if (m_selectedIndex >= labels.size())
        m_selectedIndex = -1;
    // Needed even when the index is unchanged, as the new buttons carry no selection style yet.
    showSelection();
}

void TabBar::setSelectedIndex(int index)
{
    const int selected = index >= 0 && index < static_cast<int>(m_tabs.size()) ? index : -1;
    if (selected == m_selectedIndex)
        return;
    m_selectedIndex = selected;
    showSelection();
}

std::shared_ptr<Button> TabBar::getTabAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_tabs.size()) ? m_tabs[static_cast<std::size_t>(index)] : nullptr;
}

void TabBar::tabClicked(int index)
{
    if (index == m_selectedIndex)
        return;
    // The index and styles are updated before the event goes out, so listeners that read the bar
    // see the new selection.
    const int old = std::exchange(m_selectedIndex, index);
    showSelection();
    dispatchEvent(rt::makeEvent<IndexChangeEvent>(CHANGE, false, false, old, index));
}

void TabBar::showSelection()
{
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        const bool selected = static_cast<int>(i) == m_selectedIndex;
        m_tabs[i]->setStyle(QStringLiteral("fontWeight"), selected ? QStringLiteral("bold") : QStringLiteral("normal"));
        // An unselected tab has its colour cleared, not set, so the bar imposes no colour of its
        // own on it.
        if (selected)
            m_tabs[i]->setStyle(QStringLiteral("color"), SELECTED_COLOR);
        else
            m_tabs[i]->clearStyle(QStringLiteral("color"));
    }
}

} // namespace tk
