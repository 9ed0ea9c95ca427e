#pragma once

#include "os/ui/category/ClassifiableCategorizableModel.h"
#include "os/ui/olap/chart/IChart.h"
#include "rt/core/Array.h"

namespace os::ui::report {

// A report kept on the server, addressed like every classified model. A
// chart report carries its chart description as the model's metadata; the
// other kinds load their attributes only.
//
// Element `report`: the model's attributes and elements, then type, label,
// description, state, beginTime and endTime (each written when not empty and
// removed otherwise; each read, an absent one as empty), and the chart's own
// element as the only child of `meta`. On reading, the first element in
// `meta` is made into a description of the kind its `type` names; a report
// whose metadata came as an attribute has no chart.
class Report : public category::ClassifiableCategorizableModel {
    RT_OBJECT
public:
    static inline const QString REPORT = QStringLiteral("report");
    static inline const QString CHART = QStringLiteral("chart");
    static inline const QString CUBE = QStringLiteral("cube");
    static inline const QString OLAP = QStringLiteral("olap");
    static inline const QString FORMAT = QStringLiteral("format");

    // The four kinds in order, each a record whose label and type are its text.
    static rt::ArrayPtr REPORT_TYPES();

    Report();
    ~Report() override;

    QString classType() const override { return REPORT; }

    QString type() const { return m_type; }
    // A new kind is also the metamodel's type (the metamodel made when none).
    void setType(const QString& type);
    // The name while unset.
    QString label() const { return m_label.isEmpty() ? name() : m_label; }
    void setLabel(const QString& label);
    QString description() const { return m_description; }
    void setDescription(const QString& description);
    QString state() const { return m_state; }
    void setState(const QString& state);
    QString beginTime() const { return m_beginTime; }
    void setBeginTime(const QString& time);
    QString endTime() const { return m_endTime; }
    void setEndTime(const QString& time);
    // The metadata when it is a chart description, else none.
    olap::chart::IChartPtr chart() const;
    void setChart(const olap::chart::IChartPtr& chart);

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    rt::Value createDefaultMetamodel() const override;

private:
    QString m_type;
    QString m_label;
    QString m_description;
    QString m_state;
    QString m_beginTime;
    QString m_endTime;
};

using ReportPtr = std::shared_ptr<Report>;

} // namespace os::ui::report
