#pragma once

#include "tk/media/URLResource.h"

namespace tk {

// An address on a streaming server with its stream type: "live", "recorded"
// or "liveOrRecorded" (the server decides).
class StreamingURLResource : public URLResource {
    RT_OBJECT
public:
    static inline const QString LIVE = QStringLiteral("live");
    static inline const QString RECORDED = QStringLiteral("recorded");
    static inline const QString LIVE_OR_RECORDED = QStringLiteral("liveOrRecorded");

    explicit StreamingURLResource(QString url = {}, QString streamType = LIVE_OR_RECORDED);
    ~StreamingURLResource() override;

    const QString& streamType() const { return m_streamType; }
    void setStreamType(const QString& type) { m_streamType = type; }

private:
    QString m_streamType;
};

using StreamingURLResourcePtr = std::shared_ptr<StreamingURLResource>;

} // namespace tk
