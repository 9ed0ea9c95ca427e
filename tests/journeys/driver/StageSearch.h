#pragma once

#include "Target.h"

#include <QRectF>
#include <QStringList>

#include <vector>

namespace tk {
class DisplayObject;
class StageRoot;
} // namespace tk

namespace journeys {

// The display list as the user sees it: objects that are visible down from
// the stage, not fully transparent, with some of their area on the stage
// and inside every clipping ancestor, and not beneath a modal pop-up's layer
// (while one is up, only what lies above it counts). Objects come in paint
// order, the topmost last.
//
// Holds raw pointers into the list: use it at once, before the list changes.
class StageSearch {
public:
    struct Seen {
        tk::DisplayObject* object = nullptr;
        // The visible part, in stage units.
        QRectF area;
    };

    explicit StageSearch(tk::StageRoot& stage);

    const std::vector<Seen>& seen() const { return m_seen; }
    // The topmost of the innermost objects that match (a screen whose title
    // is its button's label holds the button: the button's label is found);
    // null when none does.
    const Seen* find(const Target& target) const;
    // One line per object that shows an id or a text, with its class and
    // place, for the message of a miss.
    QStringList describe() const;

    // An object as a message names it: class, id, text and place.
    static QString describe(const tk::DisplayObject& object, const QRectF& area);

private:
    void visit(tk::DisplayObject& object, const QRectF& clip);

    std::vector<Seen> m_seen;
};

} // namespace journeys
