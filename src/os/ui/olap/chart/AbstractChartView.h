#pragma once

#include "os/ui/mvc/view/Content.h"
#include "os/ui/olap/chart/ChartController.h"
#include "os/ui/olap/chart/IChartField.h"
#include "os/ui/olap/chart/IChartView.h"

#include <optional>

namespace tk {
class Label;
class Series;
class UIComponent;
} // namespace tk

namespace os::ui::olap::chart {

// What the five chart views share: a content that fills its parent, stacks
// its children, is configurable and is driven by a ChartController whose
// metadata factory is the description class of the view's kind (so a view
// never handed a description draws an empty one of its kind).
//
// The view shows the controller's data provider in its data control (the
// controller pushes it into `dataProvider`), turns the control's taps into
// "selection" and "drillDown" action events on itself (not bubbling, with
// the view's context) and a drill-up request into "drillUp". configure
// takes only a description of the view's kind; it builds the series (or
// columns) through build() and then sets the description's properties on
// the data control: only those the control declares as appearance, any
// other name is ignored with a warning naming it.
class AbstractChartView : public mvc::view::Content, public virtual IChartView {
    RT_OBJECT
public:
    ~AbstractChartView() override;

    ChartControllerPtr chartController() const;
    void setChartController(const ChartControllerPtr& controller);

    rt::ArrayPtr dimensions() const override;
    void setDimensions(const rt::ArrayPtr& dimensions) override;
    rt::ArrayPtr measures() const override;
    void setMeasures(const rt::ArrayPtr& measures) override;
    void configure(const IChartPtr& chart) override;

    // The items shown; set by the controller.
    virtual rt::IListPtr dataProvider() const = 0;
    virtual void setDataProvider(const rt::IListPtr& dataProvider) = 0;
    // The control that shows the data (a chart, or the grid).
    virtual std::shared_ptr<tk::UIComponent> dataControl() const = 0;
    // The names of the data control's appearance properties.
    virtual QStringList appearanceProperties() const = 0;
    const std::shared_ptr<tk::Label>& titleDisplay() const { return m_titleDisplay; }

    // A tap on an item: "selection"; a double tap: "drillDown".
    void chart_itemClickHandler(const rt::EventPtr& event);
    void chart_itemDoubleClickHandler(const rt::EventPtr& event);
    // A request to drill up: raises "drillUp" without data.
    void drillUpButton_clickHandler(const rt::EventPtr& event = nullptr);

    // A field's colour as 0xRRGGBB: a number, or its text in decimal or with
    // the 0x prefix; none when unset, empty or no number.
    static std::optional<std::uint32_t> colorOf(const rt::Value& color);

protected:
    explicit AbstractChartView(bool clips);
    mvc::controller::IControllerPtr createController() override;
    void commitProperties() override;
    // The description class of the view's kind.
    virtual rt::Value chartClass() const = 0;
    // Whether a description is of the view's kind.
    virtual bool accepts(const IChartPtr& chart) const = 0;
    // Builds the series (columns) from a description of the view's kind.
    virtual void build(const IChartPtr& chart) = 0;
    // Whether a value field takes part: `measures` none, empty, or holding its name.
    bool passesMeasures(const QString& name) const;
    // The dimension of the controller's description whose name is the series' category field.
    IChartFieldPtr getChartField(const tk::Series& series) const;
    // Raises a chart event on the view.
    void raise(const QString& type, const rt::Value& data);
    // A record {field, index, item} of a hit.
    rt::Value hitRecord(const rt::EventPtr& event) const;
    // Follows the controller's legend switch.
    virtual void legendVisibleChanged(bool) {}

private:
    void applyProperties(const rt::Value& properties);
    void controllerPropertyChange(const rt::EventPtr& event);

    std::shared_ptr<tk::Label> m_titleDisplay;
    std::weak_ptr<rt::Object> m_listenedController;
};

using AbstractChartViewPtr = std::shared_ptr<AbstractChartView>;

} // namespace os::ui::olap::chart
