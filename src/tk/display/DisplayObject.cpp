/*
 * Implements the base node of the display list: its geometry, appearance, masking, hit testing,
 * event dispatch and place in the tree. Setters that find a changed value mark the cached matrix
 * stale where it depends on that value, and ask the stage for a repaint. Coordinate conversion,
 * bounds and hit tests then multiply these lazily rebuilt matrices along the parent chain. Parent
 * and stage are plain pointers that own nothing; attaching, detaching and stage changes are
 * separate steps, each passed down the subtree where it concerns descendants. Without a stage,
 * repaint requests do nothing.
 */
#include "tk/display/DisplayObject.h"

#include "rt/core/Class.h"
#include "tk/core/Setter.h"
#include "tk/display/DisplayObjectContainer.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/Graphics.h"

#include <QHash>
#include <QUuid>
#include <QVarLengthArray>

namespace tk {

RT_DEFINE_CLASS(DisplayObject, "tk.display::DisplayObject", b)
{
    b.base<rt::EventDispatcher>()
        .property("name", &DisplayObject::name, &DisplayObject::setName)
        .property("id", &DisplayObject::id, &DisplayObject::setId)
        .property("uid", &DisplayObject::uid, &DisplayObject::setUid)
        .property("x", &DisplayObject::x, &DisplayObject::setX)
        .property("y", &DisplayObject::y, &DisplayObject::setY)
        .property("width", &DisplayObject::width, &DisplayObject::setWidth)
        .property("height", &DisplayObject::height, &DisplayObject::setHeight)
        .property("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX)
        .property("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY)
        .property("rotation", &DisplayObject::rotation, &DisplayObject::setRotation)
        .property("rotationX", &DisplayObject::rotationX, &DisplayObject::setRotationX)
        .property("rotationY", &DisplayObject::rotationY, &DisplayObject::setRotationY)
        .property("transformX", &DisplayObject::transformX, &DisplayObject::setTransformX)
        .property("transformY", &DisplayObject::transformY, &DisplayObject::setTransformY)
        .property("visible", &DisplayObject::visible, &DisplayObject::setVisible)
        .property("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha)
        .property("blendMode", &DisplayObject::blendMode, &DisplayObject::setBlendMode)
        .property("mouseEnabled", &DisplayObject::mouseEnabled, &DisplayObject::setMouseEnabled)
        .property("mouseChildren", &DisplayObject::mouseChildren, &DisplayObject::setMouseChildren)
        .property("doubleClickEnabled", &DisplayObject::doubleClickEnabled, &DisplayObject::setDoubleClickEnabled)
        .property("cacheAsBitmap", &DisplayObject::cacheAsBitmap, &DisplayObject::setCacheAsBitmap)
        .property("parent", [](const DisplayObject& d) { return d.parentPtr(); })
        .type(QStringLiteral("tk.display::DisplayObjectContainer"))
        .property("mouseX", &DisplayObject::mouseX)
        .property("mouseY", &DisplayObject::mouseY);
}

namespace {
// Default names are the class name and a number, unique in the process.
QString makeDefaultName(const DisplayObject& object)
{
    // One count per class name, starting at 0: the first object of a class to need a name gets
    // suffix 0, the second 1.
    static QHash<QString, int> counters;
    const QString className = object.getClass().name();
    return className + QString::number(counters[className]++);
}
} // namespace

DisplayObject::DisplayObject() : m_blendMode(QStringLiteral("normal")) {}

// The mask link is stored at both ends, weakly in the masked object and as a plain pointer in the
// mask. Whichever end dies first clears the other, so m_maskedBy never points at a destroyed
// object.
DisplayObject::~DisplayObject()
{
    if (auto mask = m_mask.lock())
        mask->m_maskedBy = nullptr;
    if (m_maskedBy)
        m_maskedBy->m_mask.reset();
}

const QString& DisplayObject::name() const
{
    // The name is made on first read, so numbers follow the order in which names are asked for,
    // not the order of creation.
    if (!m_nameSet) {
        m_name = makeDefaultName(*this);
        m_nameSet = true;
    }
    return m_name;
}

QString DisplayObject::uid() const
{
    // Created on first read and kept from then on, so objects whose uid nobody reads cost no UUID.
    if (m_uid.isEmpty())
        m_uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    return m_uid;
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parentPtr() const
{
    if (!m_parent)
        return nullptr;
    // Turns the plain parent pointer into a shared one. The result is also null when no shared
    // pointer owns the parent any more, as during its destruction.
    return std::static_pointer_cast<DisplayObjectContainer>(m_parent->weak_from_this().lock());
}

DisplayObject* DisplayObject::root()
{
    DisplayObject* top = this;
    while (top->m_parent)
        top = top->m_parent;
    return top;
}

bool DisplayObject::isDescendantOf(const DisplayObject* other) const
{
    // The walk starts at the object itself, so an object counts as its own descendant. A null
    // argument gives false.
    for (const DisplayObject* d = this; d; d = d->m_parent)
        if (d == other)
            return true;
    return false;
}

// --- Geometry

void DisplayObject::transformDirty()
{
    // Only this object's matrix goes stale. Descendants cache just their own step to their parent,
    // so theirs stay valid when an ancestor moves.
    m_transformDirty = true;
    invalidatePaint();
}

void DisplayObject::setPositionInternal(double x, double y)
{
    if (m_x == x && m_y == y)
        return;
    m_x = x;
    m_y = y;
    transformDirty();
}

void DisplayObject::setSizeInternal(double width, double height)
{
    if (m_width == width && m_height == height)
        return;
    m_width = width;
    m_height = height;
    // The size is no part of the matrix, so a repaint is enough. Scale factors are not touched
    // either.
    invalidatePaint();
}

void DisplayObject::setX(double x)
{
    setPositionInternal(x, m_y);
}

void DisplayObject::setY(double y)
{
    setPositionInternal(m_x, y);
}

void DisplayObject::setWidth(double width)
{
    setSizeInternal(width, m_height);
}

void DisplayObject::setHeight(double height)
{
    setSizeInternal(m_width, height);
}

// Besides marking the matrix stale, these setters call transformChanged() once the new value is
// stored. Position changes go through setPositionInternal, which does not call it.
#define TK_TRANSFORM_SETTER(Setter, member)                                                                            \
    void DisplayObject::Setter(double value)                                                                           \
    {                                                                                                                  \
        if (!assign(member, value))                                                                                    \
            return;                                                                                                    \
        transformDirty();                                                                                              \
        transformChanged();                                                                                            \
    }

TK_TRANSFORM_SETTER(setScaleX, m_scaleX)
TK_TRANSFORM_SETTER(setScaleY, m_scaleY)
TK_TRANSFORM_SETTER(setRotation, m_rotation)
TK_TRANSFORM_SETTER(setRotationX, m_rotationX)
TK_TRANSFORM_SETTER(setRotationY, m_rotationY)
TK_TRANSFORM_SETTER(setTransformX, m_transformX)
TK_TRANSFORM_SETTER(setTransformY, m_transformY)

#undef TK_TRANSFORM_SETTER

void DisplayObject::setVisible(bool visible)
{
    if (!assign(m_visible, visible))
        return;
    // The renderer must repaint what the object covered even while it is hidden.
    if (m_stage)
        m_stage->requestPaint();
}

void DisplayObject::setAlpha(double alpha)
{
    // The value is stored without clamping. The painter skips the object at 0 or below and
    // multiplies opacity only below 1, so 1.5 paints like 1.
    if (assign(m_alpha, alpha))
        invalidatePaint();
}

void DisplayObject::setBlendMode(const QString& mode)
{
    m_blendMode = mode.isEmpty() ? QStringLiteral("normal") : mode;
    invalidatePaint();
}

void DisplayObject::setScrollRect(const std::optional<QRectF>& rect)
{
    // The rectangle's origin is part of the matrix, so the matrix must be rebuilt as well as the
    // object repainted.
    if (assign(m_scrollRect, rect))
        transformDirty();
}

void DisplayObject::setColorTransform(const std::optional<ColorTransform>& transform)
{
    if (m_colorTransform == transform)
        return;
    m_colorTransform = transform;
    invalidatePaint();
}

void DisplayObject::setDropShadow(const std::optional<DropShadow>& shadow)
{
    if (m_dropShadow == shadow)
        return;
    m_dropShadow = shadow;
    invalidatePaint();
}

void DisplayObject::setMask(const std::shared_ptr<DisplayObject>& mask)
{
    if (mask.get() == this)
        throw rt::ArgumentError(QStringLiteral("An object cannot mask itself."), 2025);
    auto old = m_mask.lock();
    if (old == mask)
        return;
    // Both ends of the link change together. If A is masked by M and B now takes M, A's m_mask is
    // reset and M's m_maskedBy becomes B.
    if (old)
        old->m_maskedBy = nullptr;
    if (mask) {
        // A mask clips one object: taking it from another unmasks that one.
        if (mask->m_maskedBy)
            mask->m_maskedBy->m_mask.reset();
        mask->m_maskedBy = this;
    }
    // Held weakly: masking does not keep the mask alive, and its destructor removes the link.
    m_mask = mask;
    invalidatePaint();
    // The painter leaves out masks, so the released one may now show by itself, and its stage can
    // differ from this object's.
    if (old)
        old->invalidatePaint();
}

// --- Vector surface and painting

Graphics& DisplayObject::graphics()
{
    if (!m_graphics)
        m_graphics = std::make_unique<Graphics>(this);
    return *m_graphics;
}

void DisplayObject::paintContent(Canvas& canvas)
{
    if (m_graphics)
        m_graphics->paint(canvas);
}

void DisplayObject::invalidatePaint()
{
    if (m_stage)
        m_stage->requestPaint();
}

// --- Transforms

const QTransform& DisplayObject::transform() const
{
    if (m_transformDirty) {
        QTransform t;
        // QTransform puts each new step before the earlier ones, so a point meets them from the
        // bottom up: scroll offset, centre to origin, scale, rotations about X, Y and Z, then the
        // final move. With x 10, transformX 5 and scaleX 2, local 5 stays at 15, while local 0
        // goes to -5, -10 and then 5.
        t.translate(m_x + m_transformX, m_y + m_transformY);
        if (m_rotation != 0)
            t.rotate(m_rotation);
        if (m_rotationY != 0)
            t.rotate(m_rotationY, Qt::YAxis);
        if (m_rotationX != 0)
            t.rotate(m_rotationX, Qt::XAxis);
        if (m_scaleX != 1 || m_scaleY != 1)
            t.scale(m_scaleX, m_scaleY);
        t.translate(-m_transformX, -m_transformY);
        // Moves the scrolled origin to the object's own origin: with a rectangle starting at y
        // 100, local y 100 appears where y 0 would without scrolling.
        if (m_scrollRect)
            t.translate(-m_scrollRect->x(), -m_scrollRect->y());
        m_transform = t;
        m_transformDirty = false;
    }
    return m_transform;
}

QTransform DisplayObject::concatenatedTransform() const
{
    QTransform t = transform();
    // The object's own matrix applies first, then each parent's outwards, including the topmost
    // one's. A child at x 10 in a parent at x 100 maps local 0 to 110.
    for (const DisplayObject* p = m_parent; p; p = p->m_parent)
        t *= p->transform();
    return t;
}

QPointF DisplayObject::localToGlobal(const QPointF& local) const
{
    return concatenatedTransform().map(local);
}

QPointF DisplayObject::globalToLocal(const QPointF& global) const
{
    // For a matrix without an inverse, such as one with scale 0, Qt returns the identity, so the
    // point comes back unchanged.
    return concatenatedTransform().inverted().map(global);
}

QPointF DisplayObject::mousePosition() const
{
    return m_stage ? globalToLocal(m_stage->pointerPosition()) : QPointF();
}

QRectF DisplayObject::contentBounds() const
{
    QRectF r;
    // One nonzero side is enough: 100 by 0 is not a null rectangle. At 0 by 0 the rectangle stays
    // null, and uniting it with the drawing's bounds gives those bounds alone, not stretched to
    // the origin.
    if (m_width != 0 || m_height != 0)
        r = QRectF(0, 0, m_width, m_height);
    if (m_graphics)
        r = r.united(m_graphics->bounds());
    return r;
}

QRectF DisplayObject::subtreeBounds(const QTransform& toSpace) const
{
    const QRectF own = contentBounds();
    return own.isNull() ? QRectF() : toSpace.mapRect(own);
}

QRectF DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    QTransform toSpace;
    // A null target means the object's own space, not the stage's. Otherwise the path goes out to
    // the top and back down: at x 10 in a parent at x 100, measured against that parent, 110 less
    // 100 gives 10.
    if (targetSpace && targetSpace != this)
        toSpace = concatenatedTransform() * targetSpace->concatenatedTransform().inverted();
    return subtreeBounds(toSpace);
}

// --- Hit testing

bool DisplayObject::hitTestLocal(const QPointF& local) const
{
    const QRectF r = contentBounds();
    return !r.isNull() && r.contains(local);
}

bool DisplayObject::hitsSubtree(const QPointF& local) const
{
    return hitTestLocal(local);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY) const
{
    bool invertible = false;
    const QTransform toLocal = concatenatedTransform().inverted(&invertible);
    // An object squashed flat has no inverse and cannot be hit. Visibility and mouseEnabled are
    // not consulted here, unlike in findMouseTargetLocal.
    return invertible && hitsSubtree(toLocal.map(QPointF(stageX, stageY)));
}

DisplayObject* DisplayObject::findMouseTarget(const QPointF& stagePoint)
{
    bool invertible = false;
    const QTransform toLocal = concatenatedTransform().inverted(&invertible);
    if (!invertible)
        return nullptr;
    return findMouseTargetLocal(toLocal.map(stagePoint));
}

DisplayObject* DisplayObject::findMouseTargetLocal(const QPointF& local)
{
    // Alpha is not checked, so a fully transparent object can still be the mouse target.
    if (!m_visible || !m_mouseEnabled)
        return nullptr;
    return hitTestLocal(local) ? this : nullptr;
}

// --- Display-list events

bool DisplayObject::dispatchEvent(const rt::EventPtr& event)
{
    if (!event)
        throw rt::TypeError(QStringLiteral("Parameter event must be non-null."), 2007);
    if (!m_parent)
        return EventDispatcher::dispatchEvent(event);

    // Listeners may take objects off the list: the path is fixed and kept alive first.
    const auto keepAlive = weak_from_this().lock();
    // Index 0 is the direct parent and the last entry the topmost object, so capturing walks the
    // path backwards and bubbling forwards. For A containing B containing C, an event sent from C
    // visits A, B, C, B, A.
    QVarLengthArray<DisplayObject*, 16> path;
    QVarLengthArray<rt::ObjectPtr, 16> alive;
    for (DisplayObject* p = m_parent; p; p = p->m_parent) {
        path.append(p);
        alive.append(p->weak_from_this().lock());
    }

    // From here on the prepared event is used instead of the argument, and its state decides both
    // propagation and the result.
    const rt::EventPtr e = prepareForDispatch(event);
    e->beginDispatch(this);
    for (qsizetype i = path.size() - 1; i >= 0 && !e->isPropagationStopped(); --i)
        path[i]->notifyListeners(e, rt::EventPhase::Capturing);
    if (!e->isPropagationStopped())
        notifyListeners(e, rt::EventPhase::AtTarget);
    if (e->bubbles()) {
        for (qsizetype i = 0; i < path.size() && !e->isPropagationStopped(); ++i)
            path[i]->notifyListeners(e, rt::EventPhase::Bubbling);
    }
    e->endDispatch();
    return !e->isDefaultPrevented();
}

bool DisplayObject::willTrigger(const QString& type) const
{
    // Ancestors count because dispatchEvent notifies them too, while capturing or bubbling.
    for (const DisplayObject* d = this; d; d = d->m_parent)
        if (d->hasEventListener(type))
            return true;
    return false;
}

// --- Tree bookkeeping (driven by the container)

void DisplayObject::attachTo(DisplayObjectContainer* parent)
{
    // The parent must not be null. Pointer and nest levels are updated before parentChanged runs,
    // so the hook sees the new place. Neither the child lists nor the stage are changed here; that
    // is left to the caller.
    DisplayObjectContainer* old = m_parent;
    m_parent = parent;
    setNestLevelRecursive(parent->m_nestLevel + 1);
    m_transformDirty = true;
    parentChanged(old);
}

void DisplayObject::detachFromParent()
{
    DisplayObjectContainer* old = m_parent;
    m_parent = nullptr;
    setNestLevelRecursive(0);
    parentChanged(old);
}

void DisplayObject::setNestLevelRecursive(int level)
{
    m_nestLevel = level;
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(this))
        for (const auto& child : container->children())
            child->setNestLevelRecursive(level + 1);
}

void DisplayObject::setStageRecursive(StageRoot* stage)
{
    StageRoot* old = m_stage;
    // Also ends the walk at a child that a listener has already brought to this stage, so it is
    // not announced twice.
    if (old == stage)
        return;
    auto* container = dynamic_cast<DisplayObjectContainer*>(this);
    if (stage) {
        // Entering runs from the top down, with the pointer set first so that the hook and
        // listeners already see the new stage.
        m_stage = stage;
        stageChanged(old);
        if (hasEventListener(ComponentEvent::ADDED_TO_STAGE))
            dispatchEvent(rt::makeEvent<ComponentEvent>(ComponentEvent::ADDED_TO_STAGE));
        // Listeners may add or remove children during the walk, so the count and the list are read
        // afresh at each step instead of holding iterators.
        if (container)
            for (int i = 0; i < container->numChildren(); ++i)
                container->children()[i]->setStageRecursive(stage);
    } else {
        // Leaving announces first, while the stage is still reachable, then takes the children
        // off. The stage is told next, and only then is the pointer cleared and stageChanged
        // called.
        if (hasEventListener(ComponentEvent::REMOVED_FROM_STAGE))
            dispatchEvent(rt::makeEvent<ComponentEvent>(ComponentEvent::REMOVED_FROM_STAGE));
        if (container)
            for (int i = 0; i < container->numChildren(); ++i)
                container->children()[i]->setStageRecursive(nullptr);
        old->objectLeftStage(this);
        m_stage = nullptr;
        stageChanged(old);
    }
}

// Clears the pointer throughout the subtree without events, stageChanged or a call to
// objectLeftStage. No listener runs, so the children can be iterated directly.
void DisplayObject::clearStageSilently()
{
    m_stage = nullptr;
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(this))
        for (const auto& child : container->children())
            child->clearStageSilently();
}

} // namespace tk
