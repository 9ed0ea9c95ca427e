#pragma once

#include "os/ui/mvc/view/Forwarding.h"
#include "os/ui/mvc/view/IItemRenderer.h"

namespace os::ui::mvc::view {

// The row state of the item-renderer contract, read and written through the
// forwarding table (the renderer adapter keeps it; `label` is the
// metamodel's). `data` comes with ItemForwarding: a component class that
// has both says so with one pair of its own that calls ItemForwarding's, as
// the toolkit's renderer contract declares `data` too.
class RendererForwarding : public virtual IItemRenderer, public virtual Forwarding {
public:
    int itemIndex() const override;
    void setItemIndex(int index) override;
    QString label() const override;
    void setLabel(const QString& label) override;
    bool selected() const override;
    void setSelected(bool selected) override;
    bool showsCaret() const override;
    void setShowsCaret(bool showsCaret) override;
    bool dragging() const override;
    void setDragging(bool dragging) override;
};

} // namespace os::ui::mvc::view
