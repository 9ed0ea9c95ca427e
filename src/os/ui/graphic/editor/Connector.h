#pragma once

#include "os/ui/graphic/editor/IConnector.h"
#include "rt/core/WeakValue.h"
#include "tk/core/UIComponent.h"

#include <QPointF>
#include <QRectF>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace os::ui::graphic::editor {

// A route of three segments from its source to its target, chosen by where
// the target lies (below, above, right or left of the source by more than
// ARROW_SPACE, vertical before horizontal; else straight from centre to
// centre), ending in an arrow head that touches the target's facing edge.
// It draws in the coordinates of the container that holds it and its ends,
// sits at that container's origin and takes no part in layout.
//
// It follows its ends: their move and resize announcements make it compare
// their boxes with the ones it drew for at the next frame and draw the route
// anew on a difference. After each drawing of the route its metamodel (a
// ConnectorMetamodel made on first read) gets the box between the ends'
// centres, which the editor shows handles around. Removed from its
// container it stops following; it follows again when it is added.
//
// The ends and the home are held weakly: the content that holds the
// connector holds the components too. An end that is gone counts as
// missing, and with an end missing nothing is drawn.
class Connector : public tk::UIComponent, public virtual IConnector {
    RT_OBJECT
public:
    static inline const QString CONNECTOR = QStringLiteral("connector");
    static inline const QString METAMODEL_CHANGE = QStringLiteral("metamodelChange");
    static inline const QString HOME_CHANGE = QStringLiteral("homeChange");
    // The length of the arrow head and the margin of the side tests.
    static constexpr double ARROW_SPACE = 8;
    // How near the route a press still takes the connector.
    static constexpr double HIT_DISTANCE = 4;

    enum class Route { BottomToTop, TopToBottom, RightToLeft, LeftToRight, CenterToCenter };

    explicit Connector(const rt::ObjectPtr& source = nullptr, const rt::ObjectPtr& target = nullptr);
    ~Connector() override;

    rt::ObjectPtr source() const override { return m_source.lock(); }
    void setSource(const rt::ObjectPtr& source) override;
    rt::ObjectPtr target() const override { return m_target.lock(); }
    void setTarget(const rt::ObjectPtr& target) override;
    std::uint32_t lineThickness() const override { return m_lineThickness; }
    void setLineThickness(std::uint32_t thickness) override;
    std::uint32_t lineColor() const override { return m_lineColor; }
    void setLineColor(std::uint32_t color) override;
    bool usePointer() const override { return m_usePointer; }
    void setUsePointer(bool usePointer) override;
    rt::Value metamodel() const override;
    void setMetamodel(const rt::Value& metamodel) override;
    rt::Value home() const override { return m_home.get(); }
    void setHome(const rt::Value& home) override;

    void draw() override;
    void reverse() override;
    // Writes the box between the ends' centres into the metamodel.
    void updateModel();

    // The route last drawn and its points (start, elbows, end).
    Route route() const { return m_route; }
    const std::vector<QPointF>& path() const { return m_path; }
    // The line and the arrow head, children of the connector, the line below.
    const tk::DisplayObjectPtr& lineShape() const { return m_line; }
    const tk::DisplayObjectPtr& arrowShape() const { return m_arrow; }

    bool hitTestLocal(const QPointF& local) const override;

protected:
    void updateDisplayList(double width, double height) override;

private:
    using Geometry = std::array<double, 8>;

    std::optional<Geometry> geometryOfEnds() const;
    void drawLine();
    void drawArrow();
    // The frame check: draws the route again when an end's box changed.
    void check();
    void follow(const rt::ObjectPtr& end, bool on);
    void followEnds(bool on);
    void endChanged(const rt::EventPtr& event);
    void addedOrRemoved(const rt::EventPtr& event);
    rt::Value ensureMetamodel() const;

    std::weak_ptr<rt::Object> m_source;
    std::weak_ptr<rt::Object> m_target;
    mutable rt::Value m_metamodel = rt::Value::null();
    rt::WeakValue m_home;
    std::uint32_t m_lineColor = 0x000000;
    std::uint32_t m_lineThickness = 2;
    bool m_usePointer = true;
    bool m_following = false;
    Geometry m_cached;
    Route m_route = Route::CenterToCenter;
    std::vector<QPointF> m_path;
    tk::DisplayObjectPtr m_line;
    tk::DisplayObjectPtr m_arrow;
};

using ConnectorPtr = std::shared_ptr<Connector>;

} // namespace os::ui::graphic::editor
