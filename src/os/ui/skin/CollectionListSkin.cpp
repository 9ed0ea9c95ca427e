#include "os/ui/skin/CollectionListSkin.h"

#include "os/ui/mvc/view/Display.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(CollectionListSkin, "os.ui.skin::CollectionListSkin", b)
{
    b.base<tk::ListSkin>();
}

namespace {
const QString BUILD = QStringLiteral("build");

void fill(tk::UIComponent& c)
{
    c.setLeft(0);
    c.setRight(0);
    c.setTop(0);
    c.setBottom(0);
}
} // namespace

CollectionListSkin::CollectionListSkin()
{
    std::vector<tk::StatePtr> states;
    for (const QString& name :
         {QStringLiteral("normal"), QStringLiteral("disabled"), QStringLiteral("configure"), BUILD})
        states.push_back(rt::make<tk::State>(name));
    setStates(std::move(states));
}

CollectionListSkin::~CollectionListSkin() = default;

void CollectionListSkin::createChildren()
{
    tk::ListSkin::createChildren();
    // The scroller moves into the container group, in its place.
    const auto scroller = this->scroller();
    const int at = getElementIndex(scroller);
    removeElement(scroller);
    m_containerGroup = rt::make<tk::Group>();
    m_containerGroup->setId(QStringLiteral("containerGroup"));
    fill(*m_containerGroup);
    m_containerGroup->addElement(scroller);
    addElementAt(m_containerGroup, at);

    m_editorBackground = rt::make<tk::Rect>();
    fill(*m_editorBackground);
    m_editorBackground->setFill(rt::make<tk::SolidColor>(0x3399FF, 0.12));
    m_editorBackground->setStroke(rt::make<tk::SolidColorStroke>(0x3399FF));
    m_editorGroup = rt::make<mvc::view::Display>();
    m_editorGroup->setId(QStringLiteral("editorGroup"));
    fill(*m_editorGroup);
    addElement(m_editorBackground);
    addElement(m_editorGroup);
    showEditor(currentState() == BUILD);

    registerPart(QStringLiteral("containerGroup"), m_containerGroup);
    registerPart(QStringLiteral("editorGroup"), m_editorGroup);
}

void CollectionListSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::ListSkin::stateChanged(oldState, newState, recursive);
    showEditor(newState == BUILD);
}

void CollectionListSkin::showEditor(bool shown)
{
    for (const tk::UIComponentPtr& c : std::initializer_list<tk::UIComponentPtr>{m_editorBackground, m_editorGroup})
        if (c) {
            c->setVisible(shown);
            c->setIncludeInLayout(shown);
        }
}

} // namespace os::ui::skin
