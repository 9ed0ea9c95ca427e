#pragma once

#include "os/kernel/lang/ValueObject.h"
#include "rt/collections/IList.h"

namespace os::ui::olap {

// A multidimensional data set and the charts that show it: its dimensions,
// measures, chart descriptions ("views", read through the chart factory),
// the query that feeds it (kept as XML text) and the service and view
// actions of its views.
//
// Element `cube`: the value-object part, attributes label and icon, then one
// `dimensions`, one `measures` and one `views` child and the `query`
// element. Each write replaces those children, so an element read and
// written any number of times holds each once. A chart written for the first
// time gets an element named `view`, which the cube reads back. The query is
// always written as a `query` element: a query text that is no XML element
// of that name becomes the content of one, so no text makes a write fail.
//
// The cube owns its lists and what they hold; all fields announce
// "propertyChange".
class Cube : public kernel::lang::ValueObject {
    RT_OBJECT
public:
    static inline const QString CUBE = QStringLiteral("cube");
    static inline const QString QUERY = QStringLiteral("query");
    static inline const QString SELECTION = QStringLiteral("selection");
    static inline const QString DRILL_DOWN = QStringLiteral("drillDown");
    static inline const QString DRILL_UP = QStringLiteral("drillUp");

    Cube();
    ~Cube() override;

    QString classType() const override { return CUBE; }

    QString label() const { return m_label; }
    void setLabel(const QString& label);
    QString icon() const { return m_icon; }
    void setIcon(const QString& icon);
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    // Made empty on first read; setting replaces the list.
    rt::IListPtr dimensions() const;
    void setDimensions(const rt::IListPtr& dimensions);
    rt::IListPtr measures() const;
    void setMeasures(const rt::IListPtr& measures);
    rt::IListPtr views() const;
    void setViews(const rt::IListPtr& views);
    // None until the cube is read.
    rt::IListPtr actions() const { return m_actions; }
    void setActions(const rt::IListPtr& actions);

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_label;
    QString m_icon;
    QString m_query;
    mutable rt::IListPtr m_dimensions;
    mutable rt::IListPtr m_measures;
    mutable rt::IListPtr m_views;
    rt::IListPtr m_actions;
};

using CubePtr = std::shared_ptr<Cube>;

} // namespace os::ui::olap
