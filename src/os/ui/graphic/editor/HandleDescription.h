#pragma once

#include "rt/core/IFactory.h"
#include "rt/events/EventDispatcher.h"

#include <QPointF>

#include <cstdint>
#include <memory>

namespace os::ui::graphic::editor {

// One handle of a set: its role and its place on the object, as
// percentages of the object's size plus a displacement in the object's own
// frame; optionally the factory of its display object and of the drag
// constraint applied while it is dragged. A new role is announced as
// "propertyChange".
class HandleDescription : public rt::EventDispatcher {
    RT_OBJECT
public:
    HandleDescription(std::uint32_t role, QPointF percentageOffset, QPointF offset,
                      rt::IFactoryPtr handleFactory = nullptr, rt::IFactoryPtr constraint = nullptr);
    ~HandleDescription() override;

    std::uint32_t role() const { return m_role; }
    void setRole(std::uint32_t role);
    const QPointF& percentageOffset() const { return m_percentageOffset; }
    void setPercentageOffset(const QPointF& offset) { m_percentageOffset = offset; }
    const QPointF& offset() const { return m_offset; }
    void setOffset(const QPointF& offset) { m_offset = offset; }
    const rt::IFactoryPtr& handleFactory() const { return m_handleFactory; }
    void setHandleFactory(rt::IFactoryPtr factory) { m_handleFactory = std::move(factory); }
    const rt::IFactoryPtr& constraint() const { return m_constraint; }
    void setConstraint(rt::IFactoryPtr factory) { m_constraint = std::move(factory); }

    // The handle's centre in the object's unrotated frame, for an object of that size.
    QPointF pointIn(double width, double height) const;

private:
    std::uint32_t m_role = 0;
    QPointF m_percentageOffset;
    QPointF m_offset;
    rt::IFactoryPtr m_handleFactory;
    rt::IFactoryPtr m_constraint;
};

using HandleDescriptionPtr = std::shared_ptr<HandleDescription>;

} // namespace os::ui::graphic::editor
