#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"

namespace os::ui::mvc::adapter {

// Lets a controller's view be edited in build mode; for now it keeps the switch.
// Each value announces "propertyChange" on a real change.
class GraphicAdapter : public ControllerAdapter {
    RT_OBJECT
public:
    explicit GraphicAdapter(const controller::IControllerPtr& controller = nullptr);
    ~GraphicAdapter() override;

    bool graphical() const { return m_graphical; }
    void setGraphical(bool graphical);

private:
    bool m_graphical = false;
};

using GraphicAdapterPtr = std::shared_ptr<GraphicAdapter>;

} // namespace os::ui::mvc::adapter
