#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"

namespace os::ui::mvc::adapter {

// Chooses and feeds a controller's row renderers; for now it keeps the
// renderer's state.
// Each value announces "propertyChange" on a real change.
class RendererAdapter : public ControllerAdapter {
    RT_OBJECT
public:
    explicit RendererAdapter(const controller::IControllerPtr& controller = nullptr);
    ~RendererAdapter() override;

    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int itemIndex);
    bool dragging() const { return m_dragging; }
    void setDragging(bool dragging);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    bool showsCaret() const { return m_showsCaret; }
    void setShowsCaret(bool showsCaret);

private:
    int m_itemIndex = -1;
    bool m_dragging = false;
    bool m_selected = false;
    bool m_showsCaret = false;
};

using RendererAdapterPtr = std::shared_ptr<RendererAdapter>;

} // namespace os::ui::mvc::adapter
