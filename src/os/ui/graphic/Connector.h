#pragma once

#include "os/ui/graphic/IConnector.h"
#include "rt/core/WeakValue.h"
#include "tk/core/UIComponent.h"

#include <QLineF>

#include <optional>

namespace os::ui::graphic {

// A line from its source to its target, running between the edges of their
// boxes on the way from centre to centre, with an arrow head at the target, drawn in the coordinates of the container
// that holds it and its two ends. It takes no part in layout and redraws when an end moves or is resized. Its metamodel
// (a ConnectorMetamodel made on first read) names the ends; setting the ends writes their names into it.
//
// The ends and the home are seen, not owned: the content that holds the
// connector holds the components too.
class Connector : public tk::UIComponent, public virtual IConnector {
    RT_OBJECT
public:
    static constexpr std::uint32_t LINE_COLOR = 0x3366CC;

    Connector();
    ~Connector() override;

    rt::ObjectPtr source() const override { return m_source.lock(); }
    void setSource(const rt::ObjectPtr& source) override;
    rt::ObjectPtr target() const override { return m_target.lock(); }
    void setTarget(const rt::ObjectPtr& target) override;
    rt::Value metamodel() const override;
    void setMetamodel(const rt::Value& metamodel) override;
    rt::Value home() const override { return m_home.get(); }
    void setHome(const rt::Value& home) override { m_home = rt::WeakValue(home); }

    // Only the line (within HIT_DISTANCE) between the ends' boxes, so that
    // the ends stay within reach.
    bool hitTestLocal(const QPointF& local) const override;
    static constexpr double HIT_DISTANCE = 4;

protected:
    void updateDisplayList(double width, double height) override;

private:
    // The line's two points in the connector's space, when both ends are displays.
    std::optional<QLineF> line() const;
    void follow(const rt::ObjectPtr& old, const rt::ObjectPtr& next, const char* property);
    void endChanged(const rt::EventPtr& event);

    std::weak_ptr<rt::Object> m_source;
    std::weak_ptr<rt::Object> m_target;
    mutable rt::Value m_metamodel = rt::Value::null();
    rt::WeakValue m_home;
};

using ConnectorPtr = std::shared_ptr<Connector>;

} // namespace os::ui::graphic
