#pragma once

#include "rt/events/EventDispatcher.h"
#include "tk/graphics/ColorTransform.h"
#include "tk/graphics/DropShadow.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>

namespace tk {

class Canvas;
class DisplayObjectContainer;
class Graphics;
class ILayoutElement;
class StageRoot;

// A node of the display list: position, size, transform, visibility, and an
// optional retained vector surface (graphics()). Events dispatched on it
// travel the display list: capture from the root down to the parent, the
// target, then bubble back up when the event bubbles.
//
// Coordinates: an object's local space is mapped into its parent's by
// transform(): translate(x, y), then rotation, rotationY, rotationX and scale
// about the transform centre (transformX, transformY). A scroll rectangle
// clips the object to its size and shifts its content by the rectangle's
// origin (this is how scrolling groups show their viewport).
//
// Painting: the renderer walks the display list and, for every visible
// object, sets up concatenated transform, alpha and clip, calls
// paintContent(canvas), then paints the children in index order.
class DisplayObject : public rt::EventDispatcher {
    RT_OBJECT
public:
    DisplayObject();
    ~DisplayObject() override;

    // --- Identity
    // A unique default ("Group12": class name and a number) until one is set.
    const QString& name() const;
    void setName(const QString& name)
    {
        m_name = name;
        m_nameSet = true;
    }
    const QString& id() const { return m_id; }
    virtual void setId(const QString& id) { m_id = id; }
    // A unique identifier made on first read.
    QString uid() const;
    void setUid(const QString& uid) { m_uid = uid; }

    // --- Tree links. The parent is a weak link kept by the parent itself.
    DisplayObjectContainer* parent() const { return m_parent; }
    std::shared_ptr<DisplayObjectContainer> parentPtr() const;
    // The stage root this object is shown on, or null while it is off stage.
    StageRoot* stage() const { return m_stage; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* root();
    // Number of ancestors (0 for an object without a parent).
    int depthInTree() const { return m_nestLevel; }
    // This object is `other` or one of its descendants.
    bool isDescendantOf(const DisplayObject* other) const;

    // --- Geometry in the parent's space
    double x() const { return m_x; }
    double y() const { return m_y; }
    virtual void setX(double x);
    virtual void setY(double y);
    virtual double width() const { return m_width; }
    virtual double height() const { return m_height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    virtual void setScaleX(double scale);
    virtual void setScaleY(double scale);
    // Degrees, clockwise.
    double rotation() const { return m_rotation; }
    virtual void setRotation(double degrees);
    // Rotations out of the plane, in degrees (perspective projection).
    double rotationX() const { return m_rotationX; }
    double rotationY() const { return m_rotationY; }
    virtual void setRotationX(double degrees);
    virtual void setRotationY(double degrees);
    // The point of the object (in its own space) that rotation and scale keep in place.
    double transformX() const { return m_transformX; }
    double transformY() const { return m_transformY; }
    void setTransformX(double x);
    void setTransformY(double y);

    // --- Appearance
    bool visible() const { return m_visible; }
    virtual void setVisible(bool visible);
    double alpha() const { return m_alpha; }
    virtual void setAlpha(double alpha);
    const QString& blendMode() const { return m_blendMode; }
    void setBlendMode(const QString& mode);
    // Clip and scroll: the visible window of the content, in local coordinates.
    const std::optional<QRectF>& scrollRect() const { return m_scrollRect; }
    void setScrollRect(const std::optional<QRectF>& rect);
    // Drawn as a cached bitmap (a rendering hint; the matrix variant is the renderer's).
    bool cacheAsBitmap() const { return m_cacheAsBitmap; }
    void setCacheAsBitmap(bool cache) { m_cacheAsBitmap = cache; }

    // A shadow painted below the object's own content, the size of the
    // object (none unless set).
    const std::optional<DropShadow>& dropShadow() const { return m_dropShadow; }
    // The colour transform of this object and its children (none: unchanged colours).
    const std::optional<ColorTransform>& colorTransform() const { return m_colorTransform; }
    void setColorTransform(const std::optional<ColorTransform>& transform);
    void setDropShadow(const std::optional<DropShadow>& shadow);
    // The object whose drawn shapes (fills, strokes, pictures, text boxes of
    // its subtree) clip this one: only where the mask draws does this object
    // show. The mask itself is not painted while it masks; the caller keeps
    // it alive (a skin's part, or a child in the display list), this object
    // holds it weakly. Null clears it; one mask masks one object at a time.
    std::shared_ptr<DisplayObject> mask() const { return m_mask.lock(); }
    void setMask(const std::shared_ptr<DisplayObject>& mask);
    // This object is set as another's mask.
    bool isMask() const { return m_maskedBy != nullptr; }

    // --- Input
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }
    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool enabled) { m_mouseChildren = enabled; }
    // A second click on this object soon after the first is a "doubleClick" instead.
    bool doubleClickEnabled() const { return m_doubleClickEnabled; }
    void setDoubleClickEnabled(bool enabled) { m_doubleClickEnabled = enabled; }

