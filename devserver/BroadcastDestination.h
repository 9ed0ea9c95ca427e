#pragma once

#include "devserver/DestinationRegistry.h"
#include "rt/core/Value.h"

#include <QByteArray>

namespace devserver {

class FileStore;
class PersonDestination;

// The destinations of the listener reports.
//
// - "saveBroadcast" on "broadcastCommonServiceRO" (a listener report):
//   keeps the report and answers {resCode "1", resMessage ""}.
// - "getBroadcastAndMessage" on "broadcastClientServiceRO" ({personId},
//   null, 0, 0): the signed-in person's own reports, newest first, each
//   {content, data (the attachment document), createTime}; refused
//   ("Server.Security") for a `personId` other than the session's person.
//   The sample user demo has three: a picture and a voice clip, two
//   pictures, and text alone; their files lie on the file server under
//   "/vesk/demo/broadcast/".
class BroadcastDestination {
public:
    static inline const QString NAME = QStringLiteral("broadcastCommonServiceRO");
    static inline const QString SAVE = QStringLiteral("saveBroadcast");
    static inline const QString CLIENT_NAME = QStringLiteral("broadcastClientServiceRO");
    static inline const QString LIST = QStringLiteral("getBroadcastAndMessage");
    static inline const QString REFUSED_CODE = QStringLiteral("Server.Security");
    static inline const QString REFUSED = QStringLiteral("无权访问");

    BroadcastDestination(DestinationRegistry& destinations, const PersonDestination& persons);

    // Stores the sample reports' files.
    void attach(FileStore& files);
    // The reports kept, in the order they came.
    const rt::ValueList& reports() const { return m_reports; }
    // A person's own reports, newest first; replaced by setOwnReports.
    rt::ValueList ownReports(const QString& personId) const { return m_ownReports.value(personId); }
    void setOwnReports(const QString& personId, const rt::ValueList& reports);
    // A short clip (16-bit mono WAV) the sample reports hold.
    static QByteArray sampleClip();

private:
    rt::Value list(const rt::ValueList& arguments, const Session& session) const;

    const PersonDestination& m_persons;
    rt::ValueList m_reports;
    QHash<QString, rt::ValueList> m_ownReports;
};

} // namespace devserver
