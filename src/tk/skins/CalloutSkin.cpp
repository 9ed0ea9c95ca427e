/*
 * Builds the callout once, in createChildren(), out of parts held in place by edge constraints, so
 * it needs no measuring or layout code of its own. The sizes are read only at that moment, so a
 * subclass must have set them before then.
 */
#include "tk/skins/CalloutSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

namespace tk {

RT_DEFINE_CLASS(CalloutSkin, "tk.skins::CalloutSkin", b)
{
    b.base<SkinnableContainerSkin>()
        .property("frameThickness", &CalloutSkin::frameThickness)
        .property("backgroundCornerRadius", &CalloutSkin::backgroundCornerRadius)
        .property("contentCornerRadius", &CalloutSkin::contentCornerRadius)
        .property("arrowWidth", &CalloutSkin::arrowWidth)
        .property("arrowHeight", &CalloutSkin::arrowHeight);
}

CalloutSkin::CalloutSkin()
{
    std::vector<StatePtr> states;
    for (const char* name : {"normal", "disabled", "closed", "disabledAndClosed"})
        states.push_back(rt::make<State>(QString::fromLatin1(name)));
    setStates(std::move(states));
}

CalloutSkin::~CalloutSkin() = default;

void CalloutSkin::createChildren()
{
    // The box and the arrow are added before the base class makes its children, so they lie behind
    // the content.
    auto box = rt::make<Rect>();
    box->setRadiusX(m_backgroundCornerRadius);
    box->setFill(rt::make<SolidColor>(0xFFFFFF));
    if (m_frameThickness > 0)
        box->setStroke(rt::make<SolidColorStroke>(0x999999, m_frameThickness));
    box->setLeft(0);
    box->setRight(0);
    box->setTop(m_arrowHeight);
    box->setBottom(0);
    addElement(box);
    if (m_arrowWidth > 0 && m_arrowHeight > 0) {
        auto arrow = rt::make<Path>();
        arrow->setId(QStringLiteral("arrow"));
        // An arrow 20 wide and 10 high becomes "M 0 10 L 10 0 L 20 10 Z": base left, tip, base
        // right.
        arrow->setData(
            QStringLiteral("M 0 %2 L %3 0 L %1 %2 Z").arg(m_arrowWidth).arg(m_arrowHeight).arg(m_arrowWidth / 2));
        arrow->setFill(rt::make<SolidColor>(0xFFFFFF));
        arrow->setHorizontalCenter(0);
        arrow->setTop(0);
        addElement(arrow);
    }
    SkinnableContainerSkin::createChildren();
    // contentGroup() is used directly, so this must follow the base call. With that arrow the
    // content starts at 8 + 10 = 18.
    const auto& content = contentGroup();
    content->setLeft(PADDING);
    content->setRight(PADDING);
    content->setTop(PADDING + m_arrowHeight);
    content->setBottom(PADDING);
}

} // namespace tk
