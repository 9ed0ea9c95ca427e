#pragma once

#include "os/kernel/lang/ValueObject.h"
#include "os/ui/system/IJob.h"

namespace os::ui::system {

// One schedule of a task, as the server keeps it: a repeat trigger (count,
// interval, delay) or a cron trigger (calendar fields). The client computes
// no schedule; the server interprets every value.
//
// Element `job`: after the value object's elements come task (the task's id,
// when there is a task), name, label, type and state when non-empty, the
// flags mode, stateful and delayRandom always as "true" or "false", the
// texts url, startTime, endTime, trigger, repeatCount, repeatInterval and
// delayTime always, then the calendar fields always. Reading takes a flag as
// true exactly for "true", an absent text as empty, and the calendar fields
// only for a "cron" trigger; task is not read (a job read inside a task
// already belongs to it).
//
// The job sees its task weakly: the task holds its jobs.
class Job : public kernel::lang::ValueObject, public virtual IJob {
    RT_OBJECT
public:
    static inline const QString JOB = QStringLiteral("job");
    static inline const QString REPEAT = QStringLiteral("repeat");
    static inline const QString CRON = QStringLiteral("cron");

    Job();
    ~Job() override;

    QString classType() const override { return JOB; }

    // The task's id, ":" and the name; none while the job belongs to no task.
    QString id() const;

    std::shared_ptr<ITask> task() const override { return m_task.lock(); }
    void setTask(const std::shared_ptr<ITask>& task) override;
    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    // The name while unset.
    QString label() const override { return m_label.isEmpty() ? m_name : m_label; }
    void setLabel(const QString& label) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    QString state() const override { return m_state; }
    void setState(const QString& state) override;

    bool mode() const { return m_mode; }
    void setMode(bool mode);
    bool stateful() const { return m_stateful; }
    void setStateful(bool stateful);
    QString url() const { return m_url; }
    void setUrl(const QString& url);
    QString startTime() const { return m_startTime; }
    void setStartTime(const QString& startTime);
    QString endTime() const { return m_endTime; }
    void setEndTime(const QString& endTime);
    // "repeat" or "cron".
    QString trigger() const { return m_trigger; }
    void setTrigger(const QString& trigger);
    QString repeatCount() const { return m_repeatCount; }
    void setRepeatCount(const QString& repeatCount);
    QString repeatInterval() const { return m_repeatInterval; }
    void setRepeatInterval(const QString& repeatInterval);
    bool delayRandom() const { return m_delayRandom; }
    void setDelayRandom(bool delayRandom);
    QString delayTime() const { return m_delayTime; }
    void setDelayTime(const QString& delayTime);
    QString second() const { return m_second; }
    void setSecond(const QString& second);
    QString minute() const { return m_minute; }
    void setMinute(const QString& minute);
    QString hour() const { return m_hour; }
    void setHour(const QString& hour);
    QString date() const { return m_date; }
    void setDate(const QString& date);
    QString month() const { return m_month; }
    void setMonth(const QString& month);
    QString day() const { return m_day; }
    void setDay(const QString& day);
    QString year() const { return m_year; }
    void setYear(const QString& year);

    // The calendar fields of a cron trigger: second, minute and hour take
    // "0" for an absent or empty attribute, the others an empty text.
    void setCornData(const rt::XmlPtr& xml);

    // Every field copied, the task by reference and the label as read; not
    // the metadata nor the properties.
    std::shared_ptr<Job> clone() const;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    std::weak_ptr<ITask> m_task;
    QString m_name;
    QString m_label;
    QString m_type;
    QString m_state = QStringLiteral("-1");
    bool m_mode = false;
    bool m_stateful = true;
    QString m_url;
    QString m_startTime;
    QString m_endTime;
    QString m_trigger = REPEAT;
    QString m_repeatCount;
    QString m_repeatInterval;
    bool m_delayRandom = true;
    QString m_delayTime;
    QString m_second;
    QString m_minute;
    QString m_hour;
    QString m_date;
    QString m_month;
    QString m_day;
    QString m_year;
};

using JobPtr = std::shared_ptr<Job>;

} // namespace os::ui::system
