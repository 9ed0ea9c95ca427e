#include "tk/input/DragSource.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(DragSource, "tk.input::DragSource", b)
{
    b.base<rt::Object>()
        .property("formats", [](const DragSource& s) { return rt::Array::fromStrings(s.formats()); })
        .method("addData",
                [](DragSource& s, const rt::ValueList& args) {
                    s.addData(args.empty() ? rt::Value() : args[0], args.size() > 1 ? args[1].toString() : QString());
                    return rt::Value();
                })
        .method("hasFormat",
                [](DragSource& s, const rt::ValueList& args) {
                    return rt::Value(!args.empty() && s.hasFormat(args[0].toString()));
                })
        .method("dataForFormat", [](DragSource& s, const rt::ValueList& args) {
            return args.empty() ? rt::Value() : s.dataForFormat(args[0].toString());
        });
}

void DragSource::addData(const rt::Value& data, const QString& format)
{
    if (!m_data.contains(format))
        m_formats.append(format);
    m_data.insert(format, data);
}

} // namespace tk
