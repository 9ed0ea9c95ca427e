/*
 * Holds the list of selected objects, guards what may enter it and works out the geometry that
 * stands for it. Adding and removing alter the current array in place, while setting and clearing
 * put a new one there; a SELECTION event whose context names the kind of change follows. Geometry
 * is computed on request from the objects' present properties, so nothing here has to be refreshed
 * when an object moves.
 */
#include "os/ui/graphic/editor/ObjectHandlesSelectionManager.h"

#include "os/ui/graphic/editor/ObjectSelectionEvent.h"
#include "rt/core/Class.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace os::ui::graphic::editor {

namespace {

// The object's number under that name, when it has one.
bool readNumber(const rt::Value& object, const QString& name, double& into)
{
    // On failure into is left untouched, so callers preset it with the default they want.
    if (!object.isObject() || !object.has(name))
        return false;
    into = object.get(name).toNumber();
    return true;
}

// Its rotation in degrees; none, or no number, is 0.
double rotationOf(const rt::Value& object)
{
    // NaN becomes 0 here because it would otherwise spread through sine and cosine to every corner
    // of the combined box.
    double rotation = 0;
    if (!readNumber(object, QStringLiteral("rotation"), rotation) || std::isnan(rotation))
        return 0;
    return rotation;
}

} // namespace

RT_DEFINE_CLASS(ObjectHandlesSelectionManager, "os.ui.graphic.editor::ObjectHandlesSelectionManager", b)
{
    b.base<rt::EventDispatcher>()
        .method("addToSelected", &ObjectHandlesSelectionManager::addToSelected)
        .method("isSelected", &ObjectHandlesSelectionManager::isSelected)
        .method("setSelected", &ObjectHandlesSelectionManager::setSelected)
        .method("removeFromSelected", &ObjectHandlesSelectionManager::removeFromSelected)
        .method("clearSelection", &ObjectHandlesSelectionManager::clearSelection)
        .method("isSelectionLocked", &ObjectHandlesSelectionManager::isSelectionLocked)
        .method("getGeometry", &ObjectHandlesSelectionManager::getGeometry);
}

ObjectHandlesSelectionManager::ObjectHandlesSelectionManager() = default;
ObjectHandlesSelectionManager::~ObjectHandlesSelectionManager() = default;

bool ObjectHandlesSelectionManager::isLocked(const rt::Value& object)
{
    // Only a property strictly equal to true locks an object; a missing one, or a value such as 1
    // that merely converts to true, does not.
    return object.isObject() && object.has(QStringLiteral("locked")) &&
           object.get(QStringLiteral("locked")).strictEquals(rt::Value(true));
}

void ObjectHandlesSelectionManager::dispatchSelection(const rt::Value& data, const QString& context)
{
    dispatchEvent(
        rt::makeEvent<ObjectSelectionEvent>(kernel::event::SelectionEvent::SELECTION, data, rt::Value(context)));
}

void ObjectHandlesSelectionManager::addToSelected(const rt::Value& object)
{
    // A repeated add changes nothing and fires no event.
    if (isSelected(object))
        return;
    // Locked and unlocked never mix; an empty selection takes either.
    if (!currentlySelected->isEmpty() && isSelectionLocked() != isLocked(object))
        return;
    currentlySelected->push(object);
    dispatchSelection(object, ObjectSelectionEvent::ADDED_TO_SELECTION);
}

bool ObjectHandlesSelectionManager::isSelected(const rt::Value& object) const
{
    return currentlySelected->contains(object, true);
}

void ObjectHandlesSelectionManager::setSelected(const rt::Value& object)
{
    // With the fresh array the selection is empty, so addToSelected can refuse the object neither
    // as a duplicate nor for its lock state. The objects dropped get no removal event; listeners
    // hear only of the addition.
    currentlySelected = rt::Array::create();
    addToSelected(object);
}

