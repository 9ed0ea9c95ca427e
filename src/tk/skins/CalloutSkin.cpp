#include "tk/skins/CalloutSkin.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

namespace tk {

RT_DEFINE_CLASS(CalloutSkin, "tk.skins::CalloutSkin", b)
{
    b.base<SkinnableContainerSkin>();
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
    auto box = rt::make<Rect>();
    box->setRadiusX(6);
    box->setFill(rt::make<SolidColor>(0xFFFFFF));
    box->setStroke(rt::make<SolidColorStroke>(0x999999, 1));
    box->setLeft(0);
    box->setRight(0);
    box->setTop(0);
    box->setBottom(0);
    addElement(box);
    SkinnableContainerSkin::createChildren();
    for (const auto& element : {contentGroup()}) {
        element->setLeft(PADDING);
        element->setRight(PADDING);
        element->setTop(PADDING);
        element->setBottom(PADDING);
    }
}

} // namespace tk
