/*
 * Serves listener reports from two separate stores. Saving appends whatever arrives to one of
 * them, while listing reads the other, which is filled by person id, so a saved report does not
 * turn up in a later listing. The constructor registers both handlers and fills in the sample
 * person's reports; attach then puts the files their attachment addresses point to on the file
 * server. Who is asking is settled through the person destination from the session.
 */
#include "devserver/BroadcastDestination.h"

#include "devserver/FileStore.h"
#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"

#include <QDateTime>
#include <QtEndian>

#include <cmath>

namespace devserver {

namespace {

const QString DEMO_ID = QStringLiteral("7");
// Names are appended directly, so the closing slash is needed. The path must stay in step with the
// folder list in attach.
const QString FOLDER = QStringLiteral("/vesk/demo/broadcast/");

// Values are escaped because they stand inside quoted attributes: the description 1" becomes
// 1&quot;. The url is the folder followed by the name, as in /vesk/demo/broadcast/jam.png.
QString attachment(const QString& name, const QString& type, const QString& description = {})
{
    return QStringLiteral("<attachment name=\"%1\" description=\"%2\" type=\"%3\" url=\"%4%1\"/>")
        .arg(name.toHtmlEscaped(), description.toHtmlEscaped(), type.toHtmlEscaped(), FOLDER);
}

rt::Value report(const QString& content, const QString& attachments, double time)
{
    // A report without attachments carries an empty string, not a document with an empty list.
    const QString data = attachments.isEmpty()
                             ? QString()
                             : QStringLiteral("<data><attachments>%1</attachments></data>").arg(attachments);
    return rt::Value(rt::PlainObject::create({{"content", rt::Value(content)},
                                              {"data", rt::Value(data)},
                                              {"createTime", rt::Value(rt::Date::create(time))}}));
}

} // namespace

BroadcastDestination::BroadcastDestination(DestinationRegistry& destinations, const PersonDestination& persons)
    : m_persons(persons)
{
    destinations.add(NAME, SAVE, [this](const rt::ValueList& arguments, Session&) {
        // A call without arguments is kept as null, so the store still grows by one per call.
        m_reports.push_back(arguments.empty() ? rt::Value::null() : arguments.front());
        return rt::Value(rt::PlainObject::create(
            {{"resCode", rt::Value(QStringLiteral("1"))}, {"resMessage", rt::Value(QString())}}));
    });
    destinations.add(CLIENT_NAME, LIST,
                     [this](const rt::ValueList& arguments, Session& session) { return list(arguments, session); });
    // 2026-06-01 and the days before, 08:30 local time.
    constexpr double day = 24 * 3600 * 1000.0;
    // In milliseconds since the epoch, as is the day of 86,400,000 that is subtracted below. The
    // reports are written newest first because list returns them in stored order without sorting.
    const double first = double(QDateTime(QDate(2026, 6, 1), QTime(8, 30)).toMSecsSinceEpoch());
    setOwnReports(DEMO_ID,
                  {report(QStringLiteral("早高峰，解放路口堵车，请大家绕行。"),
                          attachment(QStringLiteral("jam.png"), QStringLiteral("png")) +
                              attachment(QStringLiteral("jam.wav"), QStringLiteral("wav"), QStringLiteral("1\"")),
                          first),
                   report(QStringLiteral("人民公园的荷花开了。"),
                          attachment(QStringLiteral("lotus.png"), QStringLiteral("png")) +
                              attachment(QStringLiteral("pond.png"), QStringLiteral("png")),
                          first - day),
                   report(QStringLiteral("感谢早间节目的路况播报！"), QString(), first - 2 * day)});
}

// The file names must match those given to attachment in the constructor, or a sample report would
// point to a file that is not there.
void BroadcastDestination::attach(FileStore& files)
{
    const QStringList folder = {QStringLiteral("vesk"), QStringLiteral("demo"), QStringLiteral("broadcast")};
    files.store(folder, QStringLiteral("jam.png"), PersonDestination::sampleAvatar(QStringLiteral("jam")));
    files.store(folder, QStringLiteral("lotus.png"), PersonDestination::sampleAvatar(QStringLiteral("lotus")));
    files.store(folder, QStringLiteral("pond.png"), PersonDestination::sampleAvatar(QStringLiteral("pond")));
    files.store(folder, QStringLiteral("jam.wav"), sampleClip());
}

void BroadcastDestination::setOwnReports(const QString& personId, const rt::ValueList& reports)
{
    m_ownReports.insert(personId, reports);
}

rt::Value BroadcastDestination::list(const rt::ValueList& arguments, const Session& session) const
{
    // Only the signed-in person's own reports, whatever id the filter names.
    const rt::Value person = m_persons.personOf(session);
    // An empty id stands for a session without a person and is refused below before any comparison
    // can succeed.
    const QString own = person.isNullish() ? QString() : person.get(QStringLiteral("id")).toString();
    const rt::Value filter = arguments.empty() ? rt::Value::null() : arguments.front();
    const rt::Value asked = filter.isObject() ? filter.get(QStringLiteral("personId")) : rt::Value::null();
    if (own.isEmpty() || asked.isNullish() || asked.toString() != own)
        throw ServiceException(REFUSED_CODE, REFUSED);
    // A person with no stored reports gets an empty array, not an error.
    return rt::Value(rt::Array::create(m_ownReports.value(own)));
}

QByteArray BroadcastDestination::sampleClip()
{
    constexpr int rate = 8000;
    // 8000 * 6 / 10 = 4800 samples, which is 0.6 seconds and 9600 bytes of sound.
    constexpr int samples = rate * 6 / 10;
    QByteArray pcm(samples * 2, '\0');
    // A 440 Hz sine with a peak of 6000, well inside the 16-bit range; each sample takes two
    // bytes, low byte first.
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(6000 * std::sin(2 * M_PI * 440 * i / rate)), pcm.data() + 2 * i);
    QByteArray wav("RIFF");
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    // The RIFF size leaves out the eight bytes up to and including itself: 4 for WAVE, 24 for the
    // format chunk and 8 for the data header make 36, so here it is 9636.
    u32(36 + pcm.size());
    wav.append("WAVEfmt ");
    // The format chunk: 16 bytes long, PCM, one channel, the sample rate, 16000 bytes per second,
    // 2 bytes per frame and 16 bits per sample. The order and widths are fixed by the format.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(pcm.size());
    wav.append(pcm);
    return wav;
}

} // namespace devserver
