#pragma once

#include "os/ui/mvc/view/IView.h"
#include "tk/core/IVisualElement.h"

#include <vector>

namespace os::ui::mvc::view {

// A screen with two more areas beside its content: the list area and the
// side area, whose content it shows in its skin's list and side groups.
class IPage : public virtual IView {
    RT_INTERFACE
public:
    virtual const std::vector<tk::IVisualElementPtr>& listContent() const = 0;
    virtual void setListContent(const std::vector<tk::IVisualElementPtr>& content) = 0;
    virtual const std::vector<tk::IVisualElementPtr>& sideContent() const = 0;
    virtual void setSideContent(const std::vector<tk::IVisualElementPtr>& content) = 0;
};

using IPagePtr = std::shared_ptr<IPage>;

} // namespace os::ui::mvc::view
