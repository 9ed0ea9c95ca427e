#pragma once

#include "os/kernel/lang/ValueObject.h"
#include "os/ui/olap/chart/IChart.h"
#include "os/ui/olap/chart/IChartField.h"

namespace os::ui::olap::chart {

// A chart description: kind, name, label (the title while unset) and title
// (the label while unset), the data action and further actions, the
// category fields (dimensions; the kinds use the first) and the plotted
// fields (measures), a colour and an effect.
//
// Element `chart` unless read from another: the value-object part, the
// attributes name, label, type, title, color (not 0) and effect, one `action`
// child and one `actions` child holding the further actions. A kind then
// writes its `meta` element in place of the value-object part's: its own
// elements, then its first-dimension field and its measure fields under the
// kind's names. Actions are read through the action manager; a kind it does
// not know is skipped.
//
// The description owns its fields and actions. All fields announce
// "propertyChange".
class Chart : public kernel::lang::ValueObject, public virtual IChart {
    RT_OBJECT
public:
    static inline const QString CHART = QStringLiteral("chart");
    static inline const QString REFRESH = QStringLiteral("refresh");
    static inline const QString NONE_EFFECT = QStringLiteral("none");
    static inline const QString SLIDE_EFFECT = QStringLiteral("slide");
    static inline const QString ZOOM_EFFECT = QStringLiteral("zoom");

    Chart();
    ~Chart() override;

    QString classType() const override { return CHART; }

    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    QString label() const override { return m_label.isEmpty() ? m_title : m_label; }
    void setLabel(const QString& label) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    QString title() const override { return m_title.isEmpty() ? m_label : m_title; }
    void setTitle(const QString& title) override;
    kernel::action::IActionPtr action() const override { return m_action; }
    void setAction(const kernel::action::IActionPtr& action) override;
    rt::IListPtr actions() const override;
    void setActions(const rt::IListPtr& actions) override;
    rt::IListPtr dimensions() const override;
    void setDimensions(const rt::IListPtr& dimensions) override;
    rt::IListPtr measures() const override;
    void setMeasures(const rt::IListPtr& measures) override;
    rt::Value color() const { return m_color; }
    void setColor(const rt::Value& color);
    QString effect() const { return m_effect; }
    void setEffect(const QString& effect);

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    // The kind's names inside `meta`: the element of the first dimension
    // (empty: the kind has none) and of the measures (empty: the kind writes
    // no `meta`).
    virtual QString dimensionElement() const { return QString(); }
    virtual QString measuresElement() const { return QString(); }
    // The kind's own elements, written into `meta` before the fields.
    virtual void marshalMeta(const rt::XmlPtr&) {}
    virtual void unmarshalMeta(const rt::XmlPtr&) {}

    // The first dimension, a new blank field added when there is none.
    IChartFieldPtr firstDimension() const;
    // Replaces the first dimension (adds it when there is none).
    void setFirstDimension(const IChartFieldPtr& field);

    static QString childText(const rt::XmlPtr& xml, const QString& name);

private:
    QString m_name;
    QString m_label;
    QString m_type;
    QString m_title;
    kernel::action::IActionPtr m_action;
    mutable rt::IListPtr m_actions;
    mutable rt::IListPtr m_dimensions;
    mutable rt::IListPtr m_measures;
    rt::Value m_color = rt::Value(0);
    QString m_effect = NONE_EFFECT;
};

using ChartPtr = std::shared_ptr<Chart>;

} // namespace os::ui::olap::chart
