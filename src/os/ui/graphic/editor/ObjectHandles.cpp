/*
 * Lets the user move, resize and rotate registered models by pointer and nudge them with the arrow
 * keys. A selection change makes handles for the one selected model, or for a shared box around
 * several. A press stores the start geometry; each pointer move turns the whole travel since then
 * into a change, runs it through the constraints, corrects the origin and writes start plus change
 * to the models. Model changes come back as events that place components and handles. The
 * registers are keyed by object address and hold weak references to tell living objects from dead
 * ones.
 */
#include "os/ui/graphic/editor/ObjectHandles.h"

#include "os/ui/graphic/editor/IConnector.h"
#include "os/ui/graphic/editor/DisplayListChildManager.h"
#include "os/ui/graphic/editor/HandleClickedEvent.h"
#include "os/ui/graphic/editor/HandleRoles.h"
#include "os/ui/graphic/editor/IRotatableHandleable.h"
#include "os/ui/graphic/editor/ObjectChangedEvent.h"
#include "os/ui/graphic/editor/ObjectSelectionEvent.h"
#include "os/ui/graphic/editor/SpriteHandle.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/ValueTraits.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/containers/Group.h"
#include "tk/display/StageRoot.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/input/Keyboard.h"

#include <cmath>
#include <numbers>

