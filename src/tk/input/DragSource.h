#pragma once

#include "rt/core/Object.h"

#include <QHash>
#include <QStringList>

namespace tk {

// The data of a drag, by format ("itemsByIndex" for the items a list drags).
class DragSource : public rt::Object {
    RT_OBJECT
public:
    // A second addData for a format replaces the first.
    void addData(const rt::Value& data, const QString& format);
    bool hasFormat(const QString& format) const { return m_data.contains(format); }
    // Undefined when the format is absent.
    rt::Value dataForFormat(const QString& format) const { return m_data.value(format); }
    // In the order they were added.
    const QStringList& formats() const { return m_formats; }

private:
    QHash<QString, rt::Value> m_data;
    QStringList m_formats;
};

using DragSourcePtr = std::shared_ptr<DragSource>;

} // namespace tk
