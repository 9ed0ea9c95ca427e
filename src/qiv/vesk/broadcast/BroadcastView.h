#pragma once

#include "os/ui/mvc/view/View.h"

namespace qiv::vesk::broadcast {

// The listener-report composer, named by its `path`.
class BroadcastView : public os::ui::mvc::view::View {
    RT_OBJECT
public:
    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }

private:
    QString m_path;
};

} // namespace qiv::vesk::broadcast
