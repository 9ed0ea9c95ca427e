#include "os/ui/mvc/adapter/GraphicAdapter.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::adapter {

using util::Changes;

RT_DEFINE_CLASS(GraphicAdapter, "os.ui.mvc.adapter::GraphicAdapter", b)
{
    b.base<ControllerAdapter>().property("graphical", &GraphicAdapter::graphical, &GraphicAdapter::setGraphical);
}

GraphicAdapter::GraphicAdapter(const controller::IControllerPtr& controller) : ControllerAdapter(controller) {}

GraphicAdapter::~GraphicAdapter() = default;

void GraphicAdapter::setGraphical(bool graphical)
{
    Changes::propertyChange(*this, m_graphical, graphical, QStringLiteral("graphical"));
}

} // namespace os::ui::mvc::adapter
