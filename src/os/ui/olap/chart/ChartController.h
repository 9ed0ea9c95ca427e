#pragma once

#include "os/ui/mvc/controller/CollectionController.h"
#include "os/ui/olap/chart/IChart.h"
#include "os/ui/olap/chart/IChartView.h"

namespace os::ui::olap::chart {

// Drives a chart view: applies the chart description (its metadata) to the
// view once per change of description, dimensions or measures, fetches the
// data by calling the description's action with its context and properties
// at each validation, and handles the view's "selection", "drillDown" and
// "drillUp" events. A drill-down pushes the current context on `contexts`
// and narrows a copy of it by the picked point's value; a drill-up pops it
// back (an empty stack is left alone).
//
// Replies: a list becomes the data provider; a text is read as XML, and the
// `entity` children of its first `data` child become it (a text that is no
// XML is logged and the data stay). One call is out at a time: the action's
// result and fault listeners are added once per action; a call wanted while
// one is out is made, with the context current then, once the reply has
// come; a reply for a context that is no longer current is dropped. So the
// shown data always belong to the current context.
//
// Lifetime: the view owns the controller; the action's listeners on the
// controller are member listeners, held weakly.
class ChartController : public mvc::controller::CollectionController {
    RT_OBJECT
public:
    explicit ChartController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~ChartController() override;

    rt::ArrayPtr dimensions() const { return m_dimensions; }
    // Another array marks the description for applying and asks for validation.
    void setDimensions(const rt::ArrayPtr& dimensions);
    rt::ArrayPtr measures() const { return m_measures; }
    void setMeasures(const rt::ArrayPtr& measures);
    // The drill stack, latest last; made empty on first read.
    rt::ArrayPtr contexts() const;
    bool legendVisible() const { return m_legendVisible; }
    void setLegendVisible(bool visible);
    bool metadataInvalid() const { return m_metadataInvalid; }

    IChartViewPtr chartView() const;
    void setChartView(const IChartViewPtr& view);
    IChartPtr chart() const;
    void setChart(const IChartPtr& chart);

    void invalidateMetadata() { m_metadataInvalid = true; }
    // Applies a marked description to the view.
    void validateMetadata();

    void creationComplete(const rt::EventPtr& event) override;
    void metadataChange(const rt::EventPtr& event) override;
    void contextChange(const rt::EventPtr& event) override;
    void propertiesChange(const rt::EventPtr& event) override;
    void configureView(const rt::Value& option = rt::Value()) override;
    void updateView(const rt::Value& option = rt::Value()) override;

    void actionResultHandler(const rt::EventPtr& event);
    // Does nothing: a drill-down goes through the view's event.
    void drillDown(const rt::Value& field = rt::Value::null());
    // The context taken off the top of the stack becomes current.
    void drillUp(const rt::Value& field = rt::Value::null());

protected:
    void selectionHandler(const rt::EventPtr& event);
    void drillDownHandler(const rt::EventPtr& event);
    void drillUpHandler(const rt::EventPtr& event);

private:
    // Calls the action with the current context, or marks a call for when
    // the one out has answered.
    void fetch();
    void actionFaultHandler(const rt::EventPtr& event);
    // The reply's list, or the entity elements of its first data child; null
    // for anything else.
    rt::IListPtr itemsOf(const rt::Value& result) const;

    rt::ArrayPtr m_dimensions;
    rt::ArrayPtr m_measures;
    mutable rt::ArrayPtr m_contexts;
    bool m_legendVisible = true;
    bool m_metadataInvalid = true;
    // The action listened to, whether a call is out and with which context,
    // and whether another is wanted.
    std::weak_ptr<kernel::action::IAction> m_listened;
    bool m_calling = false;
    rt::Value m_callContext = rt::Value::null();
    bool m_callWanted = false;
};

using ChartControllerPtr = std::shared_ptr<ChartController>;

} // namespace os::ui::olap::chart
