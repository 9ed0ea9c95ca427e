/*
 * Holds the position, size, rotation and lock of a box being dragged and reports changes to them.
 * The setters run through PropertyNotifier with one shared comparison, and copyFrom uses them too,
 * whereas the constructor fills the fields directly and announces nothing.
 */
#include "os/ui/graphic/editor/DragGeometry.h"

#include "rt/core/Class.h"
#include "rt/core/Value.h"
#include "rt/events/PropertyNotifier.h"

namespace os::ui::graphic::editor {

namespace {

// NaN counts as equal to NaN here; under plain comparison, setting NaN over NaN would pass for a
// change every time.
constexpr auto SAME = rt::PropertyNotifier::Equality::StrictNaNEqual;

} // namespace

RT_DEFINE_CLASS(DragGeometry, "os.ui.graphic.editor::DragGeometry", b)
{
    b.base<rt::EventDispatcher>()
        .implements<IRotatableHandleable>()
        .property("x", &DragGeometry::x, &DragGeometry::setX)
        .property("y", &DragGeometry::y, &DragGeometry::setY)
        .property("width", &DragGeometry::width, &DragGeometry::setWidth)
        .property("height", &DragGeometry::height, &DragGeometry::setHeight)
        .property("rotation", &DragGeometry::rotation, &DragGeometry::setRotation)
        .property("locked", &DragGeometry::locked, &DragGeometry::setLocked)
        .method("clone", &DragGeometry::clone);
}

DragGeometry::DragGeometry() = default;

DragGeometry::DragGeometry(double x, double y, double width, double height, double rotation, bool locked)
    : m_x(x), m_y(y), m_width(width), m_height(height), m_rotation(rotation), m_locked(locked)
{
}

DragGeometry::~DragGeometry() = default;

void DragGeometry::setX(double x)
{
    rt::PropertyNotifier::propertyChange(*this, m_x, x, QStringLiteral("x"), SAME);
}

void DragGeometry::setY(double y)
{
    rt::PropertyNotifier::propertyChange(*this, m_y, y, QStringLiteral("y"), SAME);
}

void DragGeometry::setWidth(double width)
{
    rt::PropertyNotifier::propertyChange(*this, m_width, width, QStringLiteral("width"), SAME);
}

void DragGeometry::setHeight(double height)
{
    rt::PropertyNotifier::propertyChange(*this, m_height, height, QStringLiteral("height"), SAME);
}

void DragGeometry::setRotation(double rotation)
{
    rt::PropertyNotifier::propertyChange(*this, m_rotation, rotation, QStringLiteral("rotation"), SAME);
}

void DragGeometry::setLocked(bool locked)
{
    rt::PropertyNotifier::propertyChange(*this, m_locked, locked, QStringLiteral("locked"), SAME);
}

DragGeometryPtr DragGeometry::clone() const
{
    // The lock is not handed on: the copy gets the constructor's default for it.
    return rt::make<DragGeometry>(m_x, m_y, m_width, m_height, m_rotation);
}

void DragGeometry::copyFrom(const DragGeometry& other)
{
    // The values change one by one, so a listener called for x can still read the old y or width.
    // The lock of this object stays as it is.
    setX(other.m_x);
    setY(other.m_y);
    setWidth(other.m_width);
    setHeight(other.m_height);
    setRotation(other.m_rotation);
}

QRectF DragGeometry::getRectangle() const
{
    // The box before rotation; the angle is not applied.
    return QRectF(m_x, m_y, m_width, m_height);
}

QString DragGeometry::toString() const
{
    // A box at 10,20 sized 100 by 40 reads [DragGeometry 10,20+100x40]; rotation and lock are not
    // shown.
    return QStringLiteral("[DragGeometry %1,%2+%3x%4]")
        .arg(rt::numberToString(m_x), rt::numberToString(m_y), rt::numberToString(m_width),
             rt::numberToString(m_height));
}

} // namespace os::ui::graphic::editor
