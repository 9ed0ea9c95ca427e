#pragma once

#include "os/ui/mvc/view/Forwarding.h"
#include "os/ui/mvc/view/IContent.h"

namespace os::ui::mvc::view {

// The content contract's own members, read and written through the
// forwarding table (the item members come with ItemForwarding).
class ContentForwarding : public virtual IContent, public virtual Forwarding {
public:
    std::shared_ptr<controller::IContentController> contentController() const override;
    void setContentController(const std::shared_ptr<controller::IContentController>& controller) override;
    bool graphical() const override;
    void setGraphical(bool graphical) override;
    QString creationPolicy() const override;
    void setCreationPolicy(const QString& creationPolicy) override;
};

} // namespace os::ui::mvc::view
