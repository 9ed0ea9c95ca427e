/*
 * Builds a marker of fixed size: the group's minimum and maximum are equal on both axes, and its
 * blue rectangle is anchored at 0 to all four edges, so it fills the group without a size of its
 * own.
 */
#include "os/ui/template/flat/ButtonBarSKinInnerClass0.h"

#include "os/ui/template/flat/ButtonBarSKin.h"
#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"

namespace os::ui::template_::flat {

RT_DEFINE_CLASS(ButtonBarSKinInnerClass0, "os.ui.template.flat::ButtonBarSKinInnerClass0", b)
{
    b.base<tk::Group>();
}

ButtonBarSKinInnerClass0::ButtonBarSKinInnerClass0()
{
    setMinWidth(3);
    setMaxWidth(3);
    setMinHeight(3);
    setMaxHeight(3);
    auto mark = rt::make<tk::Rect>();
    mark->setLeft(0);
    mark->setRight(0);
    mark->setTop(0);
    mark->setBottom(0);
    mark->setFill(rt::make<tk::SolidColor>(0x007AFF));
    addElement(mark);
}

ButtonBarSKinInnerClass0::~ButtonBarSKinInnerClass0() = default;

void ButtonBarSKinInnerClass0::setOuterDocument(ButtonBarSKin* skin)
{
    // Held weakly, so a marker does not keep its skin alive.
    m_outerDocument = rt::WeakRef<ButtonBarSKin>(skin);
}

} // namespace os::ui::template_::flat
