/*
 * Keeps the ordered child list and the parent, depth and stage links that go with it. Adding and
 * removing check their arguments and end in insertChild and eraseChild, which run event listeners
 * halfway through, so both look at the child's place again afterwards. Reordering only shuffles
 * the list and raises no added or removed events. Bounds and hit tests recurse through the
 * children, converting with each child's transform on the way down.
 */
#include "tk/display/DisplayObjectContainer.h"

#include "rt/core/Class.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(DisplayObjectContainer, "tk.display::DisplayObjectContainer", b)
{
    b.base<DisplayObject>()
        .property("numChildren", &DisplayObjectContainer::numChildren)
        .method("addChild", &DisplayObjectContainer::addChild)
        .method("removeChild", &DisplayObjectContainer::removeChild)
        // A missing index is out of range, not the first child.
        .method("getChildAt", [](DisplayObjectContainer& c, const rt::ValueList& args) -> rt::Value {
            return c.getChildAt(args.empty() ? -1 : args[0].toInt());
        });
}

namespace {
[[noreturn]] void throwOutOfBounds()
{
    throw rt::RangeError(QStringLiteral("The supplied index is out of bounds."), 2006);
}
[[noreturn]] void throwNotAChild()
{
    throw rt::ArgumentError(QStringLiteral("The supplied DisplayObject must be a child of the caller."), 2025);
}
} // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children that outlive their container must not point back at it.
    for (const auto& child : m_children) {
        child->m_parent = nullptr;
        child->clearStageSilently();
        child->setNestLevelRecursive(0);
    }
}

void DisplayObjectContainer::checkAddable(const DisplayObjectPtr& child) const
{
    if (!child)
        throw rt::TypeError(QStringLiteral("Parameter child must be non-null."), 2007);
    if (child.get() == this)
        throw rt::ArgumentError(QStringLiteral("An object cannot be added as a child of itself."), 2024);
    // Accepting an ancestor would close a loop in the tree, and the recursive walks over it would
    // never end.
    if (isDescendantOf(child.get()))
        throw rt::ArgumentError(
            QStringLiteral(
                "An object cannot be added as a child to one of it's children (or children's children, etc.)."),
            2150);
}

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child)
{
    checkAddable(child);
    // For a child already here the last valid position is one lower, as the list does not grow:
    // with three children a present child goes to index 2, a new one to index 3.
    const int index = child->parent() == this ? numChildren() - 1 : numChildren();
    return addChildAt(child, index);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index)
{
    checkAddable(child);
    if (child->parent() == this) {
        if (index < 0 || index >= numChildren())
            throwOutOfBounds();
        setChildIndex(child, index);
        return child;
    }
    if (index < 0 || index > numChildren())
        throwOutOfBounds();
    if (DisplayObjectContainer* old = child->parent()) {
        old->removeChild(child);
        // Listeners of the removal may have shrunk this list meanwhile. Asked for index 3 with two
        // children left, the child goes to index 2 instead of past the end.
        index = std::min(index, numChildren());
    }
    insertChild(child, index);
    return child;
}

void DisplayObjectContainer::insertChild(const DisplayObjectPtr& child, int index)
{
    // List and parent link are set before the event goes out, so a listener sees the child in
    // place and the event can bubble through this container.
    m_children.insert(m_children.begin() + index, child);
    child->attachTo(this);
    if (child->willTrigger(ComponentEvent::ADDED))
        child->dispatchEvent(rt::makeEvent<ComponentEvent>(ComponentEvent::ADDED, true));
    // An added listener may have taken the child out again; it must then not be given this stage.
    if (stage() && child->parent() == this)
        child->setStageRecursive(stage());
    childAdded(child.get());
    invalidatePaint();
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child)
{
    const int index = childIndex(child.get());
    if (index < 0)
        throwNotAChild();
    return removeChildAt(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren())
        throwOutOfBounds();
    DisplayObjectPtr child = m_children[index];
    eraseChild(index);
    return child;
}

void DisplayObjectContainer::eraseChild(int index)
{
    const DisplayObjectPtr child = m_children[index];
    childRemoving(child.get(), index);
    if (child->willTrigger(ComponentEvent::REMOVED))
        child->dispatchEvent(rt::makeEvent<ComponentEvent>(ComponentEvent::REMOVED, true));
    if (child->stage())
        child->setStageRecursive(nullptr);
    // A listener may have moved the child already.
    const int at = childIndex(child.get());
    if (at < 0)
        return;
    // Listeners may have shifted the siblings, so the erase uses the position just looked up and
    // not the index passed in.
    m_children.erase(m_children.begin() + at);
    child->detachFromParent();
    childRemoved(child.get());
    invalidatePaint();
}