namespace os::ui::graphic::editor {

// What is known of one registered model. Model and component are held weakly, so being registered
// keeps neither alive.
struct ObjectHandles::Entry {
    std::weak_ptr<rt::Object> model;
    // Points into the model, so it may be used only while the weak reference above still locks.
    IHandleable* handleable = nullptr;
    std::weak_ptr<tk::DisplayObject> component;
    // Serves for comparison only and is never dereferenced; it still tells whose entry this is
    // after the component has died.
    const rt::Object* componentKey = nullptr;
    bool keyboard = false;
    // Without a set the model uses defaultHandles; a set that is present but empty gives it no
    // handles at all.
    std::optional<HandleDefinitions::Set> handleSet;
    ConstraintList constraints;
    // Both listeners are closures made for this entry. They are kept because removal has to name
    // the listener that was added.
    rt::Listener changeListener;
    rt::Listener keyListener;
};

namespace {

// (a, b) turned by the angle in degrees; y grows downwards, so clockwise on screen.
QPointF turned(const QPointF& p, double degrees)
{
    // (10, 0) turned by 90 degrees gives (0, 10), so a point to the right of the origin ends up
    // below it.
    const double theta = degrees * std::numbers::pi / 180;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    return QPointF(p.x() * c - p.y() * s, p.x() * s + p.y() * c);
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// Each pointer move starts from a zero change, because the resize steps add to what is already
// there and would otherwise pile up from move to move.
void resetTranslation(DragGeometry& t)
{
    t.setHeight(0);
    t.setWidth(0);
    t.setX(0);
    t.setY(0);
    t.setRotation(0);
}

// Writes through the editable contracts, or by property name for any other object.
void writeNumber(const rt::Value& object, const QString& name, double value)
{
    // Any name other than the four tested is taken as the rotation, and is dropped for a box that
    // cannot turn. An editable model never reaches the write by property name below.
    if (auto* handleable = dynamic_cast<IHandleable*>(object.objectPtr())) {
        if (name == u"x")
            handleable->setX(value);
        else if (name == u"y")
            handleable->setY(value);
        else if (name == u"width")
            handleable->setWidth(value);
        else if (name == u"height")
            handleable->setHeight(value);
        else if (auto* rotatable = dynamic_cast<IRotatableHandleable*>(handleable))
            rotatable->setRotation(value);
        return;
    }
    if (object.isObject())
        object.set(name, rt::Value(value));
}

// An editable model is judged by its type alone; only objects outside that contract are asked for
// a `rotation` property.
bool isRotatable(const rt::Value& object)
{
    if (dynamic_cast<IRotatableHandleable*>(object.objectPtr()))
        return true;
    return !dynamic_cast<IHandleable*>(object.objectPtr()) && object.isObject() &&
           object.has(QStringLiteral("rotation"));
}

} // namespace

RT_DEFINE_CLASS(ObjectHandles, "os.ui.graphic.editor::ObjectHandles", b)
{
    b.base<rt::EventDispatcher>();
}

// Selection manager, handle factory and child manager may each be null and are then replaced by a
// default. Container and handler may be null too: without a container, stage coordinates are used
// as they are, and without a handler, handles are made but put nowhere.
ObjectHandles::ObjectHandles(const std::shared_ptr<tk::DisplayObjectContainer>& container,
                             const std::shared_ptr<tk::DisplayObjectContainer>& handler,
                             ObjectHandlesSelectionManagerPtr selectionManager, rt::IFactoryPtr handleFactory,
                             IChildManagerPtr childManager)
    : childManager(std::move(childManager)),
      m_container(container),
      m_handler(handler),
      m_selectionManager(selectionManager ? std::move(selectionManager) : rt::make<ObjectHandlesSelectionManager>()),
      m_handleFactory(std::move(handleFactory))
{
    if (container)
        container->addEventListener(rt::Event::CHANGE, rt::Listener(this, &ObjectHandles::onContainerChange));
    if (!m_handleFactory)
        m_handleFactory =
            rt::make<rt::ClassFactory>(defaultHandleClass ? defaultHandleClass : &SpriteHandle::staticClass());
    m_selectionManager->addEventListener(kernel::event::SelectionEvent::SELECTION,
                                         rt::Listener(this, &ObjectHandles::onSelection));
    // Nine descriptions of its own for each set, laid out as the shared default set.
    for (auto* set : {&multiSelectHandles, &defaultHandles}) {
        for (const HandleDescriptionPtr& d : HandleDefinitions::DEFAULT_DEFINITION())
            set->push_back(rt::make<HandleDescription>(d->role(), d->percentageOffset(), d->offset()));
    }
    // The parameter of the same name hides the member and has been moved from, so the member has
    // to be reached through `this`.
    if (!this->childManager)
        this->childManager = rt::make<DisplayListChildManager>();
    // Registers the box like a model without a component, so its handles follow it by the same
    // path. The entry takes a copy of the list filled above: later changes to a description show
    // through, descriptions added to the list do not.
    registerComponent(m_multiSelectModel, nullptr, multiSelectHandles, false);
}

ObjectHandles::~ObjectHandles()
{
    dispose();
}

double ObjectHandles::toRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double ObjectHandles::toDegrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// The angle is in radians here, unlike in turned(). With an angle of pi / 2, (20, 10) about (10,
// 10) goes to (10, 20).
QPointF ObjectHandles::getRotatedRectPoint(double angle, const QPointF& point, const QPointF& origin)
{
    return origin + turned(point - origin, toDegrees(angle));
}

// --- Registers

const rt::Object* ObjectHandles::keyOf(const IHandleablePtr& model)
{
    // Takes the address of the rt::Object part, because the interface part of the same model may
    // lie at another one. Only so does a model give the key that the selection's values give. A
    // null model gives a null key.
    return dynamic_cast<const rt::Object*>(model.get());
}

const rt::Object* ObjectHandles::keyOf(const rt::Value& object)
{
    return object.objectPtr();
}

// Looking up may erase the entry of a dead model, so a loop over m_visuals must not call this
// directly.
ObjectHandles::Entry* ObjectHandles::entryOf(const rt::Object* modelKey) const
{
    const auto it = m_visuals.find(modelKey);
    if (it == m_visuals.end())
        return nullptr;
    // A model that died while registered: its address may be taken again.
    if (auto alive = it->second->model.lock(); alive.get() == modelKey)
        return it->second.get();
    m_visuals.erase(it);
    return nullptr;
}

IHandleablePtr ObjectHandles::modelOf(const rt::Object* modelKey) const
{
    Entry* entry = entryOf(modelKey);
    if (!entry)
        return nullptr;
    return std::dynamic_pointer_cast<IHandleable>(entry->model.lock());
}

// Ties a model to its component and listens to both. The component may be null; the model then has
// handles but nothing of its own on screen to place. After dispose, or without a key, nothing
// happens.
void ObjectHandles::registerComponent(const IHandleablePtr& model, const std::shared_ptr<tk::DisplayObject>& component,
                                      const std::optional<HandleDefinitions::Set>& handleSet, bool keyboard,
                                      const ConstraintList& constraints)
{
    const rt::Object* key = keyOf(model);
    if (m_disposed || !key)
        return;
    auto object = std::const_pointer_cast<rt::Object>(key->self<rt::Object>());
    m_modelList.emplace_back(key, object);

    auto entry = std::make_unique<Entry>();
    entry->model = object;
    entry->handleable = model.get();
    if (component) {
        component->addEventListener(tk::MouseEvent::MOUSE_DOWN,
                                    rt::Listener(this, &ObjectHandles::onComponentMouseDown));
        if (keyboard) {
            const rt::Object* componentKey = component.get();
            // Binds the component's key and drops events of other kinds before they reach
            // onKeyDown.
            entry->keyListener = rt::Listener::bound(this, [this, componentKey](const rt::EventPtr& e) {
                if (auto key = std::dynamic_pointer_cast<tk::KeyboardEvent>(e))
                    onKeyDown(key, componentKey);
            });
            component->addEventListener(tk::KeyboardEvent::KEY_DOWN, entry->keyListener);
        }
        m_models[component.get()] = key;
        entry->component = component;
        entry->componentKey = component.get();
    }
    entry->keyboard = keyboard;
    // Binds the model's key, so onModelChange can go straight to the entry and the handles without
    // working out who sent the event.
    entry->changeListener = rt::Listener::bound(this, [this, key](const rt::EventPtr& e) { onModelChange(key, e); });
    model->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, entry->changeListener);
    if (handleSet)
        entry->handleSet = handleSet;
    if (!constraints.empty())
        entry->constraints = constraints;
    if (auto old = m_visuals.find(key); old != m_visuals.end() && old->second->componentKey != entry->componentKey)
        unsubscribe(*old->second);
    m_visuals[key] = std::move(entry);
}

// Takes the listeners off whichever side is still alive. The model must lock before the raw
// interface pointer is touched, since that points into it.
void ObjectHandles::unsubscribe(Entry& entry)
{
    if (auto component = entry.component.lock()) {
        component->removeEventListener(tk::MouseEvent::MOUSE_DOWN,
                                       rt::Listener(this, &ObjectHandles::onComponentMouseDown));
        if (entry.keyListener.isValid())
            component->removeEventListener(tk::KeyboardEvent::KEY_DOWN, entry.keyListener);
    }
    if (auto model = entry.model.lock(); model && entry.handleable)
        entry.handleable->removeEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, entry.changeListener);
}

void ObjectHandles::unregisterComponent(const std::shared_ptr<tk::DisplayObject>& component)
{
    if (m_disposed || !component)
        return;
    const auto found = m_models.find(component.get());
    // No model is known for this component, so there is only the press listener to take off.
    if (found == m_models.end()) {
        component->removeEventListener(tk::MouseEvent::MOUSE_DOWN,
                                       rt::Listener(this, &ObjectHandles::onComponentMouseDown));
        return;
    }
    const rt::Object* key = found->second;
    m_models.erase(found);
    const auto it = m_visuals.find(key);
    // The model's entry is gone or belongs to another component by now; it must stay as it is, and
    // only this component is let go.
    if (it == m_visuals.end() || it->second->componentKey != component.get()) {
        component->removeEventListener(tk::MouseEvent::MOUSE_DOWN,
                                       rt::Listener(this, &ObjectHandles::onComponentMouseDown));
        return;
    }
    // Moved out of the map first, so the entry stays usable to the end of this method while
    // lookups already find the model unregistered.
    const std::unique_ptr<Entry> entry = std::move(it->second);
    m_visuals.erase(it);
    unsubscribe(*entry);
    for (auto listed = m_modelList.begin(); listed != m_modelList.end(); ++listed) {
        if (listed->first == key) {
            m_modelList.erase(listed);
            break;
        }
    }
    auto model = entry->model.lock();
    // Done after the entry is gone, so that handling a selection event finds no registered model
    // here and makes no handles for it.
    if (model && m_selectionManager->isSelected(rt::toValue(model)))
        m_selectionManager->clearSelection();
}

