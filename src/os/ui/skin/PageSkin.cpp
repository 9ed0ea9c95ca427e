#include "os/ui/skin/PageSkin.h"

#include "os/ui/mvc/view/Page.h"
#include "rt/core/Class.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/layouts/HorizontalLayout.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(PageSkin, "os.ui.skin::PageSkin", b)
{
    b.base<ViewSkin>();
}

PageSkin::PageSkin() = default;
PageSkin::~PageSkin() = default;

tk::UIComponentPtr PageSkin::createContentArea(const tk::GroupPtr& containerGroup)
{
    m_row = rt::make<tk::Group>();
    const auto& row = m_row;
    auto layout = rt::make<tk::HorizontalLayout>();
    layout->setGap(0);
    layout->setVerticalAlign(QStringLiteral("justify"));
    row->setLayout(layout);
    row->setPercentHeight(100);
    row->setMinHeight(0);
    m_listGroup = rt::make<tk::SkinnableContainer>();
    m_listGroup->setId(QStringLiteral("listGroup"));
    m_sideGroup = rt::make<tk::SkinnableContainer>();
    m_sideGroup->setId(QStringLiteral("sideGroup"));
    containerGroup->setPercentWidth(100);
    containerGroup->setMinWidth(0);
    row->addElement(m_listGroup);
    row->addElement(containerGroup);
    row->addElement(m_sideGroup);
    return row;
}

void PageSkin::createChildren()
{
    ViewSkin::createChildren();
    registerPart(QStringLiteral("listGroup"), m_listGroup);
    registerPart(QStringLiteral("sideGroup"), m_sideGroup);
}

void PageSkin::commitProperties()
{
    ViewSkin::commitProperties();
    const auto* page = dynamic_cast<mvc::view::Page*>(hostComponent());
    if (!page)
        return;
    showArea(*m_listGroup, page->listContent(), page->listLayout(), page->listSkin());
    showArea(*m_sideGroup, page->sideContent(), page->sideLayout(), page->sideSkin());
    showAreas();
}

void PageSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    ViewSkin::stateChanged(oldState, newState, recursive);
    m_minimized = newState == QStringLiteral("minimized");
    showAreas();
}

void PageSkin::showAreas()
{
    if (m_row)
        m_row->setIncludeInLayout(!m_minimized);
    for (const auto& area : {m_listGroup, m_sideGroup}) {
        if (!area)
            continue;
        const bool shown = !m_minimized && area->numElements() > 0;
        area->setVisible(shown);
        area->setIncludeInLayout(shown);
    }
}

} // namespace os::ui::skin
