#include "tk/containers/BorderContainer.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(BorderContainer, "tk.containers::BorderContainer", b)
{
    b.base<SkinnableContainer>();
}

BorderContainer::BorderContainer() = default;

BorderContainer::~BorderContainer() = default;

void BorderContainer::styleChanged(const QString& styleProp)
{
    SkinnableContainer::styleChanged(styleProp);
    // The box is drawn by the skin from these styles.
    if (const auto& s = skin())
        s->invalidateDisplayList();
}

} // namespace tk