void ObjectHandles::unregisterModel(const IHandleablePtr& model)
{
    if (auto component = getComponent(model))
        unregisterComponent(component);
}

std::shared_ptr<tk::DisplayObject> ObjectHandles::getComponent(const IHandleablePtr& model) const
{
    Entry* entry = entryOf(keyOf(model));
    return entry ? entry->component.lock() : nullptr;
}

// Climbs from the given object through its parents to the nearest one with a living registration,
// so a press on a part inside a component finds the component's model.
IHandleablePtr ObjectHandles::getModel(const tk::DisplayObject* object) const
{
    for (const tk::DisplayObject* at = object; at; at = at->parent()) {
        const auto found = m_models.find(at);
        if (found == m_models.end())
            continue;
        Entry* entry = entryOf(found->second);
        // m_models holds bare addresses, so a hit counts only if the entry still names this
        // component and the component is alive. Otherwise the climb goes on.
        if (entry && entry->componentKey == at && !entry->component.expired())
            return std::dynamic_pointer_cast<IHandleable>(entry->model.lock());
    }
    return nullptr;
}

// Keeps the order of registration and leaves out models that have died.
std::vector<IHandleablePtr> ObjectHandles::modelList() const
{
    std::vector<IHandleablePtr> models;
    for (const auto& [key, weak] : m_modelList) {
        if (auto model = std::dynamic_pointer_cast<IHandleable>(weak.lock()))
            models.push_back(std::move(model));
    }
    return models;
}

std::vector<IHandlePtr> ObjectHandles::handlesOf(const IHandleablePtr& model) const
{
    const auto it = m_handles.find(keyOf(model));
    return it == m_handles.end() ? std::vector<IHandlePtr>() : it->second.handles;
}

void ObjectHandles::addDefaultConstraint(const IConstraintPtr& constraint)
{
    m_defaultConstraints.push_back(constraint);
}

void ObjectHandles::addMultiSelectConstraint(const IConstraintPtr& constraint)
{
    m_multiSelectConstraints.push_back(constraint);
}

// Decides how a model is dragged: with a move handle in its set, a press on the component only
// selects it, and the drag has to start on that handle.
bool ObjectHandles::hasMovementHandle(const IHandleablePtr& model) const
{
    for (const HandleDescriptionPtr& d : getHandleDefinitions(keyOf(model))) {
        if (HandleRoles::isMove(d->role()))
            return true;
    }
    return false;
}

const HandleDefinitions::Set& ObjectHandles::getHandleDefinitions(const rt::Object* modelKey) const
{
    Entry* entry = entryOf(modelKey);
    return entry && entry->handleSet ? *entry->handleSet : defaultHandles;
}

// Takes off the listeners, removes the handles and empties the registers. The flag set at the end
// makes a second call, and the event methods that test it, return at once; the destructor calls
// this again without harm.
void ObjectHandles::dispose()
{
    if (m_disposed)
        return;
    stopFollowingStage();
    if (auto container = containerLocked())
        container->removeEventListener(rt::Event::CHANGE, rt::Listener(this, &ObjectHandles::onContainerChange));
    m_selectionManager->removeEventListener(kernel::event::SelectionEvent::SELECTION,
                                            rt::Listener(this, &ObjectHandles::onSelection));
    for (auto& [key, entry] : m_visuals)
        unsubscribe(*entry);
    // removeHandles erases from m_handles, so the keys are gathered before the loop that calls it.
    std::vector<const rt::Object*> shown;
    for (const auto& [key, handles] : m_handles)
        shown.push_back(key);
    for (const rt::Object* key : shown)
        removeHandles(key);
    m_visuals.clear();
    m_models.clear();
    m_modelList.clear();
    m_originalModelGeometry.clear();
    m_lastSelectedModel = nullptr;
    m_isDragging = false;
    m_disposed = true;
}

// --- Pointer and keys

void ObjectHandles::followStage(tk::StageRoot* stage)
{
    if (!stage)
        return;
    // Only one stage is remembered, so the listeners on another one must come off before it is
    // forgotten.
    auto current = m_stage.lock();
    if (current.get() != stage)
        stopFollowingStage();
    auto root = stage->self<tk::StageRoot>();
    root->addEventListener(tk::MouseEvent::MOUSE_MOVE, rt::Listener(this, &ObjectHandles::onContainerMouseMove));
    root->addEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &ObjectHandles::onContainerMouseUp));
    m_stage = root;
}

void ObjectHandles::stopFollowingStage()
{
    if (auto stage = m_stage.lock()) {
        stage->removeEventListener(tk::MouseEvent::MOUSE_MOVE,
                                   rt::Listener(this, &ObjectHandles::onContainerMouseMove));
        stage->removeEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &ObjectHandles::onContainerMouseUp));
    }
    m_stage.reset();
}

// Stage positions are turned into the container's own coordinates, in which the models are
// measured.
QPointF ObjectHandles::toContainer(double stageX, double stageY) const
{
    if (auto container = containerLocked())
        return container->globalToLocal(QPointF(stageX, stageY));
    return QPointF(stageX, stageY);
}

