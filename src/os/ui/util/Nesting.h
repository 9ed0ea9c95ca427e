#pragma once

#include "rt/collections/IList.h"
#include "rt/xml/Xml.h"

namespace os::ui::util {

// How deep records that read their nested elements into records of their
// own (navigation entries, sub-applications) may go. Each level of such a
// read is a few calls deep in the stack, and the element comes from the
// server: past MAX_DEPTH levels a record reads no nested records and keeps
// the nested elements as they are, so a hostile or broken document neither
// exhausts the stack nor loses what it holds.
//
// Each such record holds one Nesting: its level, and whether it left its
// nested elements unread.
class Nesting {
public:
    static constexpr int MAX_DEPTH = 64;

    // One level below the parent's record.
    void nestBelow(const Nesting& parent) { m_depth = parent.m_depth + 1; }
    // Whether the record may read the `element` children of `container`
    // into records. When it may not (it has some and is too deep), one
    // warning names the element and the record's children are emptied.
    bool mayRead(const rt::XmlPtr& container, const QString& element, const rt::IListPtr& children);
    // The nested elements were left unread: writing must leave them too.
    bool left() const { return m_left; }

private:
    int m_depth = 0;
    bool m_left = false;
};

} // namespace os::ui::util
