/*
 * Flattens the display list into the objects a user could see, then answers searches from that
 * flat list. The constructor picks the stage children above the topmost modal layer and walks each
 * one depth first, narrowing the clip on the way down. Parents are therefore recorded before their
 * children and lower siblings before higher ones, an order the search relies on. The list is taken
 * once, so a changed stage needs a new search.
 */
#include "StageSearch.h"

#include "tk/core/UIComponent.h"
#include "tk/display/StageRoot.h"
#include "tk/popups/PopUpManager.h"

#include <algorithm>

namespace journeys {

namespace {

// The index of the stage's child that is the topmost modal layer, -1 without one.
int topModalLayer(const tk::StageRoot& stage)
{
    // With children [app, layer A, pop-up A, layer B, pop-up B] this gives 3, and the constructor
    // starts at 4, so only pop-up B is searched. Without a modal layer, -1 makes it start at 0.
    const auto& children = stage.children();
    int top = -1;
    for (const tk::UIComponentPtr& popUp : tk::PopUpManager::getInstance().popUps()) {
        const tk::DisplayObjectPtr layer = tk::PopUpManager::getInstance().modalLayerOf(popUp.get());
        const auto at = std::find(children.begin(), children.end(), layer);
        // Pop-ups without a layer, or whose layer is not a direct child of the stage, do not
        // count.
        if (layer && at != children.end())
            top = std::max(top, static_cast<int>(at - children.begin()));
    }
    return top;
}

} // namespace

StageSearch::StageSearch(tk::StageRoot& stage)
{
    const QRectF screen(0, 0, stage.stageWidth(), stage.stageHeight());
    const auto& children = stage.children();
    for (std::size_t i = static_cast<std::size_t>(topModalLayer(stage) + 1); i < children.size(); ++i)
        visit(*children[i], screen);
}

void StageSearch::visit(tk::DisplayObject& object, const QRectF& clip)
{
    // Returning here drops the whole subtree, so children of a hidden object are not recorded even
    // if they are visible themselves.
    if (!object.visible() || object.alpha() <= 0)
        return;
    const QRectF area = object.getBounds(object.stage()).intersected(clip);
    if (area.isEmpty())
        return;
    m_seen.push_back({&object, area});
    const auto* container = dynamic_cast<tk::DisplayObjectContainer*>(&object);
    if (!container)
        return;
    // Children are held to the inherited clip, not to this object's own area, so one that sticks
    // out of its parent still counts. A scroll rectangle is in the object's own coordinates and is
    // mapped to the stage before it narrows the clip.
    QRectF inner = clip;
    if (const auto& scroll = object.scrollRect())
        inner = inner.intersected(object.concatenatedTransform().mapRect(*scroll));
    // The list may change while a child's properties are read: walk a copy.
    const std::vector<tk::DisplayObjectPtr> children = container->children();
    for (const tk::DisplayObjectPtr& child : children)
        visit(*child, inner);
}

const StageSearch::Seen* StageSearch::find(const Target& target) const
{
    std::vector<const Seen*> matches;
    for (const Seen& seen : m_seen)
        if (target.matches(*seen.object))
            matches.push_back(&seen);
    // The innermost match (a screen titled like its button holds the button),
    // the topmost of those in paint order.
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        // Parents precede their children in m_seen, so going backwards meets an inner match before
        // those that hold it. For a panel, its button and the button's label all showing "Save",
        // the label is returned.
        const auto holdsAnother = std::any_of(matches.begin(), matches.end(), [&](const Seen* other) {
            return other != *it && other->object->isDescendantOf((*it)->object);
        });
        if (!holdsAnother)
            return *it;
    }
    return nullptr;
}

QString StageSearch::describe(const tk::DisplayObject& object, const QRectF& area)
{
    QString line = Target::shortClassName(object);
    if (!object.id().isEmpty())
        line += QStringLiteral(" id \"%1\"").arg(object.id());
    const QString text = Target::shownText(object);
    if (!text.isEmpty())
        line += QStringLiteral(" text \"%1\"").arg(text);
    // The arguments apply to this literal alone, so a "%1" inside an id or text is left as it is.
    // Places are rounded to whole units.
    return line + QStringLiteral(" at (%1, %2) %3x%4")
                      .arg(area.x(), 0, 'f', 0)
                      .arg(area.y(), 0, 'f', 0)
                      .arg(area.width(), 0, 'f', 0)
                      .arg(area.height(), 0, 'f', 0);
}

QStringList StageSearch::describe() const
{
    QStringList lines;
    for (const Seen& seen : m_seen)
        if (!seen.object->id().isEmpty() || !Target::shownText(*seen.object).isEmpty())
            lines << describe(*seen.object, seen.area);
    // Objects of the same class, id, text and rounded place give equal lines, and one is enough
    // for a message.
    lines.removeDuplicates();
    return lines;
}

} // namespace journeys