void ObjectHandles::handleSelection(const std::shared_ptr<tk::MouseEvent>& event)
{
    if (m_disposed || !event)
        return;
    const auto* target = dynamic_cast<const tk::DisplayObject*>(event->targetObject());
    const IHandleablePtr model = getModel(target);
    if (!model)
        return;
    const rt::Value value = rt::toValue(std::dynamic_pointer_cast<rt::Object>(model));
    if (event->shiftKey && enableMultiSelect) {
        // With shift held, a press on a selected object takes it out, but not when it is the last
        // one: a shift press never empties the selection.
        if (m_selectionManager->isSelected(value) && m_selectionManager->currentlySelected->length() > 1)
            m_selectionManager->removeFromSelected(value);
        else
            m_selectionManager->addToSelected(value);
    } else if (!m_selectionManager->isSelected(value)) {
        // Reached only for an object not yet selected. A plain press on a member of a group leaves
        // the group whole, so that it can be dragged together.
        m_selectionManager->setSelected(value);
    }
}

// Lets each event through once. Nested registered components can get the same bubbling event in
// turn, and a second pass would toggle the selection back or take a second key step. The weak
// reference keeps no event alive and cannot mistake a new event for a dead one at the same
// address.
bool ObjectHandles::firstSight(std::weak_ptr<rt::Event>& last, const rt::EventPtr& event)
{
    if (last.lock() == event)
        return false;
    last = event;
    return true;
}

void ObjectHandles::onComponentMouseDown(const std::shared_ptr<tk::MouseEvent>& event)
{
    if (m_disposed || !firstSight(m_lastPress, event))
        return;
    auto* target = dynamic_cast<tk::DisplayObject*>(event->targetObject());
    const IHandleablePtr model = getModel(target);
    if (!model)
        return;
    // Selects first, because handleBeginDrag measures the selection as it is then.
    handleSelection(event);
    followStage(target->stage());
    // The arrow keys reach the component through the pressed object; an
    // object off stage simply gets no focus.
    if (tk::StageRoot* stage = target->stage())
        stage->setFocus(target->self<tk::DisplayObject>());
    if (!hasMovementHandle(model)) {
        m_currentDragRole = HandleRoles::MOVE;
        m_currentHandleConstraint = nullptr;
        handleBeginDrag(*event);
    }
}

void ObjectHandles::onHandleDown(const std::shared_ptr<tk::MouseEvent>& event)
{
    if (m_disposed)
        return;
    auto handle = std::dynamic_pointer_cast<IHandle>(event->currentTarget());
    if (!handle || !handle->handleDescriptor())
        return;
    const HandleDescriptionPtr description = handle->handleDescriptor();
    // Compared as a whole, since no flag stands for it. Such a handle reports the press and starts
    // no drag.
    if (description->role() == HandleRoles::NO_ROLE) {
        dispatchEvent(rt::makeEvent<HandleClickedEvent>(handle));
        return;
    }
    followStage(handle->displayObject()->stage());
    // Copied at the press, so a role changed on the description later does not affect the drag
    // under way.
    m_currentDragRole = description->role();
    m_currentHandleConstraint = description->constraint();
    handleBeginDrag(*event);
}

// Freezes what the drag is measured against: the pointer, the geometry of the whole selection and
// that of each object. Every later move is computed from these, so rounding and constraints do not
// build up.
void ObjectHandles::handleBeginDrag(const tk::MouseEvent& event)
{
    m_isDragging = true;
    m_mouseDownPoint = QPointF(event.stageX, event.stageY);
    m_originalGeometry = m_selectionManager->getGeometry();
    // An empty geometry stands in when the selection has none, since the code below and the move
    // steps dereference it.
    if (!m_originalGeometry)
        m_originalGeometry = rt::make<DragGeometry>();
    m_originalModelGeometry.clear();
    for (const rt::Value& object : *getCurrentSelection())
        m_originalModelGeometry[keyOf(object)] = ObjectHandlesSelectionManager::getGeometryForObject(object);
    // Needs m_originalGeometry set above, whose centre the angle is taken about. A box at 30
    // degrees pressed at a pointer angle of 10 stores 40.
    m_mouseDownRotation = m_originalGeometry->rotation() + toDegrees(getAngleInRadians(event.stageX, event.stageY));
}

rt::ArrayPtr ObjectHandles::getCurrentSelection() const
{
    return m_selectionManager->currentlySelected;
}

// One locked object is enough to hold up the whole selection. Objects outside the editable
// contract are asked for a `locked` property, and those without one count as unlocked.
bool ObjectHandles::selectionHasLockedRotatable() const
{
    for (const rt::Value& object : *getCurrentSelection()) {
        if (auto* rotatable = dynamic_cast<IRotatableHandleable*>(object.objectPtr())) {
            if (rotatable->locked())
                return true;
        } else if (object.isObject() && object.has(QStringLiteral("locked")) &&
                   object.get(QStringLiteral("locked")).toBoolean()) {
            return true;
        }
    }
    return false;
}

void ObjectHandles::onContainerMouseMove(const std::shared_ptr<tk::MouseEvent>& event)
{
    // The lock is looked up on every move, so locking an object in the middle of a drag stops it
    // from following further.
    if (m_disposed || !m_isDragging || selectionHasLockedRotatable())
        return;
    DragGeometry& t = *m_translation;
    resetTranslation(t);
    const std::uint32_t role = m_currentDragRole;
    if (HandleRoles::isMove(role)) {
        m_isMoved = true;
        applyMovement(*event, t);
        applyConstraints(t, role);
    }
    // The four edges are tested one by one, not as alternatives: a corner role such as 5 passes
    // both left and up, which fill width and height separately.
    if (HandleRoles::isResizeLeft(role)) {
        m_isResized = true;
        applyResizeLeft(*event, t);
    }
    if (HandleRoles::isResizeUp(role)) {
        m_isResized = true;
        applyResizeUp(*event, t);
    }
    if (HandleRoles::isResizeRight(role)) {
        m_isResized = true;
        applyResizeRight(*event, t);
    }
    if (HandleRoles::isResizeDown(role)) {
        m_isResized = true;
        applyResizeDown(*event, t);
    }
    if (HandleRoles::isRotate(role)) {
        m_isRotated = true;
        applyRotate(*event, t);
    }
    // The order matters: constraints first settle how much the size or angle may change, the
    // anchor then derives the origin's shift from that, and only then are the models written. With
    // the anchor first, a limited width would still move the origin by the full travel.
    applyConstraints(t, role);
    applyAnchorPoint(*m_originalGeometry, t, role);
    applyTranslation(t, role);
    if (auto stage = m_stage.lock())
        stage->updateAfterEvent();
    // A role that mixes effects is reported under one name only: moving wins over resizing, and
    // resizing over rotating.
    const QString type = m_isMoved     ? ObjectChangedEvent::OBJECT_MOVING
                         : m_isResized ? ObjectChangedEvent::OBJECT_RESIZING
                                       : ObjectChangedEvent::OBJECT_ROTATING;
    dispatchEvent(rt::makeEvent<ObjectChangedEvent>(getCurrentSelection(), type, true, false));
}

