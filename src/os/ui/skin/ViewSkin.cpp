#include "os/ui/skin/ViewSkin.h"

#include "os/ui/mvc/view/ActionBar.h"
#include "os/ui/mvc/view/View.h"
#include "rt/core/Class.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/states/State.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(ViewSkin, "os.ui.skin::ViewSkin", b)
{
    b.base<tk::Skin>();
}

namespace {
template <class T>
std::shared_ptr<T> part(const char* id)
{
    auto made = rt::make<T>();
    made->setId(QString::fromLatin1(id));
    return made;
}

void fill(tk::UIComponent& c)
{
    c.setLeft(0);
    c.setRight(0);
    c.setTop(0);
    c.setBottom(0);
}

void show(tk::UIComponent& c, bool shown)
{
    c.setVisible(shown);
    c.setIncludeInLayout(shown);
}
} // namespace

ViewSkin::ViewSkin()
{
    std::vector<tk::StatePtr> states;
    for (const char* name : {"normal", "disabled", "configure", "build", "minimized", "content", "view", "page"})
        states.push_back(rt::make<tk::State>(QString::fromLatin1(name)));
    setStates(std::move(states));
}

ViewSkin::~ViewSkin() = default;

void ViewSkin::createChildren()
{
    tk::Skin::createChildren();
    m_homeGroup = part<tk::Group>("homeGroup");
    m_layerGroup = part<tk::Group>("layerGroup");
    m_mainGroup = part<tk::Group>("mainGroup");
    m_coverGroup = part<tk::Group>("coverGroup");
    m_editorGroup = part<tk::Group>("editorGroup");
    for (const auto& group : {m_homeGroup, m_layerGroup, m_mainGroup, m_coverGroup, m_editorGroup}) {
        fill(*group);
        addElement(group);
    }
    // The groups over the main group fill the view: they take the pointer
    // only where they show something, so that the content under them stays
    // within reach.
    for (const auto& overlay : {m_coverGroup, m_editorGroup})
        overlay->setMouseEnabled(false);
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    column->setHorizontalAlign(QStringLiteral("justify"));
    m_mainGroup->setLayout(column);

    m_actionBar = part<mvc::view::ActionBar>("actionBar");
    m_headGroup = part<tk::SkinnableContainer>("headGroup");
    m_containerGroup = part<tk::Group>("containerGroup");
    m_containerGroup->setPercentHeight(100);
    m_containerGroup->setMinHeight(0);
    m_contentGroup = part<tk::Group>("contentGroup");
    fill(*m_contentGroup);
    m_contentGroup->setMinWidth(0);
    m_contentGroup->setMinHeight(0);
    m_containerGroup->addElement(m_contentGroup);
    m_footGroup = part<tk::SkinnableContainer>("footGroup");
    for (const tk::UIComponentPtr& c : std::initializer_list<tk::UIComponentPtr>{
             m_actionBar, m_headGroup, createContentArea(m_containerGroup), m_footGroup})
        m_mainGroup->addElement(c);

    // Registered, so that the view finds its own parts and never a part of
    // the same name inside the bar or the content.
    for (const auto& [name, object] :
         std::initializer_list<std::pair<const char*, rt::ObjectPtr>>{{"actionBar", m_actionBar},
                                                                      {"mainGroup", m_mainGroup},
                                                                      {"containerGroup", m_containerGroup},
                                                                      {"contentGroup", m_contentGroup},
                                                                      {"headGroup", m_headGroup},
                                                                      {"footGroup", m_footGroup},
                                                                      {"homeGroup", m_homeGroup},
                                                                      {"layerGroup", m_layerGroup},
                                                                      {"coverGroup", m_coverGroup},
                                                                      {"editorGroup", m_editorGroup}})
        registerPart(QString::fromLatin1(name), object);
}

tk::UIComponentPtr ViewSkin::createContentArea(const tk::GroupPtr& containerGroup)
{
    return containerGroup;
}

void ViewSkin::showArea(tk::SkinnableContainer& area, const std::vector<tk::IVisualElementPtr>& content,
                        const tk::LayoutBasePtr& layout, const rt::Value& skin)
{
    if (!area.getStyle(QStringLiteral("skinClass")).strictEquals(skin))
        area.setStyle(QStringLiteral("skinClass"), skin);
    if (area.layout() != layout)
        area.setLayout(layout);
    if (area.content() != content)
        area.setContent(content);
}

void ViewSkin::commitProperties()
{
    tk::Skin::commitProperties();
    const auto* view = dynamic_cast<mvc::view::View*>(hostComponent());
    if (!view)
        return;
    showArea(*m_headGroup, view->headContent(), view->headLayout(), view->headSkin());
    showArea(*m_footGroup, view->footContent(), view->footLayout(), view->footSkin());
    for (const auto& [group, content] :
         {std::pair{m_homeGroup.get(), &view->homeContent()}, std::pair{m_layerGroup.get(), &view->layerContent()},
          std::pair{m_coverGroup.get(), &view->coverContent()}})
        if (!content->empty() && group->content() != *content)
            group->setContent(*content);
}

void ViewSkin::updateDisplayList(double width, double height)
{
    drawBackground(width, height);
    tk::Skin::updateDisplayList(width, height);
}

void ViewSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    const bool minimized = newState == QStringLiteral("minimized");
    for (const tk::UIComponentPtr& area : std::initializer_list<tk::UIComponentPtr>{
             m_headGroup, m_containerGroup, m_footGroup, m_homeGroup, m_layerGroup, m_coverGroup, m_editorGroup})
        if (area)
            show(*area, !minimized);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace os::ui::skin