void DisplayObjectContainer::removeChildren(int begin, int end)
{
    if (end < 0 || end > numChildren() - 1)
        end = numChildren() - 1;
    // Must come before the range check: on an empty list end is now -1, and the default begin of 0
    // would raise the error.
    if (numChildren() == 0)
        return;
    if (begin < 0 || begin > end)
        throwOutOfBounds();
    // Backwards, so that a removal does not shift the children still to go; the size is tested
    // again because listeners can remove children too.
    for (int i = end; i >= begin; --i)
        if (i < numChildren())
            removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        throwOutOfBounds();
    return m_children[index];
}

int DisplayObjectContainer::childIndex(const DisplayObject* child) const
{
    // From the top: the child just added or about to be removed is usually the last.
    for (std::size_t i = m_children.size(); i-- > 0;)
        if (m_children[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

int DisplayObjectContainer::getChildIndex(const DisplayObjectPtr& child) const
{
    const int index = childIndex(child.get());
    if (index < 0)
        throwNotAChild();
    return index;
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index)
{
    const int from = getChildIndex(child);
    if (index < 0 || index >= numChildren())
        throwOutOfBounds();
    if (from == index)
        return;
    DisplayObjectPtr moved = m_children[from];
    m_children.erase(m_children.begin() + from);
    // The index counts in the list without the child, which makes it the final position: moving A
    // to 2 in A B C D gives B C D, then B C A D.
    m_children.insert(m_children.begin() + index, std::move(moved));
    childrenReordered();
    invalidatePaint();
}

void DisplayObjectContainer::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b)
{
    const int ia = getChildIndex(a);
    const int ib = getChildIndex(b);
    std::swap(m_children[ia], m_children[ib]);
    childrenReordered();
    invalidatePaint();
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const QString& name) const
{
    for (const auto& c : m_children)
        if (c->name() == name)
            return c;
    return nullptr;
}

DisplayObjectPtr DisplayObjectContainer::findById(const QString& id) const
{
    // Objects without an id have an empty one, so an empty search would match the first of them.
    if (id.isEmpty())
        return nullptr;
    for (const auto& c : m_children) {
        if (c->id() == id)
            return c;
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(c.get()))
            if (auto found = container->findById(id))
                return found;
    }
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const
{
    return object && object->isDescendantOf(this);
}

QRectF DisplayObjectContainer::contentBounds() const
{
    return DisplayObject::contentBounds();
}

QRectF DisplayObjectContainer::subtreeBounds(const QTransform& toSpace) const
{
    QRectF r = DisplayObject::subtreeBounds(toSpace);
    // Hidden children add nothing. In the product the child's transform applies first: a child at
    // x 10 under a toSpace shift of 5 has its origin at 15.
    for (const auto& c : m_children)
        if (c->visible())
            r = r.united(c->subtreeBounds(c->transform() * toSpace));
    return r;
}

bool DisplayObjectContainer::hitsSubtree(const QPointF& local) const
{
    if (scrollRect() && !scrollRect()->contains(local))
        return false;
    if (hitTestLocal(local))
        return true;
    for (const auto& c : m_children) {
        if (!c->visible())
            continue;
        bool invertible = false;
        // A matrix without an inverse, as with a scale of 0, covers no area, so the child cannot
        // be hit.
        const QTransform toChild = c->transform().inverted(&invertible);
        if (invertible && c->hitsSubtree(toChild.map(local)))
            return true;
    }
    return false;
}

DisplayObject* DisplayObjectContainer::findMouseTargetLocal(const QPointF& local)
{
    if (!visible())
        return nullptr;
    // A scroll rectangle clips the content, input included.
    if (scrollRect() && !scrollRect()->contains(local))
        return nullptr;
    // The container answers for its whole subtree here; the children's own mouse flags play no
    // part.
    if (!mouseChildren())
        return mouseEnabled() && hitsSubtree(local) ? this : nullptr;
    // Later children are painted on top, so they are tried first. A child that yields no target
    // lets the point through to the siblings below it.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        DisplayObject* child = it->get();
        if (!child->visible())
            continue;
        bool invertible = false;
        const QTransform toChild = child->transform().inverted(&invertible);
        if (!invertible)
            continue;
        if (DisplayObject* target = child->findMouseTargetLocal(toChild.map(local)))
            return target;
    }
    return mouseEnabled() && hitTestLocal(local) ? this : nullptr;
}

} // namespace tk
