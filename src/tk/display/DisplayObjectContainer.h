#pragma once

#include "tk/display/DisplayObject.h"

#include <vector>

namespace tk {

// A display object with children. The container owns its children; each
// child knows its container through a weak link. Adding a child that has a
// parent moves it. The child receives "added" (bubbling) once it is in the
// list and "removed" (bubbling) just before it leaves; the child and its
// descendants receive "addedToStage" / "removedFromStage" when the move
// connects them to a stage or cuts them off.
class DisplayObjectContainer : public DisplayObject {
    RT_OBJECT
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    int numChildren() const { return static_cast<int>(m_children.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return m_children; }

    // Both raise an ArgumentError for a null child, the container itself or
    // one of its ancestors; addChildAt a RangeError for an index outside 0..numChildren.
    virtual DisplayObjectPtr addChild(const DisplayObjectPtr& child);
    virtual DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, int index);
    // ArgumentError when the object is not a child.
    virtual DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    // RangeError outside 0..numChildren-1.
    virtual DisplayObjectPtr removeChildAt(int index);
    // Removes the children from begin to end (inclusive; -1 = the last).
    virtual void removeChildren(int begin = 0, int end = -1);

    DisplayObjectPtr getChildAt(int index) const;
    // -1 when the object is not a child (getChildIndex of the platform raises; see childIndex).
    int childIndex(const DisplayObject* child) const;
    // ArgumentError when the object is not a child.
    int getChildIndex(const DisplayObjectPtr& child) const;
    // Moves a child to an index (RangeError outside the list, ArgumentError for a non-child).
    virtual void setChildIndex(const DisplayObjectPtr& child, int index);
    void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    // The first child of that name, or null.
    DisplayObjectPtr getChildByName(const QString& name) const;
    // The first descendant (depth first, this container excluded) whose id is `id`, or null.
    DisplayObjectPtr findById(const QString& id) const;
    // True for the container itself and every descendant.
    bool contains(const DisplayObject* object) const;

    // Children of a type, in index order.
    template <class T>
    std::vector<std::shared_ptr<T>> childrenOfType() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& c : m_children)
            if (auto t = std::dynamic_pointer_cast<T>(c))
                found.push_back(std::move(t));
        return found;
    }

    QRectF contentBounds() const override;

protected:
    // Hooks around list changes, for subclasses (components invalidate here).
    virtual void childAdded(DisplayObject* /*child*/) {}
    virtual void childRemoved(DisplayObject* /*child*/) {}
    // The child at `index` is about to be removed.
    virtual void childRemoving(DisplayObject* /*child*/, int /*index*/) {}
    // The order of the children changed (setChildIndex, swapChildren).
    virtual void childrenReordered() {}

    // Inserts without the checks of the public entry points.
    void insertChild(const DisplayObjectPtr& child, int index);
    void eraseChild(int index);

    DisplayObject* findMouseTargetLocal(const QPointF& local) override;
    bool hitsSubtree(const QPointF& local) const override;
    QRectF subtreeBounds(const QTransform& toSpace) const override;

private:
    void checkAddable(const DisplayObjectPtr& child) const;

    std::vector<DisplayObjectPtr> m_children;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

} // namespace tk
