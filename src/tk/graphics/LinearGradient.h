#pragma once

#include "tk/graphics/GradientEntry.h"
#include "tk/graphics/GraphicStyle.h"
#include "tk/graphics/IFill.h"

#include <vector>

namespace tk {

// A fill that changes colour along a line through the shape's centre:
// `rotation` degrees clockwise from left-to-right, spanning the shape's
// extent in that direction, with colours before the first and after the last
// stop held. A change of an entry repaints like a change of the gradient.
class LinearGradient : public GraphicStyle, public IFill {
    RT_OBJECT
public:
    LinearGradient();
    ~LinearGradient() override;

    const std::vector<GradientEntryPtr>& entries() const { return m_entries; }
    void setEntries(std::vector<GradientEntryPtr> entries);
    double rotation() const { return m_rotation; }
    void setRotation(double degrees) { update(m_rotation, degrees, QStringLiteral("rotation")); }

    // The framework form of "entries": an Array of GradientEntry.
    rt::Value entriesValue() const;
    void setEntriesValue(const rt::Value& value);

    FillStyle fillStyle(const QRectF& bounds) const override;
    // The stops with every ratio resolved (unset ones spread evenly, all kept in order).
    QGradientStops stops() const;

private:
    void entryChanged(const rt::EventPtr& event);

    std::vector<GradientEntryPtr> m_entries;
    double m_rotation = 0;
};

using LinearGradientPtr = std::shared_ptr<LinearGradient>;

} // namespace tk
