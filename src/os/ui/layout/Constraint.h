#pragma once

#include "os/kernel/data/Data.h"
#include "os/ui/layout/IConstraint.h"
#include "rt/core/WeakValue.h"

#include <limits>

namespace os::ui::layout {

// The geometry of one element, kept in the attributes of the element's own
// description (a metamodel writes its constraint onto its element). Numbers
// are NaN while unset, edge offsets null.
//
// The position, sizes and edge offsets announce a change as "propertyChange";
// the rotation, the lock, the id, the name and the layout target change
// silently. The layout target is held weakly: the container owns the
// elements whose constraints name it.
class Constraint : public kernel::data::Data, public virtual IConstraint {
    RT_OBJECT
public:
    static inline const QString CONSTRAINT = QStringLiteral("constraint");

    Constraint();
    ~Constraint() override;

    QString classType() const override;

    // Each falls back to the other when unset.
    QString id() const override;
    void setId(const QString& id) override;
    QString name() const override;
    void setName(const QString& name) override;
    // A record declared in a markup document takes the document's id for it.
    void initialized(const rt::Value& document, const QString& id);
    rt::Value layoutTarget() const override;
    void setLayoutTarget(const rt::Value& layoutTarget) override;

    double x() const override { return m_x; }
    void setX(double x) override;
    double y() const override { return m_y; }
    void setY(double y) override;
    double width() const override { return m_width; }
    void setWidth(double width) override;
    double height() const override { return m_height; }
    void setHeight(double height) override;
    double rotation() const override { return m_rotation; }
    void setRotation(double rotation) override;
    bool locked() const override { return m_locked; }
    void setLocked(bool locked) override;

    double percentWidth() const override { return m_percentWidth; }
    void setPercentWidth(double percentWidth) override;
    double percentHeight() const override { return m_percentHeight; }
    void setPercentHeight(double percentHeight) override;
    double minWidth() const override { return m_minWidth; }
    void setMinWidth(double minWidth) override;
    double minHeight() const override { return m_minHeight; }
    void setMinHeight(double minHeight) override;
    double maxWidth() const override { return m_maxWidth; }
    void setMaxWidth(double maxWidth) override;
    double maxHeight() const override { return m_maxHeight; }
    void setMaxHeight(double maxHeight) override;

    rt::Value top() const override { return m_top; }
    void setTop(const rt::Value& top) override;
    rt::Value bottom() const override { return m_bottom; }
    void setBottom(const rt::Value& bottom) override;
    rt::Value left() const override { return m_left; }
    void setLeft(const rt::Value& left) override;
    rt::Value right() const override { return m_right; }
    void setRight(const rt::Value& right) override;
    rt::Value baseline() const override { return m_baseline; }
    void setBaseline(const rt::Value& baseline) override;

    // The geometry attributes on the given element (x, y, width, height,
    // rotation, locked, the percent, minimum and maximum sizes, then the edge
    // offsets and baseline); an unset value removes its attribute, and no
    // other attribute is touched.
    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    QString m_id;
    QString m_name;
    rt::WeakValue m_layoutTarget;
    double m_x = NaN;
    double m_y = NaN;
    double m_width = NaN;
    double m_height = NaN;
    double m_rotation = NaN;
    bool m_locked = false;
    double m_percentWidth = NaN;
    double m_percentHeight = NaN;
    double m_minWidth = NaN;
    double m_minHeight = NaN;
    double m_maxWidth = NaN;
    double m_maxHeight = NaN;
    rt::Value m_top = rt::Value::null();
    rt::Value m_bottom = rt::Value::null();
    rt::Value m_left = rt::Value::null();
    rt::Value m_right = rt::Value::null();
    rt::Value m_baseline = rt::Value::null();
};

using ConstraintPtr = std::shared_ptr<Constraint>;

} // namespace os::ui::layout
