#include "os/ui/mvc/adapter/RendererAdapter.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::adapter {

using util::Changes;

RT_DEFINE_CLASS(RendererAdapter, "os.ui.mvc.adapter::RendererAdapter", b)
{
    b.base<ControllerAdapter>()
        .property("itemIndex", &RendererAdapter::itemIndex, &RendererAdapter::setItemIndex)
        .property("dragging", &RendererAdapter::dragging, &RendererAdapter::setDragging)
        .property("selected", &RendererAdapter::selected, &RendererAdapter::setSelected)
        .property("showsCaret", &RendererAdapter::showsCaret, &RendererAdapter::setShowsCaret);
}

RendererAdapter::RendererAdapter(const controller::IControllerPtr& controller) : ControllerAdapter(controller) {}

RendererAdapter::~RendererAdapter() = default;

void RendererAdapter::setItemIndex(int itemIndex)
{
    Changes::propertyChange(*this, m_itemIndex, itemIndex, QStringLiteral("itemIndex"));
}

void RendererAdapter::setDragging(bool dragging)
{
    Changes::propertyChange(*this, m_dragging, dragging, QStringLiteral("dragging"));
}

void RendererAdapter::setSelected(bool selected)
{
    Changes::propertyChange(*this, m_selected, selected, QStringLiteral("selected"));
}

void RendererAdapter::setShowsCaret(bool showsCaret)
{
    Changes::propertyChange(*this, m_showsCaret, showsCaret, QStringLiteral("showsCaret"));
}

} // namespace os::ui::mvc::adapter
