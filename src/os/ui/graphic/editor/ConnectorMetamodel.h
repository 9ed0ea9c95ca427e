#pragma once

#include "os/ui/mvc/model/ItemMetamodel.h"

namespace os::ui::graphic::editor {

// The description of a connector, classifier "connector": its `name` (the
// item's) and the names of the two components it joins, written as the
// "source" and "target" attributes of its element. An empty name writes
// nothing and an empty or missing attribute reads nothing, so a name that
// is not known yet never wipes one already saved or held.
class ConnectorMetamodel : public mvc::model::ItemMetamodel {
    RT_OBJECT
public:
    static inline const QString CONNECTOR = QStringLiteral("connector");

    ConnectorMetamodel();
    ~ConnectorMetamodel() override;

    QString source() const { return m_source; }
    void setSource(const QString& source);
    QString target() const { return m_target; }
    void setTarget(const QString& target);

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_source;
    QString m_target;
};

using ConnectorMetamodelPtr = std::shared_ptr<ConnectorMetamodel>;

} // namespace os::ui::graphic::editor
