#pragma once

#include "os/ui/mvc/view/View.h"

namespace qiv::vesk::broadcast {

// The listener-report composer, named by its `path`. Once a report is
// written the composer hands its text and its attachment document (none
// without attachments) to `sendFunction`, a function(text, xml).
class BroadcastView : public os::ui::mvc::view::View {
    RT_OBJECT
public:
    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    const rt::Value& sendFunction() const { return m_sendFunction; }
    void setSendFunction(const rt::Value& sendFunction) { m_sendFunction = sendFunction; }

private:
    QString m_path;
    rt::Value m_sendFunction = rt::Value::null();
};

} // namespace qiv::vesk::broadcast
