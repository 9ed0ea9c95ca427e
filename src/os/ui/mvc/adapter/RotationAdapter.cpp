#include "os/ui/mvc/adapter/RotationAdapter.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::adapter {

using util::Changes;

RT_DEFINE_CLASS(RotationAdapter, "os.ui.mvc.adapter::RotationAdapter", b)
{
    b.base<ControllerAdapter>()
        .property("rotatable", &RotationAdapter::rotatable, &RotationAdapter::setRotatable)
        .property("direction", &RotationAdapter::direction, &RotationAdapter::setDirection);
}

RotationAdapter::RotationAdapter(const controller::IControllerPtr& controller) : ControllerAdapter(controller) {}

RotationAdapter::~RotationAdapter() = default;

void RotationAdapter::setRotatable(bool rotatable)
{
    Changes::propertyChange(*this, m_rotatable, rotatable, QStringLiteral("rotatable"));
}

void RotationAdapter::setDirection(const QString& direction)
{
    Changes::propertyChange(*this, m_direction, direction, QStringLiteral("direction"));
}

} // namespace os::ui::mvc::adapter
