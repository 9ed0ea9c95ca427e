#include "os/ui/skin/PopUpSkin.h"

#include "os/ui/mvc/view/Display.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

namespace os::ui::skin {

RT_DEFINE_CLASS(PopUpSkin, "os.ui.skin::PopUpSkin", b)
{
    b.base<tk::SkinnableContainerSkin>();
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

PopUpSkin::PopUpSkin()
{
    std::vector<tk::StatePtr> states;
    for (const QString& name : {QStringLiteral("normal"), QStringLiteral("disabled"), QStringLiteral("closed"),
                                QStringLiteral("disabledAndClosed"), QStringLiteral("configure"), BUILD})
        states.push_back(rt::make<tk::State>(name));
    setStates(std::move(states));
    setMinWidth(100);
    setMinHeight(60);
}

PopUpSkin::~PopUpSkin() = default;

void PopUpSkin::createChildren()
{
    m_frame = rt::make<tk::Rect>();
    fill(*m_frame);
    m_frame->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    m_frame->setStroke(rt::make<tk::SolidColorStroke>(0x999999));
    addElement(m_frame);

    tk::SkinnableContainerSkin::createChildren();
    // The content group moves into the container group, in its place.
    const auto content = contentGroup();
    const int at = getElementIndex(content);
    removeElement(content);
    m_containerGroup = rt::make<tk::Group>();
    m_containerGroup->setId(QStringLiteral("containerGroup"));
    fill(*m_containerGroup);
    m_containerGroup->addElement(content);
    addElementAt(m_containerGroup, at);

    m_editorGroup = rt::make<mvc::view::Display>();
    m_editorGroup->setId(QStringLiteral("editorGroup"));
    fill(*m_editorGroup);
    addElement(m_editorGroup);
    showState(currentState());

    registerPart(QStringLiteral("containerGroup"), m_containerGroup);
    registerPart(QStringLiteral("editorGroup"), m_editorGroup);
}

void PopUpSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::SkinnableContainerSkin::stateChanged(oldState, newState, recursive);
    showState(newState);
}

void PopUpSkin::showState(const QString& state)
{
    setAlpha(state.startsWith(QStringLiteral("disabled")) ? 0.5 : 1.0);
    if (m_frame)
        m_frame->setVisible(!state.endsWith(QStringLiteral("losed")));
    if (m_editorGroup) {
        m_editorGroup->setVisible(state == BUILD);
        m_editorGroup->setIncludeInLayout(state == BUILD);
    }
}

} // namespace os::ui::skin
