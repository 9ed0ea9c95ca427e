#pragma once

#include "os/kernel/lang/Attribute.h"
#include "os/ui/olap/chart/IChartField.h"

namespace os::ui::olap::chart {

// The record of one dimension or measure of a chart description: the data
// field (`name`), its caption (`label`, the name while unset), the series
// kind (`type`), the type of its data, its title (taken from the label on
// the first read while unset, then kept), its colour and whether it starts
// visible.
//
// Element `field`: the attribute part, then dataType, title, color (not 0
// or empty) and visible ("true", or "false" for a hidden series). Reading
// takes "false" as false and any other non-empty text as true; an absent
// attribute leaves the field as it was.
class ChartField : public kernel::lang::Attribute, public virtual IChartField {
    RT_OBJECT
public:
    static inline const QString FIELD = QStringLiteral("field");

    ChartField();
    ~ChartField() override;

    QString classType() const override { return FIELD; }

    QString dataType() const { return m_dataType; }
    void setDataType(const QString& dataType);
    QString title() const override;
    void setTitle(const QString& title) override;
    rt::Value color() const override { return m_color; }
    void setColor(const rt::Value& color) override;
    bool visible() const override { return m_visible; }
    void setVisible(bool visible) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_dataType;
    mutable QString m_title;
    rt::Value m_color = rt::Value::null();
    bool m_visible = true;
};

using ChartFieldPtr = std::shared_ptr<ChartField>;

} // namespace os::ui::olap::chart
