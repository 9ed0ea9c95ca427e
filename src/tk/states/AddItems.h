#pragma once

#include "rt/core/Object.h"
#include "tk/display/DisplayObject.h"
#include "tk/states/IOverride.h"
#include "tk/states/OverrideTarget.h"

#include <functional>

namespace tk {

// A state override that adds a child: made by its factory the first time
// the state is entered, taken off (not destroyed) when the state is left and
// put back on the next entry. With destructionPolicy "auto" it is dropped on
// leaving and made again on the next entry. A skin adds a part after (or
// before) a sibling it names by id or gives as an object; a sibling that is
// not in the destination at that moment puts the item at the end.
class AddItems : public rt::Object, public IOverride {
    RT_OBJECT
public:
    enum class Position { First, Last, Before, After };
    using Factory = std::function<DisplayObjectPtr()>;

    AddItems(Factory factory = {}, OverrideTarget destination = {}, Position position = Position::Last,
             OverrideTarget relativeTo = {});

    void apply(UIComponent& client) override;
    void remove(UIComponent& client) override;

    // The item made so far (null before the first entry).
    const DisplayObjectPtr& item() const { return m_item; }

    Factory factory;
    // The container the item goes into (none: the state's component).
    OverrideTarget destination;
    Position position;
    // The sibling for Before / After: an id (or name) among the destination's
    // children, or the sibling itself; none, or not a child: the end.
    OverrideTarget relativeTo;
    QString destructionPolicy = QStringLiteral("never");

private:
    DisplayObjectPtr m_item;
};

} // namespace tk
