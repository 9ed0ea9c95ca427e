#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"

namespace qiv::vesk::ticket::vo {

// The entry code of one ticket and its scan state, sent under the class
// alias "qiv.vesk.ticket.vo.ScanningResult". Every field announces a new
// value with "propertyChange"; `entryScanningState` ("1" once scanned at the
// entrance) also raises "stateChange", and only when it really changes, so
// a poll that finds the same state moves nothing on the entry-code screen.
// The date-times are held as the remoting layer gives them.
class ScanningResult : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString STATE_CHANGE = QStringLiteral("stateChange");
    static inline const QString ALIAS = QStringLiteral("qiv.vesk.ticket.vo.ScanningResult");

    ScanningResult();
    ~ScanningResult() override;

    const QString& id() const { return m_id; }
    void setId(const QString& value) { change(m_id, value, u"id"); }
    const QString& movieId() const { return m_movieId; }
    void setMovieId(const QString& value) { change(m_movieId, value, u"movieId"); }
    const QString& userId() const { return m_userId; }
    void setUserId(const QString& value) { change(m_userId, value, u"userId"); }
    int seat() const { return m_seat; }
    void setSeat(int value) { change(m_seat, value, u"seat"); }
    int row() const { return m_row; }
    void setRow(int value) { change(m_row, value, u"row"); }
    const QString& entryQrURL() const { return m_entryQrURL; }
    void setEntryQrURL(const QString& value) { change(m_entryQrURL, value, u"entryQrURL"); }
    const QString& entryScanningState() const { return m_entryScanningState; }
    void setEntryScanningState(const QString& value);
    const rt::Value& createTime() const { return m_createTime; }
    void setCreateTime(const rt::Value& value) { change(m_createTime, value, u"createTime"); }
    int count() const { return m_count; }
    void setCount(int value) { change(m_count, value, u"count"); }
    const QString& movieName() const { return m_movieName; }
    void setMovieName(const QString& value) { change(m_movieName, value, u"movieName"); }
    const rt::Value& startDate() const { return m_startDate; }
    void setStartDate(const rt::Value& value) { change(m_startDate, value, u"startDate"); }
    const rt::Value& startTime() const { return m_startTime; }
    void setStartTime(const rt::Value& value) { change(m_startTime, value, u"startTime"); }
    const rt::Value& endTime() const { return m_endTime; }
    void setEndTime(const rt::Value& value) { change(m_endTime, value, u"endTime"); }
    const QString& floor() const { return m_floor; }
    void setFloor(const QString& value) { change(m_floor, value, u"floor"); }

private:
    bool change(QString& field, const QString& value, QStringView name);
    bool change(rt::Value& field, const rt::Value& value, QStringView name);
    bool change(int& field, int value, QStringView name);

    QString m_id;
    QString m_movieId;
    QString m_userId;
    int m_seat = 0;
    int m_row = 0;
    QString m_entryQrURL;
    QString m_entryScanningState;
    rt::Value m_createTime = rt::Value::null();
    int m_count = 0;
    QString m_movieName;
    rt::Value m_startDate = rt::Value::null();
    rt::Value m_startTime = rt::Value::null();
    rt::Value m_endTime = rt::Value::null();
    QString m_floor;
};

using ScanningResultPtr = std::shared_ptr<ScanningResult>;

} // namespace qiv::vesk::ticket::vo
