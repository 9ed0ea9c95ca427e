#pragma once

#include "os/ui/graphic/editor/DragGeometry.h"
#include "os/ui/graphic/editor/HandleDefinitions.h"
#include "os/ui/graphic/editor/IChildManager.h"
#include "os/ui/graphic/editor/IConstraint.h"
#include "os/ui/graphic/editor/IHandle.h"
#include "os/ui/graphic/editor/IHandleable.h"
#include "os/ui/graphic/editor/ObjectHandlesSelectionManager.h"
#include "rt/core/IFactory.h"
#include "rt/events/EventDispatcher.h"

#include <QPointF>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tk {
class DisplayObject;
class DisplayObjectContainer;
class StageRoot;
class MouseEvent;
class KeyboardEvent;
} // namespace tk

namespace os::ui::graphic::editor {

class ObjectSelectionEvent;

// The engine of the graphic editor. It keeps the register of editable
// models and of the components that show them, turns presses on components
// into selections, shows handles around the one selected object or around
// the box of several, and runs the pointer drags that move, resize or
// rotate the selection and the arrow-key nudges, each change passing
// through the drag constraints. Components are kept at their models'
// positions. The progress and the end of each drag are announced as
// ObjectChangedEvent; a press on a handle without a role as
// HandleClickedEvent.
//
// Ownership: the engine owns its handles, the multi-selection box and its
// registers. The edited container, the handle layer, the components and the
// models belong to the owner and are held weakly: one that dies while
// registered is skipped. dispose() (and the destructor) ends every
// subscription and takes the handles out of their layer; a disposed engine
// ignores everything.
class ObjectHandles : public rt::EventDispatcher {
    RT_OBJECT
public:
    using ConstraintList = std::vector<IConstraintPtr>;

    // The class of the handles made when the engine is given no handle
    // factory; null means SpriteHandle.
    static inline const rt::Class* defaultHandleClass = nullptr;

    ObjectHandles(const std::shared_ptr<tk::DisplayObjectContainer>& container,
                  const std::shared_ptr<tk::DisplayObjectContainer>& handler,
                  ObjectHandlesSelectionManagerPtr selectionManager = nullptr, rt::IFactoryPtr handleFactory = nullptr,
                  IChildManagerPtr childManager = nullptr);
    ~ObjectHandles() override;

    static double toRadians(double degrees);
    static double toDegrees(double radians);

    // Whether a press with Shift adds objects to the selection or takes them out.
    bool enableMultiSelect = true;
    IChildManagerPtr childManager;
    HandleDefinitions::Set defaultHandles;
    HandleDefinitions::Set multiSelectHandles;

    const ObjectHandlesSelectionManagerPtr& selectionManager() const { return m_selectionManager; }

    // Registers a model, shown by the component (or by none). The handle set
    // and the constraints are the model's own; without a set the model takes
    // defaultHandles. Registration shows nothing until the model is selected.
    void registerComponent(const IHandleablePtr& model, const std::shared_ptr<tk::DisplayObject>& component,
                           const std::optional<HandleDefinitions::Set>& handleSet = std::nullopt, bool keyboard = true,
                           const ConstraintList& constraints = {});
    void unregisterComponent(const std::shared_ptr<tk::DisplayObject>& component);
    void unregisterModel(const IHandleablePtr& model);
    std::shared_ptr<tk::DisplayObject> getComponent(const IHandleablePtr& model) const;
    // The model of the nearest registered component among the object and its ancestors.
    IHandleablePtr getModel(const tk::DisplayObject* object) const;
    void addDefaultConstraint(const IConstraintPtr& constraint);
    void addMultiSelectConstraint(const IConstraintPtr& constraint);
    void handleSelection(const std::shared_ptr<tk::MouseEvent>& event);
    void redrawHandle(const IHandleablePtr& model);
    // Every registered model still alive, in order of registration; the box first.
    std::vector<IHandleablePtr> modelList() const;
    // The handles shown for a model, in the order of its set.
    std::vector<IHandlePtr> handlesOf(const IHandleablePtr& model) const;

    // The point turned by the angle (radians) about the origin.
    static QPointF getRotatedRectPoint(double angle, const QPointF& point, const QPointF& origin = QPointF());

    // Ends every subscription, takes the handles out of the handle layer and
    // forgets the registers. Called again, it does nothing.
    void dispose();
    bool disposed() const { return m_disposed; }

protected:
    struct Entry;

    void onKeyDown(const std::shared_ptr<tk::KeyboardEvent>& event, const rt::Object* componentKey);
    bool hasMovementHandle(const IHandleablePtr& model) const;
    void onModelChange(const rt::Object* modelKey, const rt::EventPtr& event);
    void onSelection(const std::shared_ptr<ObjectSelectionEvent>& event);
    void onComponentMouseDown(const std::shared_ptr<tk::MouseEvent>& event);
    void onContainerMouseUp(const std::shared_ptr<tk::MouseEvent>& event);
    void onContainerChange(const rt::EventPtr& event);
    void onContainerMouseMove(const std::shared_ptr<tk::MouseEvent>& event);
    void onHandleDown(const std::shared_ptr<tk::MouseEvent>& event);