void ObjectHandles::onContainerMouseUp(const std::shared_ptr<tk::MouseEvent>&)
{
    if (m_disposed)
        return;
    // Stays empty when the pointer was pressed and released without a move taking effect, and then
    // no closing event is sent.
    QString type;
    if (m_isMoved)
        type = ObjectChangedEvent::OBJECT_MOVED;
    else if (m_isResized)
        type = ObjectChangedEvent::OBJECT_RESIZED;
    else if (m_isRotated)
        type = ObjectChangedEvent::OBJECT_ROTATED;
    if (!type.isEmpty())
        dispatchEvent(rt::makeEvent<ObjectChangedEvent>(getCurrentSelection(), type, true, false));
    m_isMoved = m_isResized = m_isRotated = false;
    stopFollowingStage();
    if (getCurrentSelection()->length() > 1) {
        // Measures the box anew from the objects, because constraints on single objects may have
        // left them short of where the dragged box went.
        if (DragGeometryPtr box = m_selectionManager->getGeometry())
            m_multiSelectModel->copyFrom(*box);
        updateHandlePositions(m_multiSelectModel.get());
    }
    m_isDragging = false;
}

// Moves the selection by one unit for each key event and ignores keys other than the arrows.
// Unlike a pointer drag, a step sends no ObjectChangedEvent.
void ObjectHandles::onKeyDown(const std::shared_ptr<tk::KeyboardEvent>& event, const rt::Object*)
{
    if (m_disposed || !firstSight(m_lastKey, event))
        return;
    QPointF step;
    switch (event->keyCode) {
    case tk::Keyboard::UP:
        step = QPointF(0, -1);
        break;
    case tk::Keyboard::DOWN:
        step = QPointF(0, 1);
        break;
    case tk::Keyboard::LEFT:
        step = QPointF(-1, 0);
        break;
    case tk::Keyboard::RIGHT:
        step = QPointF(1, 0);
        break;
    default:
        return;
    }
    const rt::ArrayPtr selection = getCurrentSelection();
    if (selection->isEmpty())
        return;
    // Each step takes fresh start geometry, so a held key moves on from the last position and not
    // from the first.
    m_originalGeometry = m_selectionManager->getGeometry();
    m_originalModelGeometry.clear();
    for (const rt::Value& object : *selection)
        m_originalModelGeometry[keyOf(object)] = ObjectHandlesSelectionManager::getGeometryForObject(object);
    DragGeometry& t = *m_translation;
    resetTranslation(t);
    t.setX(step.x());
    t.setY(step.y());
    applyConstraints(t, HandleRoles::MOVE);
    applyTranslation(t, HandleRoles::MOVE);
}

// --- Constraints

void ObjectHandles::applyConstraints(DragGeometry& translation, std::uint32_t role)
{
    // Constraints run in turn on the same change, each seeing what the one before left. The
    // handle's own comes first; then either the group's, for several objects, or the default ones
    // followed by the object's own.
    const DragGeometry& start = *m_originalGeometry;
    if (m_currentHandleConstraint) {
        if (auto constraint = m_currentHandleConstraint->newInstance().as<IConstraint>())
            constraint->applyConstraint(start, translation, role);
    }
    const rt::ArrayPtr selection = getCurrentSelection();
    if (selection->length() > 1) {
        // The loop runs over a copy, so a constraint that adds another while it works does not
        // disturb it; the added one counts from the next pass.
        for (const IConstraintPtr& constraint : ConstraintList(m_multiSelectConstraints))
            constraint->applyConstraint(start, translation, role);
        return;
    }
    if (selection->length() == 1)
        applySingleObjectConstraints(selection->at(0), start, translation, role);
    else
        for (const IConstraintPtr& constraint : ConstraintList(m_defaultConstraints))
            constraint->applyConstraint(start, translation, role);
}

void ObjectHandles::applySingleObjectConstraints(const rt::Value& object, const DragGeometry& start,
                                                 DragGeometry& translation, std::uint32_t role)
{
    for (const IConstraintPtr& constraint : ConstraintList(m_defaultConstraints))
        constraint->applyConstraint(start, translation, role);
    if (Entry* entry = entryOf(keyOf(object))) {
        for (const IConstraintPtr& constraint : ConstraintList(entry->constraints))
            constraint->applyConstraint(start, translation, role);
    }
}

// --- Geometry

void ObjectHandles::applyMovement(const tk::MouseEvent& event, DragGeometry& t) const
{
    // Both points are converted before subtracting, so the container's position cancels out while
    // its scale still counts: in a container shown at twice its size, 30 px of pointer travel make
    // 15 units.
    const QPointF travel =
        toContainer(event.stageX, event.stageY) - toContainer(m_mouseDownPoint.x(), m_mouseDownPoint.y());
    t.setX(travel.x());
    t.setY(travel.y());
}

