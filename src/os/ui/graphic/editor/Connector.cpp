/*
 * Draws an elbowed line with an arrow head between two components and keeps it in step with them.
 * The constructor listens to both ends and draws at once; after that a move or resize only
 * invalidates the display list, and the next updateDisplayList runs check, which redraws when an
 * end's box differs from m_cached. The setters for the ends and the look redraw directly. drawLine
 * picks the route, places the arrow and finishes with updateModel, while drawArrow only shapes the
 * head. All of these take the boxes from geometryOfEnds, which yields nothing unless both ends are
 * live display objects.
 */
#include "os/ui/graphic/editor/Connector.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/graphic/editor/ConnectorMetamodel.h"
#include "os/ui/graphic/editor/IHandleable.h"
#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/Graphics.h"

#include <QLineF>

#include <cmath>
#include <limits>

namespace os::ui::graphic::editor {

RT_DEFINE_CLASS(Connector, "os.ui.graphic.editor::Connector", b)
{
    b.base<tk::UIComponent>()
        .implements<IConnector>()
        .property("source", &Connector::source, &Connector::setSource)
        .property("target", &Connector::target, &Connector::setTarget)
        .property("lineThickness", &Connector::lineThickness, &Connector::setLineThickness)
        .property("lineColor", &Connector::lineColor, &Connector::setLineColor)
        .property("usePointer", &Connector::usePointer, &Connector::setUsePointer)
        .property("metamodel", &Connector::metamodel, &Connector::setMetamodel)
        .property("home", &Connector::home, &Connector::setHome)
        .method("draw", &Connector::draw)
        .method("reverse", &Connector::reverse)
        .method("updateModel", &Connector::updateModel);
}

namespace {
const tk::DisplayObject* displayOf(const rt::ObjectPtr& end)
{
    // Null for a missing end as well as for one that is no display object. The raw pointer keeps
    // nothing alive, so it is good only while something else holds the end; use it at once and do
    // not store it.
    return dynamic_cast<const tk::DisplayObject*>(end.get());
}

struct Box {
    double left, top, width, height;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    double cx() const { return left + width / 2; }
    double cy() const { return top + height / 2; }
};
} // namespace

Connector::Connector(const rt::ObjectPtr& source, const rt::ObjectPtr& target)
    : m_source(source), m_target(target), m_line(rt::make<tk::DisplayObject>()), m_arrow(rt::make<tk::DisplayObject>())
{
    // NaN equals nothing, itself included, so until a real geometry is stored check sees a change,
    // even for ends at 0,0 without a size.
    m_cached.fill(std::numeric_limits<double>::quiet_NaN());
    setIncludeInLayout(false);
    // The connector takes the presses on its route itself (hitTestLocal).
    m_line->setMouseEnabled(false);
    m_arrow->setMouseEnabled(false);
    // The ends are followed from construction on, before any container is known. Set here, the
    // flag makes addedOrRemoved ignore the first ADDED, which would otherwise register the ends
    // again.
    m_following = true;
    const rt::Listener listener(this, &Connector::addedOrRemoved);
    addEventListener(tk::ComponentEvent::ADDED, listener);
    addEventListener(tk::ComponentEvent::REMOVED, listener);
    followEnds(true);
    draw();
}

Connector::~Connector() = default;

// --- Ends

void Connector::follow(const rt::ObjectPtr& end, bool on)
{
    // A null end, or one that dispatches no events, is passed over here, so callers need not test
    // for either.
    const auto dispatcher = std::dynamic_pointer_cast<rt::IEventDispatcher>(end);
    if (!dispatcher)
        return;
    const rt::Listener listener(this, &Connector::endChanged);
    for (const QString& type : {tk::ComponentEvent::MOVE, tk::ComponentEvent::RESIZE}) {
        if (on)
            dispatcher->addEventListener(type, listener);
        else
            dispatcher->removeEventListener(type, listener);
    }
}

void Connector::followEnds(bool on)
{
    // A view joined to itself is followed once.
    const rt::ObjectPtr source = this->source();
    const rt::ObjectPtr target = this->target();
    follow(source, on);
    if (target != source)
        follow(target, on);
}

void Connector::setSource(const rt::ObjectPtr& source)
{
    const rt::ObjectPtr old = this->source();
    if (old == source)
        return;
    // One registration serves both roles when source and target are the same object. The old
    // source therefore keeps its listeners if it is still the target, and below a new source that
    // already is the target gets no second set.
    if (m_following && old != target())
        follow(old, false);
    // Stored before ensureMetamodel is called, so a metamodel made at that moment already reads
    // the new end. A null source leaves the name held in the metamodel as it was.
    m_source = source;
    if (const auto* display = displayOf(source))
        if (const auto description = ensureMetamodel().as<ConnectorMetamodel>())
            description->setSource(display->name());
    if (m_following && source != target())
        follow(source, true);
    drawArrow();
    drawLine();
}

void Connector::setTarget(const rt::ObjectPtr& target)
{
    const rt::ObjectPtr old = this->target();
    if (old == target)
        return;
    if (m_following && old != source())
        follow(old, false);
    m_target = target;
    if (const auto* display = displayOf(target))
        if (const auto description = ensureMetamodel().as<ConnectorMetamodel>())
            description->setTarget(display->name());
    if (m_following && target != source())
        follow(target, true);
    drawArrow();
    drawLine();
}

void Connector::reverse()
{
    // Both objects stay ends and only trade roles, so the listeners need no change. The local
    // pointer keeps the old source while m_source is overwritten.
    const rt::ObjectPtr source = this->source();
    m_source = target();
    m_target = source;
    // The cached boxes are the former ends': the next frame's check draws the new route.
    invalidateDisplayList();
}

void Connector::endChanged(const rt::EventPtr& /*event*/)
{
    invalidateDisplayList();
}

void Connector::addedOrRemoved(const rt::EventPtr& event)
{
    // Only the connector's own entering or leaving a container, not its shapes'.
    if (event->target().get() != this)
        return;
    const bool added = event->type() == tk::ComponentEvent::ADDED;
    if (added == m_following)
        return;
    followEnds(added);
    m_following = added;
    // The ends may have moved while nobody listened, so the boxes are compared again at the next
    // frame.
    if (added)
        invalidateDisplayList();
}

// --- Look

void Connector::setLineThickness(std::uint32_t thickness)
{
    m_lineThickness = thickness;
    drawArrow();
    drawLine();
}

void Connector::setLineColor(std::uint32_t color)
{
    m_lineColor = color;
    drawArrow();
    drawLine();
}

void Connector::setUsePointer(bool usePointer)
{
    // Besides showing or hiding the head, this changes the line itself: without a head it runs
    // right up to the target's edge, and the elbows of a sideways route shift. That is why the
    // line is drawn again too.
    m_usePointer = usePointer;
    drawArrow();
    drawLine();
}

// --- Metamodel and home

rt::Value Connector::ensureMetamodel() const
{
    // Made once and then kept, also from const readers, which is why the member is mutable. After
    // setMetamodel with null, the next read makes a fresh one from the current names.
    if (!m_metamodel.isNullish())
        return m_metamodel;
    auto description = rt::make<ConnectorMetamodel>();
    description->setName(name());
    if (const auto* display = displayOf(source()))
        description->setSource(display->name());
    if (const auto* display = displayOf(target()))
        description->setTarget(display->name());
    m_metamodel = rt::toValue(description);
    return m_metamodel;
}

rt::Value Connector::metamodel() const
{
    return ensureMetamodel();
}

void Connector::setMetamodel(const rt::Value& metamodel)
{
    if (m_metamodel.strictEquals(metamodel))
        return;
    // The new value is in place before the event goes out, so a listener reading the property gets
    // it and finds the former one in the event. The ends' box is written to it by the next
    // updateModel.
    const rt::Value old = std::exchange(m_metamodel, metamodel);
    dispatchEvent(rt::makeEvent<kernel::event::ChangeEvent>(METAMODEL_CHANGE, false, false, QString(),
                                                            rt::Value::null(), old, metamodel, toValue()));
}

void Connector::setHome(const rt::Value& home)
{
    const rt::Value old = m_home.get();
    if (old.strictEquals(home))
        return;
    m_home = rt::WeakValue(home);
    dispatchEvent(rt::makeEvent<kernel::event::ChangeEvent>(HOME_CHANGE, false, false, QString(), rt::Value::null(),
                                                            old, home, toValue()));
}

// --- Drawing

std::optional<Connector::Geometry> Connector::geometryOfEnds() const
{
    const auto* s = displayOf(source());
    const auto* t = displayOf(target());
    if (!s || !t)
        return std::nullopt;
    // Source in slots 0 to 3, target in 4 to 7, each as x, y, width, height. drawLine and
    // updateModel unpack by these positions, so the order must stay the same in all three.
    return Geometry{s->x(), s->y(), s->width(), s->height(), t->x(), t->y(), t->width(), t->height()};
}

void Connector::draw()
{
    // Each call returns the look to black, thickness 2 and a visible pointer; colours or thickness
    // set earlier are lost and have to be set again afterwards.
    m_lineColor = 0x000000;
    m_lineThickness = 2;
    m_usePointer = true;
    if (m_line->parent() == this)
        removeChild(m_line);
    if (m_arrow->parent() == this)
        removeChild(m_arrow);
    addChild(m_line);
    addChild(m_arrow);
    const auto geometry = geometryOfEnds();
    if (!geometry)
        return;
    // Remembered so that the next frame's check does not repeat this drawing.
    m_cached = *geometry;
    drawLine();
    drawArrow();
}

void Connector::drawLine()
{
    const auto geometry = geometryOfEnds();
    if (!geometry)
        return;
    const Geometry& g = *geometry;
    const Box s{g[0], g[1], g[2], g[3]};
    const Box t{g[4], g[5], g[6], g[7]};
    const bool pointer = m_usePointer;
    const double arrow = pointer ? ARROW_SPACE : 0;
    QPointF tip;
    double rotation = 0;
    // The tests are strict: a gap of exactly 8 does not count as below. For a source at 0,0 and a
    // target at 200,100, both 100 by 40, 48 < 100 holds, m is 70 and the path runs (50,40),
    // (50,70), (250,70), (250,93).
    if (s.bottom() + ARROW_SPACE < t.top) {
        m_route = Route::BottomToTop;
        const double m = s.bottom() + (t.top - s.bottom()) / 2;
        m_path = {{s.cx(), s.bottom()}, {s.cx(), m}, {t.cx(), m}, {t.cx(), pointer ? t.top - 7 : t.top}};
        // The head's base, not its point: the shape is drawn pointing down from its own origin, so
        // from 92 it reaches the edge at 100. The line stops at 93, one unit inside the head,
        // which leaves no gap between them.
        tip = {t.cx(), t.top - ARROW_SPACE};
        rotation = 0;
    } else if (s.top > t.bottom() + ARROW_SPACE) {
        m_route = Route::TopToBottom;
        const double m = s.top + (t.bottom() - s.top) / 2;
        m_path = {{s.cx(), s.top}, {s.cx(), m}, {t.cx(), m}, {t.cx(), pointer ? t.bottom() + 7 : t.bottom()}};
        tip = {t.cx(), t.bottom() + ARROW_SPACE};
        rotation = 180;
    } else if (s.right() + ARROW_SPACE < t.left) {
        m_route = Route::RightToLeft;
        // With a pointer the elbow lies 8 nearer the source than the middle, leaving a longer last
        // stretch for the head. Between edges at 100 and 160 it is at 122 rather than 130.
        const double m = s.right() + (t.left - s.right()) / 2 - arrow;
        m_path = {{s.right(), s.cy()}, {m, s.cy()}, {m, t.cy()}, {pointer ? t.left - 7 : t.left, t.cy()}};
        tip = {t.left - ARROW_SPACE, t.cy()};
        rotation = -90;
    } else if (s.left > t.right() + ARROW_SPACE) {
        m_route = Route::LeftToRight;
        const double m = t.right() + (s.left - t.right()) / 2 + arrow;
        m_path = {{s.left, s.cy()}, {m, s.cy()}, {m, t.cy()}, {pointer ? t.right() + 7 : t.right(), t.cy()}};
        tip = {t.right() + ARROW_SPACE, t.cy()};
        rotation = 90;
    } else {
        m_route = Route::CenterToCenter;
        m_path = {{s.cx(), s.cy()}, {t.cx(), t.cy()}};
    }
    // The connector sits at its container's origin; were it moved, it still draws there.
    const QPointF origin(x(), y());
    tk::Graphics& line = m_line->graphics();
    line.clear();
    line.lineStyle(m_lineThickness, m_lineColor, 1);
    line.moveTo(m_path.front().x() - origin.x(), m_path.front().y() - origin.y());
    for (std::size_t i = 1; i < m_path.size(); ++i)
        line.lineTo(m_path[i].x() - origin.x(), m_path[i].y() - origin.y());
    // A straight line between centres ends inside the target, where tip and rotation were not set,
    // so the head is hidden.
    const bool showArrow = pointer && m_route != Route::CenterToCenter;
    m_arrow->setVisible(showArrow);
    if (showArrow) {
        m_arrow->setX(tip.x() - origin.x());
        m_arrow->setY(tip.y() - origin.y());
        m_arrow->setRotation(rotation);
    }
    updateModel();
}

void Connector::drawArrow()
{
    if (!geometryOfEnds())
        return;
    // Half the base grows with the line so the head stays wider: thickness 2 gives 3.5, a base of
    // 7. Position and rotation belong to drawLine.
    const double half = m_lineThickness + 1.5;
    tk::Graphics& arrow = m_arrow->graphics();
    arrow.clear();
    arrow.beginFill(m_lineColor, 1);
    arrow.moveTo(half, 0);
    arrow.lineTo(-half, 0);
    arrow.lineTo(0, ARROW_SPACE);
    arrow.lineTo(half, 0);
    arrow.endFill();
}

void Connector::updateModel()
{
    // A metamodel set from outside that is no IHandleable is left untouched. For the two 100 by 40
    // boxes at 0,0 and 200,100 the centres are (50,20) and (250,120), so x 50, y 20, width 200 and
    // height 100 are written.
    const auto geometry = geometryOfEnds();
    const auto description = metamodel().as<IHandleable>();
    if (!geometry || !description)
        return;
    const Geometry& g = *geometry;
    const Box s{g[0], g[1], g[2], g[3]};
    const Box t{g[4], g[5], g[6], g[7]};
    // The end whose edge comes first gives the corner; on a tie the target's.
    description->setX(s.left < t.left ? s.cx() : t.cx());
    description->setY(s.top < t.top ? s.cy() : t.cy());
    description->setWidth(std::abs(s.cx() - t.cx()));
    description->setHeight(std::abs(s.cy() - t.cy()));
}

void Connector::check()
{
    const auto geometry = geometryOfEnds();
    if (!geometry)
        return;
    bool same = true;
    for (std::size_t i = 0; i < geometry->size(); ++i)
        same = same && (*geometry)[i] == m_cached[i];
    if (same)
        return;
    m_cached = *geometry;
    // The head's shape depends on thickness and colour alone, so a moved end needs only drawLine,
    // which also places the head.
    drawLine();
}

void Connector::updateDisplayList(double width, double height)
{
    tk::UIComponent::updateDisplayList(width, height);
    check();
}

bool Connector::hitTestLocal(const QPointF& local) const
{
    if (m_path.size() < 2 || !geometryOfEnds())
        return false;
    // m_path is kept in the container's coordinates, as are the ends' boxes, so the point is
    // brought there first.
    const QPointF inParent = local + QPointF(x(), y());
    // Over an end, the end takes the pointer.
    for (const rt::ObjectPtr& end : {source(), target()})
        if (const auto* display = displayOf(end);
            display && QRectF(display->x(), display->y(), display->width(), display->height()).contains(inParent))
            return false;
    const double reach = HIT_DISTANCE + m_lineThickness / 2.0;
    for (std::size_t i = 1; i < m_path.size(); ++i) {
        const QPointF a = m_path[i - 1];
        const QPointF along = m_path[i] - a;
        const double lengthSquared = QPointF::dotProduct(along, along);
        // Finds the nearest point on the segment, with t held between its two ends. At (150,74)
        // against (50,70) to (250,70), t is 0.5 and the distance 4, within the reach of 5 at
        // thickness 2. A segment without length, as when both centres share an x, is tested as a
        // point instead of dividing by zero.
        const double t =
            lengthSquared > 0 ? std::clamp(QPointF::dotProduct(inParent - a, along) / lengthSquared, 0.0, 1.0) : 0;
        if (QLineF(a + along * t, inParent).length() <= reach)
            return true;
    }
    // The head counts as a circle around the middle of its base, wide enough to take in its point
    // 8 away.
    return m_arrow->visible() &&
           QLineF(QPointF(m_arrow->x(), m_arrow->y()) + QPointF(x(), y()), inParent).length() <= ARROW_SPACE + 1;
}

} // namespace os::ui::graphic::editor
