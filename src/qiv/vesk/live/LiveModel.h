#pragma once

#include "os/zarn/content/ContentListModel.h"

#include <QDateTime>

namespace qiv::vesk::live {

// The schedule's shared model (VeskApplicationModel.liveModel): the last
// programme map, a day name -> that day's programme list ("today",
// "yesterday", "beforeYesterday"), and the day shown as `contentList`.
//
// Its time operations work on the calendar day of `currentDate`, the moment
// the model was made (it does not move on). `liveDate` is set with a day
// name and read as that day's caption ("2015年9月5日"); every assignment
// recomputes it and announces "propertyChange".
class LiveModel : public os::zarn::content::ContentListModel {
    RT_OBJECT
public:
    static inline const QString TODAY = QStringLiteral("today");
    static inline const QString YESTERDAY = QStringLiteral("yesterday");
    static inline const QString BEFORE_YESTERDAY = QStringLiteral("beforeYesterday");

    LiveModel();
    ~LiveModel() override;

    const rt::Value& programObject() const { return m_programObject; }
    void setProgramObject(const rt::Value& programs) { m_programObject = programs; }
    const QString& liveDate() const { return m_liveDate; }
    void setLiveDate(const QString& day);
    const QString& currentDay() const { return m_currentDay; }
    void setCurrentDay(const QString& day) { m_currentDay = day; }
    const QDateTime& currentDate() const { return m_currentDate; }
    void setCurrentDate(const QDateTime& date) { m_currentDate = date; }

    // `contentList` becomes the programme list of that day (empty when missing).
    void setCurrentProgramlist(const QString& day);
    // "HH:MM" to "HH:MM" on the day of `currentDate`, in ms (negative when the
    // end comes first; NaN when a part is no number).
    double getMediaTotalTime(const QString& start, const QString& end) const;
    // Whether `currentDate` lies between the two, both ends included.
    bool programHasLiving(const QString& start, const QString& end) const;

private:
    // The moment of "HH:MM" on the day of `currentDate`, invalid when it is no time.
    QDateTime momentOf(const QString& time) const;

    rt::Value m_programObject = rt::Value::null();
    QString m_liveDate;
    QString m_currentDay;
    QDateTime m_currentDate;
};

using LiveModelPtr = std::shared_ptr<LiveModel>;

} // namespace qiv::vesk::live