namespace {

// The pointer's travel along the axes of the start geometry.
QPointF travelAlong(const QPointF& from, const QPointF& to, const DragGeometry& start)
{
    // Turning back by the start rotation yields travel along the object's own width and height.
    // For an object at 90 degrees, 10 units downwards become (10, 0), so its width grows by 10.
    return turned(to - from, -start.rotation());
}

} // namespace

void ObjectHandles::applyResizeRight(const tk::MouseEvent& event, DragGeometry& t) const
{
    const QPointF d = travelAlong(toContainer(m_mouseDownPoint.x(), m_mouseDownPoint.y()),
                                  toContainer(event.stageX, event.stageY), *m_originalGeometry);
    t.setWidth(t.width() + d.x());
}

void ObjectHandles::applyResizeDown(const tk::MouseEvent& event, DragGeometry& t) const
{
    const QPointF d = travelAlong(toContainer(m_mouseDownPoint.x(), m_mouseDownPoint.y()),
                                  toContainer(event.stageX, event.stageY), *m_originalGeometry);
    t.setHeight(t.height() + d.y());
}

void ObjectHandles::applyResizeLeft(const tk::MouseEvent& event, DragGeometry& t) const
{
    const QPointF d = travelAlong(toContainer(m_mouseDownPoint.x(), m_mouseDownPoint.y()),
                                  toContainer(event.stageX, event.stageY), *m_originalGeometry);
    // Pulling the left edge outwards is a negative travel, so it is subtracted: 30 to the left
    // gives a width change of +30. The origin follows later in applyAnchorPoint.
    t.setWidth(t.width() - d.x());
}

void ObjectHandles::applyResizeUp(const tk::MouseEvent& event, DragGeometry& t) const
{
    const QPointF d = travelAlong(toContainer(m_mouseDownPoint.x(), m_mouseDownPoint.y()),
                                  toContainer(event.stageX, event.stageY), *m_originalGeometry);
    // Upward travel is negative as well, so it adds to the height.
    t.setHeight(t.height() - d.y());
}

double ObjectHandles::getAngleInRadians(double stageX, double stageY) const
{
    const DragGeometry& o = *m_originalGeometry;
    // The origin is a corner of the box, so half the size has to be turned with the box before it
    // is added. A 100 x 40 box at (0, 0) turned by 90 degrees has its centre at (-20, 50).
    const QPointF centre = QPointF(o.x(), o.y()) + turned(QPointF(o.width() / 2, o.height() / 2), o.rotation());
    QPointF p = toContainer(stageX, stageY);
    // Components are drawn at their model's position less the scroll, so the scroll is added here
    // to compare the pointer with the model's centre. The move and resize steps need no such term,
    // as they use differences.
    if (auto* group = dynamic_cast<tk::Group*>(containerLocked().get()))
        p += QPointF(group->horizontalScrollPosition(), group->verticalScrollPosition());
    return std::atan2(p.y() - centre.y(), p.x() - centre.x());
}

void ObjectHandles::applyRotate(const tk::MouseEvent& event, DragGeometry& t) const
{
    // The start rotation cancels out and the pointer's turn since the press remains. With 30
    // degrees at the start, 40 stored and the pointer now at 55, the change is 30 - 40 + 55 = 15 +
    // 30 = 45, which is 55 less the 10 at the press.
    t.setRotation(toDegrees(toRadians(m_originalGeometry->rotation()) - toRadians(m_mouseDownRotation) +
                            getAngleInRadians(event.stageX, event.stageY)));
}

// Gives the part of a size change by which the origin must shift so that the side opposite the
// handle stays where it is. Left gives -1 in x: 30 wider means 30 further left. An edge handle has
// -0.5 on the other axis, so if a constraint changes that size too, the growth spreads evenly to
// both sides.
QPointF ObjectHandles::getAnchorProportion(std::uint32_t role)
{
    const bool up = HandleRoles::isResizeUp(role);
    const bool down = HandleRoles::isResizeDown(role);
    const bool left = HandleRoles::isResizeLeft(role);
    const bool right = HandleRoles::isResizeRight(role);
    if (up)
        return left ? QPointF(-1, -1) : right ? QPointF(0, -1) : QPointF(-0.5, -1);
    if (down)
        return left ? QPointF(-1, 0) : right ? QPointF(0, 0) : QPointF(-0.5, 0);
    if (left)
        return QPointF(-1, -0.5);
    return QPointF(0, -0.5);
}

void ObjectHandles::applyAnchorPoint(const DragGeometry& o, DragGeometry& t, std::uint32_t role) const
{
    if (HandleRoles::isRotate(role)) {
        // Moves the origin so that the turn happens about the centre. For a 100 x 40 box at 0
        // degrees turned by 90, half the size (50, 20) becomes (-20, 50), so the origin shifts by
        // (70, -30) and the centre is still at (50, 20).
        const QPointF half(o.width() / 2, o.height() / 2);
        const QPointF shift = turned(half, o.rotation()) - turned(half, o.rotation() + t.rotation());
        t.setX(shift.x());
        t.setY(shift.y());
    }
    if (HandleRoles::isResize(role)) {
        const QPointF a = getAnchorProportion(role);
        // The shift is worked out along the object's own axes and then turned into the
        // container's, since x and y are measured there.
        const QPointF v = turned(QPointF(a.x() * t.width(), a.y() * t.height()), o.rotation());
        t.setX(t.x() + v.x());
        t.setY(t.y() + v.y());
    }
}

void ObjectHandles::applyTranslationForSingleObject(const rt::Value& object, const DragGeometry& t,
                                                    const DragGeometry& s)
{
    // Writes start plus change, never the current value plus change, so any number of moves in one
    // drag gives the same result as a single long one.
    writeNumber(object, QStringLiteral("x"), t.x() + s.x());
    writeNumber(object, QStringLiteral("y"), t.y() + s.y());
    writeNumber(object, QStringLiteral("width"), t.width() + s.width());
    writeNumber(object, QStringLiteral("height"), t.height() + s.height());
    if (isRotatable(object))
        writeNumber(object, QStringLiteral("rotation"), t.rotation() + s.rotation());
    // Places component and handles even if the writes above announced nothing.
    updateHandlePositions(keyOf(object));
}

