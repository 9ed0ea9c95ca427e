/*
 * Draws an arrow between two components and keeps it in step with them. The setters hold the ends
 * weakly and move the listeners for move and resize from the old end to the new one; such an event
 * asks for a redraw. Drawing and hit testing both start from line(), which works out the segment
 * afresh from the current boxes, so no geometry is stored. When an end is gone or is no display
 * object there is no segment, and nothing is drawn or hit.
 */
#include "os/ui/graphic/Connector.h"

#include "os/ui/graphic/ConnectorMetamodel.h"
#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/Graphics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace os::ui::graphic {

RT_DEFINE_CLASS(Connector, "os.ui.graphic::Connector", b)
{
    b.base<tk::UIComponent>()
        .implements<IConnector>()
        .property("source", &Connector::source, &Connector::setSource)
        .property("target", &Connector::target, &Connector::setTarget)
        .property("metamodel", &Connector::metamodel, &Connector::setMetamodel)
        .property("home", &Connector::home, &Connector::setHome);
}

namespace {
// The box of an end in its parent's coordinates (the connector's too).
std::optional<QRectF> boxOf(const rt::ObjectPtr& end)
{
    const auto* display = dynamic_cast<const tk::DisplayObject*>(end.get());
    if (!display)
        return std::nullopt;
    return QRectF(display->x(), display->y(), display->width(), display->height());
}

// Where the way from the box's centre towards a point leaves the box.
QPointF edgeOf(const QRectF& box, const QPointF& toward)
{
    const QPointF from = box.center();
    const QPointF way = toward - from;
    const auto exit = [](double span, double step) {
        // A way with no step along an axis never meets the sides across it; infinity keeps that
        // axis out of the minimum and avoids dividing by zero.
        return step != 0 ? span / 2 / std::abs(step) : std::numeric_limits<double>::infinity();
    };
    // The smaller share is the side met first. For a box of 100 by 40 and a way of (200, 50) the
    // exits are 0.25 and 0.4, so the point lies (50, 12.5) from the centre. The cap of 1 stops at
    // the aimed point when it lies inside the box, and covers equal centres, where both exits are
    // infinite.
    const double t = std::min({exit(box.width(), way.x()), exit(box.height(), way.y()), 1.0});
    return from + way * t;
}

constexpr double ARROW_LENGTH = 8;
constexpr double ARROW_HALF_WIDTH = 4;
} // namespace

Connector::Connector()
{
    setIncludeInLayout(false);
}

Connector::~Connector() = default;

rt::Value Connector::metamodel() const
{
    // Made inside a const getter, hence the mutable field. Setting a nullish metamodel therefore
    // means a new one at the next read.
    if (m_metamodel.isNullish())
        m_metamodel = rt::toValue(rt::make<ConnectorMetamodel>());
    return m_metamodel;
}

void Connector::setMetamodel(const rt::Value& metamodel)
{
    m_metamodel = metamodel;
}

void Connector::follow(const rt::ObjectPtr& old, const rt::ObjectPtr& next, const char* property)
{
    const rt::Listener listener(this, &Connector::endChanged);
    for (const QString& type : {tk::ComponentEvent::MOVE, tk::ComponentEvent::RESIZE}) {
        // A null end fails the cast and is skipped, which covers both the first assignment and the
        // clearing of an end.
        if (const auto from = std::dynamic_pointer_cast<rt::IEventDispatcher>(old))
            from->removeEventListener(type, listener);
        if (const auto to = std::dynamic_pointer_cast<rt::IEventDispatcher>(next))
            to->addEventListener(type, listener);
    }
    // The name is copied at this moment. With a null end nothing is written, so the metamodel
    // keeps the former name.
    const auto* display = dynamic_cast<const tk::DisplayObject*>(next.get());
    if (const auto description = metamodel().as<ConnectorMetamodel>(); description && display) {
        if (std::string_view(property) == "source")
            description->setSource(display->name());
        else
            description->setTarget(display->name());
    }
    invalidateDisplayList();
}

