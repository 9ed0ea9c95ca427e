#pragma once

#include "rt/xml/Xml.h"

namespace os::ui::util {

// How deep records that read their nested elements into records of their
// own (navigation entries, sub-applications) may go. Each level of such a
// read is a few calls deep in the stack, and the element comes from the
// server: past MAX_DEPTH levels a record reads no nested records and keeps
// the nested elements as they are, so a hostile or broken document neither
// exhausts the stack nor loses what it holds.
class Nesting {
public:
    Nesting() = delete;

    static constexpr int MAX_DEPTH = 64;

    // True, with one warning naming the element, when a record `depth`
    // levels below the top may not read the `element` children of
    // `container` into records, because it has some and is too deep.
    static bool refuses(int depth, const rt::XmlPtr& container, const QString& element);
};

} // namespace os::ui::util
