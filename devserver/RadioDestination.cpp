/*
 * Answers the channel list from a fixed table, turning each entry into a record whose stream
 * addresses point at this server.
 */
#include "devserver/RadioDestination.h"

#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"

namespace devserver {

RadioDestination::RadioDestination(DestinationRegistry& destinations)
{
    // The server address is read on every call, not at registration, so the records follow the
    // registry's current value.
    destinations.add(NAME, GET_CHANNELS, [&destinations](const rt::ValueList&, Session&) {
        return rt::Value(rt::Array::create(channels(destinations.serverUrl())));
    });
}

rt::ValueList RadioDestination::channels(const QString& server)
{
    // CHANNELS sets the array size: raising it without new entries leaves null pointers, which
    // fromUtf8 turns into empty texts.
    const struct {
        const char* category;
        const char* programme;
        const char* time;
        const char* number;
    } samples[CHANNELS] = {
        {"新闻广播", "早间新闻", "07:00-08:00", "第1025期"},
        {"交通广播", "城市路况", "08:00-09:30", "第318期"},
        {"音乐广播", "午后音乐厅", "13:00-15:00", "第76期"},
    };
    rt::ValueList records;
    for (int i = 0; i < CHANNELS; ++i) {
        // Files are numbered from 1, so the first entry plays "/audio/channel-1.wav".
        const QString stream = server + QStringLiteral("/audio/channel-%1.wav").arg(i + 1);
        records.push_back(rt::Value(rt::PlainObject::create({
            {"categoryName", rt::Value(QString::fromUtf8(samples[i].category))},
            {"programName", rt::Value(QString::fromUtf8(samples[i].programme))},
            {"dateMarking", rt::Value(QString::fromUtf8(samples[i].time))},
            {"dateNo", rt::Value(QString::fromUtf8(samples[i].number))},
            {"playUrl", rt::Value(stream + QStringLiteral("?client=ios"))},
            {"moveUrl", rt::Value(stream)},
        })));
    }
    return records;
}

} // namespace devserver