void ObjectHandlesSelectionManager::removeFromSelected(const rt::Value& object)
{
    const qsizetype index = currentlySelected->indexOf(object, true);
    // Removing an object that is not selected is silent.
    if (index < 0)
        return;
    currentlySelected->removeAt(index);
    dispatchSelection(object, ObjectSelectionEvent::REMOVED_FROM_SELECTION);
}

void ObjectHandlesSelectionManager::clearSelection()
{
    // The event keeps the array that held the objects; the selection moves on to a new one.
    const auto event =
        rt::makeEvent<ObjectSelectionEvent>(kernel::event::SelectionEvent::SELECTION, rt::toValue(currentlySelected),
                                            rt::Value(ObjectSelectionEvent::SELECTION_CLEARED));
    // Replaced before the dispatch, so listeners reading currentlySelected find it empty while the
    // event still carries the old objects. The event goes out even when nothing was selected.
    currentlySelected = rt::Array::create();
    dispatchEvent(event);
}

bool ObjectHandlesSelectionManager::isSelectionLocked() const
{
    for (const rt::Value& object : *currentlySelected) {
        // One locked object answers for the whole list, since addToSelected refuses a mix; an
        // empty selection counts as unlocked.
        if (isLocked(object))
            return true;
    }
    return false;
}

DragGeometryPtr ObjectHandlesSelectionManager::getGeometry() const
{
    if (currentlySelected->isEmpty())
        return nullptr;
    // A single object keeps its own rotation, whereas the box around several is upright.
    if (currentlySelected->length() == 1)
        return getGeometryForObject(currentlySelected->at(0));
    return calculateMultiGeometry();
}

DragGeometryPtr ObjectHandlesSelectionManager::getGeometryForObject(const rt::Value& object)
{
    // Properties the object lacks keep the values a new DragGeometry starts with.
    auto geometry = rt::make<DragGeometry>();
    double value = 0;
    if (readNumber(object, QStringLiteral("x"), value))
        geometry->setX(value);
    if (readNumber(object, QStringLiteral("y"), value))
        geometry->setY(value);
    if (readNumber(object, QStringLiteral("width"), value))
        geometry->setWidth(value);
    if (readNumber(object, QStringLiteral("height"), value))
        geometry->setHeight(value);
    geometry->setRotation(rotationOf(object));
    if (object.isObject() && object.has(QStringLiteral("locked")))
        geometry->setLocked(object.get(QStringLiteral("locked")).toBoolean());
    return geometry;
}

DragGeometryPtr ObjectHandlesSelectionManager::calculateMultiGeometry() const
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    double minX = inf;
    double minY = inf;
    double maxX = -inf;
    double maxY = -inf;
    for (const rt::Value& object : *currentlySelected) {
        // Declared inside the loop so that a missing property counts as 0 instead of keeping the
        // previous object's value.
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        readNumber(object, QStringLiteral("x"), x);
        readNumber(object, QStringLiteral("y"), y);
        readNumber(object, QStringLiteral("width"), width);
        readNumber(object, QStringLiteral("height"), height);
        const double theta = toRadians(rotationOf(object));
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        // The corners turned about the object's own origin: the upright box around them.
        const double corners[4][2] = {{0, 0}, {0, height}, {width, 0}, {width, height}};
        for (const auto& p : corners) {
            // Rotate first, then shift by the position. An object at (10, 20), 30 wide and 40
            // high, turned by 90 degrees has corners (10, 20), (-30, 20), (10, 50) and (-30, 50),
            // which gives a box at (-30, 20), 40 wide and 30 high.
            const double px = p[0] * c - p[1] * s + x;
            const double py = p[0] * s + p[1] * c + y;
            // With the running bound as first argument, a NaN coordinate compares false and leaves
            // the bound as it was.
            minX = std::min(minX, px);
            minY = std::min(minY, py);
            maxX = std::max(maxX, px);
            maxY = std::max(maxY, py);
        }
    }
    // The rotation is 0 because the turning is already contained in the corners.
    return rt::make<DragGeometry>(minX, minY, maxX - minX, maxY - minY, 0, isSelectionLocked());
}

double ObjectHandlesSelectionManager::toRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace os::ui::graphic::editor
