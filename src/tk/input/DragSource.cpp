/*
 * Keeps the data of a drag by format, beside a list that remembers the order of the formats.
 */
#include "tk/input/DragSource.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(DragSource, "tk.input::DragSource", b)
{
    b.base<rt::Object>()
        .property("formats", [](const DragSource& s) { return rt::Array::fromStrings(s.formats()); })
        .method("addData", &DragSource::addData)
        .method("hasFormat", &DragSource::hasFormat)
        .method("dataForFormat", &DragSource::dataForFormat);
}

void DragSource::addData(const rt::Value& data, const QString& format)
{
    // A repeated format keeps its first place in the list; only its value changes.
    if (!m_data.contains(format))
        m_formats.append(format);
    m_data.insert(format, data);
}

} // namespace tk