void ObjectHandles::applyTranslation(const DragGeometry& t, std::uint32_t role)
{
    const rt::ArrayPtr selection = getCurrentSelection();
    if (selection->isEmpty())
        return;
    if (selection->length() == 1) {
        applyTranslationForSingleObject(selection->at(0), t, *m_originalGeometry);
        return;
    }
    // The box takes the whole change first; each object then gets its share, worked out from the
    // start geometry and not from the box just written.
    applyTranslationForSingleObject(rt::toValue(m_multiSelectModel), t, *m_originalGeometry);
    // A copy: listeners of the objects' changes may change the selection.
    for (const rt::Value& object : rt::ValueList(selection->items())) {
        // An object that joined the selection after the press has no start geometry and is passed
        // over.
        const auto start = m_originalModelGeometry.find(keyOf(object));
        if (start == m_originalModelGeometry.end())
            continue;
        const DragGeometryPtr share = calculateTranslationFromMultiTranslation(t, object);
        // Objects in a group still obey the default constraints and their own, applied to their
        // share against their own start geometry.
        applySingleObjectConstraints(object, *start->second, *share, role);
        applyTranslationForSingleObject(object, *share, *start->second);
    }
}

// Works out how one object has to change when the box around the selection does. Three of its
// corners are carried through the box's change, and position, size and rotation are read back from
// where they land.
DragGeometryPtr ObjectHandles::calculateTranslationFromMultiTranslation(const DragGeometry& t,
                                                                        const rt::Value& object) const
{
    const DragGeometry& o = *m_originalGeometry;
    auto share = rt::make<DragGeometry>();
    const auto found = m_originalModelGeometry.find(keyOf(object));
    if (found == m_originalModelGeometry.end())
        return share;
    const DragGeometry& m = *found->second;
    // A box without extent along an axis (objects on one line) keeps that
    // axis' scale at 1, so the shares stay numbers.
    const double sx = o.width() == 0 ? 1 : (o.width() + t.width()) / o.width();
    const double sy = o.height() == 0 ? 1 : (o.height() + t.height()) / o.height();
    // Takes a point in the object's own frame to its new place in the container. With a box of 100
    // x 100 at (0, 0) made 100 wider, sx is 2: a 20 x 10 object at (50, 0) has its origin go to x
    // = 100 and its right corner from 70 to 140, so its share is x +50 and width +20.
    const auto map = [&](const QPointF& p) {
        const QPointF inBox = turned(p, t.rotation() + m.rotation()) + QPointF(m.x() - o.x(), m.y() - o.y());
        const QPointF r = turned(inBox, t.rotation());
        return QPointF(r.x() * sx, r.y() * sy) + QPointF(o.x() + t.x(), o.y() + t.y());
    };
    const QPointF q0 = map(QPointF(0, 0));
    const QPointF q1 = map(QPointF(m.width(), 0));
    const QPointF q2 = map(QPointF(0, m.height()));
    share->setX(q0.x() - m.x());
    share->setY(q0.y() - m.y());
    share->setWidth(distance(q0, q1) - m.width());
    share->setHeight(distance(q0, q2) - m.height());
    // map turns the object's top edge by the box's rotation twice, once with the point and once
    // with the box, so one of them is taken off again. An object at 10 degrees in a box turned by
    // 30 reads 70, and 70 - 10 - 30 leaves a share of 30.
    share->setRotation(toDegrees(std::atan2(q1.y() - q0.y(), q1.x() - q0.x())) - m.rotation() - t.rotation());
    return share;
}

// --- Selection and handles

void ObjectHandles::onSelection(const std::shared_ptr<ObjectSelectionEvent>& event)
{
    if (m_disposed)
        return;
    setupHandles();
    if (event->context().toString() == ObjectSelectionEvent::SELECTION_CLEARED)
        m_lastSelectedModel = nullptr;
}

// Brings the shown handles in line with the selection: none, those of the single model, or those
// of the box.
void ObjectHandles::setupHandles()
{
    std::vector<IHandleablePtr> registered;
    for (const rt::Value& object : *getCurrentSelection()) {
        // Selected objects without a living registration are passed over, so two selected objects
        // of which one is registered are treated as a single model.
        if (IHandleablePtr model = modelOf(keyOf(object)))
            registered.push_back(std::move(model));
    }
    const rt::Object* box = m_multiSelectModel.get();
    if (registered.empty()) {
        removeHandles(m_lastSelectedModel);
        removeHandles(box);
        return;
    }
    if (registered.size() == 1) {
        const rt::Object* key = keyOf(registered.front());
        removeHandles(box);
        if (m_lastSelectedModel != key)
            removeHandles(m_lastSelectedModel);
        createHandlesFor(registered.front());
        m_lastSelectedModel = key;
        return;
    }
    removeHandles(m_lastSelectedModel);
    // The box must have its size before its handles are made, as they are placed from it.
    if (DragGeometryPtr geometry = m_selectionManager->getGeometry())
        m_multiSelectModel->copyFrom(*geometry);
    createHandlesFor(m_multiSelectModel);
    m_lastSelectedModel = box;
}

void ObjectHandles::createHandlesFor(const IHandleablePtr& model)
{
    const rt::Object* key = keyOf(model);
    // Shown again for the same model: the old handles go first, so none is doubled.
    removeHandles(key);
    // A copy, because the reference leads into the register entry or defaultHandles, and making
    // handles runs factories that could change either.
    const HandleDefinitions::Set set = getHandleDefinitions(key);
    for (const HandleDescriptionPtr& description : set)
        createHandle(model, description);
    updateHandlePositions(key);
}