    // The geometry steps of a drag.
    void applyAnchorPoint(const DragGeometry& start, DragGeometry& translation, std::uint32_t role) const;
    static QPointF getAnchorProportion(std::uint32_t role);
    void applyTranslationForSingleObject(const rt::Value& object, const DragGeometry& translation,
                                         const DragGeometry& start);
    void applyTranslation(const DragGeometry& translation, std::uint32_t role);
    DragGeometryPtr calculateTranslationFromMultiTranslation(const DragGeometry& translation,
                                                             const rt::Value& object) const;
    void applyConstraints(DragGeometry& translation, std::uint32_t role);
    void applySingleObjectConstraints(const rt::Value& object, const DragGeometry& start, DragGeometry& translation,
                                      std::uint32_t role);
    void applyRotate(const tk::MouseEvent& event, DragGeometry& translation) const;
    double getAngleInRadians(double stageX, double stageY) const;
    void applyMovement(const tk::MouseEvent& event, DragGeometry& translation) const;
    void applyResizeRight(const tk::MouseEvent& event, DragGeometry& translation) const;
    void applyResizeDown(const tk::MouseEvent& event, DragGeometry& translation) const;
    void applyResizeLeft(const tk::MouseEvent& event, DragGeometry& translation) const;
    void applyResizeUp(const tk::MouseEvent& event, DragGeometry& translation) const;

    void handleBeginDrag(const tk::MouseEvent& event);
    rt::ArrayPtr getCurrentSelection() const;
    void setupHandles();
    void createHandlesFor(const IHandleablePtr& model);
    const HandleDefinitions::Set& getHandleDefinitions(const rt::Object* modelKey) const;
    void createHandle(const IHandleablePtr& model, const HandleDescriptionPtr& description);
    QPointF getContainerScrollAmount() const;
    void updateHandlePositions(const rt::Object* modelKey);
    void removeHandles(const rt::Object* modelKey);

    bool m_isDragging = false;
    std::uint32_t m_currentDragRole = 0;
    QPointF m_mouseDownPoint;
    double m_mouseDownRotation = 0;
    DragGeometryPtr m_originalGeometry = rt::make<DragGeometry>();
    rt::IFactoryPtr m_currentHandleConstraint;
    ConstraintList m_defaultConstraints;
    ConstraintList m_multiSelectConstraints;
    std::shared_ptr<DragGeometry> m_multiSelectModel = rt::make<DragGeometry>();
    DragGeometryPtr m_translation = rt::make<DragGeometry>();

private:
    struct ShownHandles {
        std::weak_ptr<rt::Object> model;
        std::vector<IHandlePtr> handles;
    };

    // The live entry of a model, or null (a dead model's entry is dropped).
    Entry* entryOf(const rt::Object* modelKey) const;
    IHandleablePtr modelOf(const rt::Object* modelKey) const;
    static const rt::Object* keyOf(const IHandleablePtr& model);
    static const rt::Object* keyOf(const rt::Value& object);
    void followStage(tk::StageRoot* stage);
    void stopFollowingStage();
    std::shared_ptr<tk::DisplayObjectContainer> containerLocked() const { return m_container.lock(); }
    QPointF toContainer(double stageX, double stageY) const;
    void unsubscribe(Entry& entry);
    bool selectionHasLockedRotatable() const;
    // True the first time an event reaches the engine: a press or a key
    // inside nested registered components bubbles through each of them.
    static bool firstSight(std::weak_ptr<rt::Event>& last, const rt::EventPtr& event);

    std::weak_ptr<tk::DisplayObjectContainer> m_container;
    std::weak_ptr<tk::DisplayObjectContainer> m_handler;
    ObjectHandlesSelectionManagerPtr m_selectionManager;
    rt::IFactoryPtr m_handleFactory;
    std::weak_ptr<tk::StageRoot> m_stage;
    bool m_isMoved = false;
    bool m_isResized = false;
    bool m_isRotated = false;
    bool m_disposed = false;
    const rt::Object* m_lastSelectedModel = nullptr;
    std::weak_ptr<rt::Event> m_lastPress;
    std::weak_ptr<rt::Event> m_lastKey;

    mutable std::unordered_map<const rt::Object*, std::unique_ptr<Entry>> m_visuals;
    mutable std::unordered_map<const rt::Object*, const rt::Object*> m_models;
    std::vector<std::pair<const rt::Object*, std::weak_ptr<rt::Object>>> m_modelList;
    std::unordered_map<const rt::Object*, ShownHandles> m_handles;
    std::unordered_map<const rt::Object*, DragGeometryPtr> m_originalModelGeometry;
};

using ObjectHandlesPtr = std::shared_ptr<ObjectHandles>;

} // namespace os::ui::graphic::editor