void Connector::setSource(const rt::ObjectPtr& source)
{
    // Setting the end already held returns early, without touching its listeners or asking for a
    // redraw.
    const auto old = m_source.lock();
    if (old == source)
        return;
    m_source = source;
    follow(old, source, "source");
}

void Connector::setTarget(const rt::ObjectPtr& target)
{
    const auto old = m_target.lock();
    if (old == target)
        return;
    m_target = target;
    follow(old, target, "target");
}

void Connector::endChanged(const rt::EventPtr& /*event*/)
{
    invalidateDisplayList();
}

std::optional<QLineF> Connector::line() const
{
    const auto from = boxOf(source());
    const auto to = boxOf(target());
    if (!from || !to)
        return std::nullopt;
    // From box edge to box edge; the connector's space is its parent's, moved by its position.
    const QPointF origin(x(), y());
    // Each end aims at the other's centre. Boxes of 100 by 40 at (0, 0) and (200, 0) give (100,
    // 20) and (200, 20); with the connector at (10, 5) the line runs from (90, 15) to (190, 15).
    return QLineF(edgeOf(*from, to->center()) - origin, edgeOf(*to, from->center()) - origin);
}

bool Connector::hitTestLocal(const QPointF& local) const
{
    const auto segment = line();
    if (!segment)
        return false;
    const QPointF along = segment->p2() - segment->p1();
    const double lengthSquared = QPointF::dotProduct(along, along);
    // The share of the segment at which the point nearest to the pointer lies, held between the
    // two ends. On a line from (0, 0) to (100, 0), a pointer at (120, 3) gives 1.2, cut to 1, and
    // is measured from (100, 0). A segment of no length uses 0 rather than dividing by zero.
    const double t =
        lengthSquared > 0 ? std::clamp(QPointF::dotProduct(local - segment->p1(), along) / lengthSquared, 0.0, 1.0) : 0;
    const QPointF nearest = segment->p1() + along * t;
    if (QLineF(nearest, local).length() > HIT_DISTANCE)
        return false;
    // Over an end, the end takes the pointer.
    const QPointF inParent = local + QPointF(x(), y());
    for (const rt::ObjectPtr& end : {source(), target()})
        if (const auto box = boxOf(end); box && box->contains(inParent))
            return false;
    return true;
}

void Connector::updateDisplayList(double width, double height)
{
    tk::UIComponent::updateDisplayList(width, height);
    // Cleared before the check, so a connector that has lost an end also loses its old drawing.
    graphics().clear();
    const auto segment = line();
    if (!segment)
        return;
    const QPointF start = segment->p1();
    const QPointF end = segment->p2();
    graphics().lineStyle(2, LINE_COLOR, 1);
    graphics().moveTo(start.x(), start.y());
    graphics().lineTo(end.x(), end.y());
    const double length = segment->length();
    // A line shorter than the head stays bare; this also keeps a zero length out of the division
    // below.
    if (length < ARROW_LENGTH)
        return;
    const QPointF unit = (end - start) / length;
    const QPointF normal(-unit.y(), unit.x());
    // For a line going right to (100, 20) the base is (92, 20), and the corners are (92, 24) and
    // (92, 16).
    const QPointF base = end - unit * ARROW_LENGTH;
    graphics().lineStyle();
    graphics().beginFill(LINE_COLOR, 1);
    graphics().moveTo(end.x(), end.y());
    graphics().lineTo(base.x() + normal.x() * ARROW_HALF_WIDTH, base.y() + normal.y() * ARROW_HALF_WIDTH);
    graphics().lineTo(base.x() - normal.x() * ARROW_HALF_WIDTH, base.y() - normal.y() * ARROW_HALF_WIDTH);
    graphics().lineTo(end.x(), end.y());
    graphics().endFill();
}

} // namespace os::ui::graphic