void ObjectHandles::createHandle(const IHandleablePtr& model, const HandleDescriptionPtr& description)
{
    const rt::IFactoryPtr& factory = description->handleFactory() ? description->handleFactory() : m_handleFactory;
    const rt::Value made = factory->newInstance();
    const auto handle = made.as<IHandle>();
    // A factory product that is no handle is dropped, and the set is shown without it.
    if (!handle)
        return;
    const rt::Object* key = keyOf(model);
    const auto object = std::const_pointer_cast<rt::Object>(key->self<rt::Object>());
    // Model and description are set before the handle is added and drawn, so both are there when
    // it draws itself. Its position comes afterwards, from createHandlesFor.
    handle->setTargetModel(rt::toValue(object));
    handle->setHandleDescriptor(description);
    handle->addEventListener(tk::MouseEvent::MOUSE_DOWN, rt::Listener(this, &ObjectHandles::onHandleDown));
    ShownHandles& shown = m_handles[key];
    shown.model = object;
    shown.handles.push_back(handle);
    if (auto handler = m_handler.lock())
        childManager->addChild(handler, made.toObject());
    handle->redraw();
}

void ObjectHandles::removeHandles(const rt::Object* modelKey)
{
    if (!modelKey)
        return;
    const auto it = m_handles.find(modelKey);
    if (it == m_handles.end())
        return;
    const std::vector<IHandlePtr> handles = std::move(it->second.handles);
    // Forgotten before the handles are taken off the screen, so a nested call for the same key
    // finds nothing left to do.
    m_handles.erase(it);
    auto handler = m_handler.lock();
    for (const IHandlePtr& handle : handles) {
        handle->removeEventListener(tk::MouseEvent::MOUSE_DOWN, rt::Listener(this, &ObjectHandles::onHandleDown));
        if (handler)
            childManager->removeChild(handler, std::dynamic_pointer_cast<rt::Object>(handle));
    }
}

void ObjectHandles::redrawHandle(const IHandleablePtr& model)
{
    for (const IHandlePtr& handle : handlesOf(model))
        handle->redraw();
}

// A scroll below zero, or one that is no number, counts as 0: std::max keeps its first argument in
// both cases. A container that is not a group has no scroll.
QPointF ObjectHandles::getContainerScrollAmount() const
{
    if (auto* group = dynamic_cast<tk::Group*>(containerLocked().get()))
        return QPointF(std::max(0.0, group->horizontalScrollPosition()),
                       std::max(0.0, group->verticalScrollPosition()));
    return QPointF();
}

// Puts the component at its model's origin and each handle at its place on the model, both less
// the container's scroll. Either part may be missing: a model without an entry can still have
// handles, and one without handles still has its component placed.
void ObjectHandles::updateHandlePositions(const rt::Object* modelKey)
{
    Entry* entry = entryOf(modelKey);
    const auto shown = m_handles.find(modelKey);
    if (!entry && shown == m_handles.end())
        return;
    const std::shared_ptr<rt::Object> object = entry ? entry->model.lock() : shown->second.model.lock();
    const auto* model = dynamic_cast<const IHandleable*>(object.get());
    if (!model)
        return;
    const QPointF scroll = getContainerScrollAmount();
    if (entry) {
        auto component = entry->component.lock();
        // A connector is left where it is, although its handles below are still placed from the
        // model.
        if (component && !dynamic_cast<IConnector*>(component.get())) {
            component->setX(model->x() - scroll.x());
            component->setY(model->y() - scroll.y());
        }
    }
    if (shown == m_handles.end())
        return;
    const auto* rotatable = dynamic_cast<const IRotatableHandleable*>(model);
    // A rotation that is no number would spoil every coordinate, so such a model is placed as if
    // unrotated.
    const bool turns = rotatable && !std::isnan(rotatable->rotation());
    for (const IHandlePtr& handle : shown->second.handles) {
        tk::DisplayObject* display = handle->displayObject();
        const HandleDescriptionPtr& description = handle->handleDescriptor();
        if (!display || !description)
            continue;
        const QPointF p = description->pointIn(model->width(), model->height());
        if (turns) {
            // The place is turned about the model's origin. For a 100 x 40 model at (10, 10), the
            // rotation handle's point (120, 20) gives (130, 30) unrotated and (-10, 130) at 90
            // degrees.
            const QPointF at = QPointF(model->x(), model->y()) + turned(p, rotatable->rotation()) - scroll;
            display->setX(at.x());
            display->setY(at.y());
            display->setRotation(rotatable->rotation());
        } else {
            display->setX(model->x() + p.x() - scroll.x());
            display->setY(model->y() + p.y() - scroll.y());
        }
    }
}

// --- Model and container changes

void ObjectHandles::onModelChange(const rt::Object* modelKey, const rt::EventPtr& event)
{
    if (m_disposed)
        return;
    const auto change = std::dynamic_pointer_cast<rt::PropertyChangeEvent>(event);
    if (!change)
        return;
    const QString property = change->property.toString();
    // Geometry changes move the handles, while a changed lock only has them drawn again; other
    // properties are ignored.
    if (property == u"x" || property == u"y" || property == u"width" || property == u"height" ||
        property == u"rotation") {
        updateHandlePositions(modelKey);
    } else if (property == u"locked") {
        if (IHandleablePtr model = modelOf(modelKey))
            redrawHandle(model);
    }
}

void ObjectHandles::onContainerChange(const rt::EventPtr&)
{
    if (m_disposed)
        return;
    // The keys are gathered first because updateHandlePositions looks up through entryOf, which
    // may erase from m_visuals and would break this loop. Entries without a living component are
    // left out.
    std::vector<const rt::Object*> keys;
    for (const auto& [key, entry] : m_visuals) {
        if (!entry->component.expired())
            keys.push_back(key);
    }
    for (const rt::Object* key : keys)
        updateHandlePositions(key);
}

} // namespace os::ui::graphic::editor
