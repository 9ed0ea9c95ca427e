/*
 * Holds the settings of an outline as plain numbers and strings. The setters hand the new value
 * and the property name to update(), and strokeStyle() builds the drawable form from the current
 * values on each call.
 */
#pragma once

#include "tk/graphics/GraphicStyle.h"
#include "tk/graphics/IStroke.h"

namespace tk {

// An outline of one colour: weight in pixels (0 is a hairline), colour
// 0xRRGGBB, alpha 0..1; caps "round" | "square" | "none", joints "round" |
// "miter" | "bevel".
class SolidColorStroke : public GraphicStyle, public IStroke {
    RT_OBJECT
public:
    explicit SolidColorStroke(std::uint32_t color = 0, double weight = 1, double alpha = 1);

    std::uint32_t color() const { return m_color; }
    void setColor(std::uint32_t color) { update(m_color, color & 0xFFFFFFu, QStringLiteral("color")); }
    // The weight as it was set, which may be negative or NaN; strokeStyle() gives the width that
    // is drawn.
    double weight() const override { return m_weight; }
    void setWeight(double weight) { update(m_weight, weight, QStringLiteral("weight")); }
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha) { update(m_alpha, alpha, QStringLiteral("alpha")); }
    const QString& caps() const { return m_caps; }
    // Names are not checked here; one that strokeStyle() does not know draws as round.
    void setCaps(const QString& caps) { update(m_caps, caps, QStringLiteral("caps")); }
    const QString& joints() const { return m_joints; }
    void setJoints(const QString& joints) { update(m_joints, joints, QStringLiteral("joints")); }
    double miterLimit() const { return m_miterLimit; }
    void setMiterLimit(double limit) { update(m_miterLimit, limit, QStringLiteral("miterLimit")); }

    StrokeStyle strokeStyle() const override;

private:
    std::uint32_t m_color;
    double m_weight;
    double m_alpha;
    QString m_caps;
    QString m_joints;
    // The same default as in StrokeStyle; it matters only for miter joints.
    double m_miterLimit = 3;
};

using SolidColorStrokePtr = std::shared_ptr<SolidColorStroke>;

} // namespace tk
