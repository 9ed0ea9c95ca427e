/*
 * Builds a pop-up's chrome and switches its look by state. The constructor makes the chrome first,
 * since the closed states' overrides and the fades both target it; createChildren later fills it
 * and puts it on the skin. Entering a state sets the opacity and asks for a redraw, in which the
 * skin helper applies the styles and places the content. The helper is needed from the first
 * update on, because the redraw and the update listener use it without a check.
 */
#include "os/ui/skin/PopUpSkin.h"

#include "os/ui/mvc/view/Display.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/effects/Fade.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/states/AddItems.h"
#include "tk/states/SetProperty.h"
#include "tk/states/State.h"
#include "tk/states/Transition.h"

#include <tuple>

namespace os::ui::skin {

RT_DEFINE_CLASS(PopUpSkin, "os.ui.skin::PopUpSkin", b)
{
    b.base<tk::SkinnableContainerSkin>()
        .property("chrome", &PopUpSkin::chrome)
        .property("background", &PopUpSkin::background)
        .property("decorator", &PopUpSkin::decorator)
        .property("containerGroup", &PopUpSkin::containerGroup)
        .property("editorGroup", &PopUpSkin::editorGroup);
}

namespace {
const QString BUILD = QStringLiteral("build");
const QString CLOSED_GROUP = QStringLiteral("closedGroup");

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
    // The chrome is made here: the closed states hide it through their overrides.
    m_chrome = rt::make<tk::Group>();
    m_chrome->setId(QStringLiteral("chrome"));
    fill(*m_chrome);
    // Called once for each closed state, so the two get separate override objects and neither
    // shares one with the other.
    const auto hidden = [this] {
        return std::vector<tk::IOverridePtr>{
            rt::make<tk::SetProperty>(tk::OverrideTarget(m_chrome), QStringLiteral("visible"), rt::Value(false))};
    };
    std::vector<tk::StatePtr> states;
    states.push_back(rt::make<tk::State>(QStringLiteral("normal")));
    states.push_back(rt::make<tk::State>(QStringLiteral("disabled")));
    states.push_back(rt::make<tk::State>(QStringLiteral("closed"), hidden(), QStringList{CLOSED_GROUP}));
    states.push_back(rt::make<tk::State>(QStringLiteral("disabledAndClosed"), hidden(), QStringList{CLOSED_GROUP}));
    states.push_back(rt::make<tk::State>(QStringLiteral("configure")));
    states.push_back(rt::make<tk::State>(BUILD));
    setStates(std::move(states));

    std::vector<tk::TransitionPtr> transitions;
    for (const auto& [from, to, alphaTo] :
         {std::tuple{"normal", "closed", 0.0}, std::tuple{"closed", "normal", 1.0},
          std::tuple{"disabled", "disabledAndClosed", 0.0}, std::tuple{"disabledAndClosed", "disabled", 1.0}}) {
        auto fade = rt::make<tk::Fade>(m_chrome);
        fade->setDuration(FADE_DURATION);
        // The start is the opposite end of the fade: closing runs from 1 - 0 = 1 to 0, opening
        // from 1 - 1 = 0 to 1. Changes to or from "configure" and "build" match no entry and
        // happen without a fade.
        fade->setAlphaFrom(1 - alphaTo);
        fade->setAlphaTo(alphaTo);
        transitions.push_back(
            rt::make<tk::Transition>(QString::fromLatin1(from), QString::fromLatin1(to), std::move(fade)));
    }
    setTransitions(std::move(transitions));
    setMinWidth(100);
    setMinHeight(60);
    // The blurred backdrop, when the pop-up asks for one, follows each update.
    addEventListener(tk::ComponentEvent::UPDATE_COMPLETE, rt::Listener::bound(this, [this](const rt::EventPtr& event) {
                         skinnable()->updateCompleteHandler(event);
                     }));
}

PopUpSkin::~PopUpSkin() = default;

void PopUpSkin::createChildren()
{
    tk::SkinnableContainerSkin::createChildren();
    // The content group moves into the container group, inside the chrome.
    const auto content = contentGroup();
    // The base class has put the content group directly on the skin; it is taken off there before
    // it gets its new parent below.
    removeElement(content);
    m_decorator = rt::make<tk::Rect>();
    m_decorator->setId(QStringLiteral("decorator"));
    m_background = rt::make<tk::Rect>();
    m_background->setId(QStringLiteral("background"));
    m_containerGroup = rt::make<tk::Group>();
    m_containerGroup->setId(QStringLiteral("containerGroup"));
    m_containerGroup->addElement(content);
    // The order is the stacking order: decorator at the back, then background, then the content.
    m_chrome->addElement(m_decorator);
    m_chrome->addElement(m_background);
    m_chrome->addElement(m_containerGroup);
    addElement(m_chrome);
    registerPart(QStringLiteral("chrome"), m_chrome);
    registerPart(QStringLiteral("containerGroup"), m_containerGroup);
    // "build" adds the editor area right after the container, made on its
    // first entry and kept (off the chrome) while other states show.
    auto editor = rt::make<tk::AddItems>(
        [this] {
            m_editorGroup = rt::make<mvc::view::Display>();
            m_editorGroup->setId(QStringLiteral("editorGroup"));
            registerPart(QStringLiteral("editorGroup"), m_editorGroup);
            return m_editorGroup;
        },
        tk::OverrideTarget(m_chrome), tk::AddItems::Position::After, tk::OverrideTarget(m_containerGroup));
    stateByName(BUILD)->addOverride(editor);
    // The skin may already be in "build" by now, entered while the state had no override. Applying
    // the state again brings the editor area in.
    if (currentState() == BUILD)
        reapplyCurrentState();
    // A state set before the children existed could change only the opacity, so it is shown once
    // more now that there is something to redraw.
    showState(currentState());
}

void PopUpSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::SkinnableContainerSkin::stateChanged(oldState, newState, recursive);
    showState(newState);
}

// Sets the opacity even before the children exist, but asks for a redraw only once the container
// group is there. "disabledAndClosed" does not match "disabled" and stays at 1.
void PopUpSkin::showState(const QString& state)
{
    setAlpha(state == QStringLiteral("disabled") ? 0.5 : 1.0);
    if (!m_containerGroup)
        return;
    invalidateDisplayList();
}

void PopUpSkin::updateDisplayList(double width, double height)
{
    graphics().clear();
    mvc::view::Skinnable& helper = *skinnable();
    // The styles are refreshed before the helper paints the decorator and background from them.
    // The default box comes after that, so it fills in only what the helper left unset.
    helper.updateStyles();
    helper.updateDecorator(m_decorator.get());
    helper.updateBackground(m_background.get());
    // The look the pop-up had before any style: a white box outlined in grey.
    if (!m_background->fill())
        m_background->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    if (!m_background->stroke())
        m_background->setStroke(rt::make<tk::SolidColorStroke>(0x999999));
    // The editor area is null until "build" is first entered, and the helper is then given a null
    // entry for it.
    helper.updateContent({m_containerGroup.get(), m_editorGroup ? m_editorGroup.get() : nullptr});
    tk::Skin::updateDisplayList(width, height);
}

} // namespace os::ui::skin