    // --- Vector surface, made on first use. hasGraphics() tells without making one.
    Graphics& graphics();
    bool hasGraphics() const { return static_cast<bool>(m_graphics); }
    const Graphics* graphicsIfAny() const { return m_graphics.get(); }

    // Draws this object's own content (not its children) in local coordinates.
    // The default paints graphics(); components with content of their own
    // (text, bitmaps, primitives) override it.
    virtual void paintContent(Canvas& canvas);
    // Asks the renderer to paint again (the stage coalesces requests).
    void invalidatePaint();

    // --- Transforms and coordinates
    // Local space to the parent's space (scroll offset included).
    const QTransform& transform() const;
    // Local space to stage (root) space.
    QTransform concatenatedTransform() const;
    QPointF localToGlobal(const QPointF& local) const;
    QPointF globalToLocal(const QPointF& global) const;
    // The pointer position in this object's space (the stage's last pointer).
    QPointF mousePosition() const;
    double mouseX() const { return mousePosition().x(); }
    double mouseY() const { return mousePosition().y(); }

    // Own content rectangle in local space: the size when set, joined with the
    // graphics' bounds. Children are not included.
    virtual QRectF contentBounds() const;
    // Bounds of this object and its descendants in the space of
    // `targetSpace` (null: this object's own space).
    QRectF getBounds(const DisplayObject* targetSpace = nullptr) const;

    // --- Hit testing
    // True when the stage point lies on this object or on a visible descendant.
    bool hitTestPoint(double stageX, double stageY) const;
    // True when this object's own content covers the local point.
    virtual bool hitTestLocal(const QPointF& local) const;
    // The innermost object under the stage point that may receive the mouse
    // (mouseEnabled, visible, not hidden by an ancestor's mouseChildren off:
    // such an ancestor is the target instead). Null when nothing qualifies.
    DisplayObject* findMouseTarget(const QPointF& stagePoint);

    // --- Display-list events
    bool dispatchEvent(const rt::EventPtr& event) override;
    bool willTrigger(const QString& type) const override;

    // The layout protocol of this object, when it takes part in layouts.
    virtual ILayoutElement* asLayoutElement() { return nullptr; }

protected:
    // Called after scale, rotation or the transform centre changed.
    virtual void transformChanged() {}
    // Size and position changes without further effects (layouts use these).
    void setSizeInternal(double width, double height);
    void setPositionInternal(double x, double y);
    // Hook: the object joined or left a stage (already recorded in stage()).
    virtual void stageChanged(StageRoot* /*oldStage*/) {}
    // Hook: the object's parent changed (already recorded in parent()).
    virtual void parentChanged(DisplayObjectContainer* /*oldParent*/) {}

    // Finds the innermost target in local coordinates (see findMouseTarget).
    virtual DisplayObject* findMouseTargetLocal(const QPointF& local);
    // This object's content or a visible descendant covers the local point
    // (mouse flags not consulted).
    virtual bool hitsSubtree(const QPointF& local) const;
    // Bounds of the subtree mapped through `toSpace`.
    virtual QRectF subtreeBounds(const QTransform& toSpace) const;

private:
    friend class DisplayObjectContainer;
    friend class StageRoot;

    // Set by the container: parent link, depth and stage of this subtree.
    void attachTo(DisplayObjectContainer* parent);
    void detachFromParent();
    // Records the stage on the subtree and raises the stage events (top down).
    void setStageRecursive(StageRoot* stage);
    // Forgets the stage without events (destruction).
    void clearStageSilently();
    void setNestLevelRecursive(int level);
    void transformDirty();

    mutable QString m_name;
    QString m_id;
    mutable QString m_uid;
    DisplayObjectContainer* m_parent = nullptr;
    StageRoot* m_stage = nullptr;
    int m_nestLevel = 0;

    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0;
    double m_rotationX = 0;
    double m_rotationY = 0;
    double m_transformX = 0;
    double m_transformY = 0;
    double m_alpha = 1;
    QString m_blendMode;
    std::optional<QRectF> m_scrollRect;
    std::optional<DropShadow> m_dropShadow;
    std::optional<ColorTransform> m_colorTransform;
    std::weak_ptr<DisplayObject> m_mask;
    DisplayObject* m_maskedBy = nullptr;

    bool m_visible = true;
    bool m_mouseEnabled = true;
    bool m_mouseChildren = true;
    bool m_doubleClickEnabled = false;
    bool m_cacheAsBitmap = false;
    mutable bool m_nameSet = false;
    mutable bool m_transformDirty = true;
    mutable QTransform m_transform;

    std::unique_ptr<Graphics> m_graphics;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace tk
