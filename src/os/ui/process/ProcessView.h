#pragma once

#include "os/ui/mvc/view/View.h"

namespace os::ui::process {

// The design canvas of a process: a buildable, graphical view whose items
// show the activities. It passes its controller's "selection" and "build"
// events on as its own, makes itself the home of every activity item added
// to it (and its model that activity's process), and draws a 15-pixel grid
// over an invisible fill that lets the whole area take pointer input.
class ProcessView : public mvc::view::View {
    RT_OBJECT
public:
    static constexpr double GRID = 15;

    ProcessView();
    ~ProcessView() override;

    rt::Value itemFactory() const { return m_itemFactory; }
    void setItemFactory(const rt::Value& factory);
    rt::Value dragDropResolver() const { return m_dragDropResolver; }
    void setDragDropResolver(const rt::Value& resolver);
    // Kept for the items' use; the view does not call it.
    rt::Value itemProcessor() const { return m_itemProcessor; }
    void setItemProcessor(const rt::Value& processor) { m_itemProcessor = processor; }

protected:
    mvc::controller::IControllerPtr createController() override;
    void commitProperties() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void elementAddHandler(const rt::EventPtr& event);
    void relay(const rt::EventPtr& event);

    rt::Value m_itemFactory = rt::Value::null();
    rt::Value m_dragDropResolver = rt::Value::null();
    rt::Value m_itemProcessor = rt::Value::null();
};

using ProcessViewPtr = std::shared_ptr<ProcessView>;

} // namespace os::ui::process
