#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"
#include "rt/xml/Xml.h"

#include <QString>

namespace os::ui::control::file::vo {

// One file of an upload queue: what the caller shows (label, icon,
// description), what it records (url, id), the file reference sent (data,
// with its name, size, type and local address) and the state of its upload:
// "0" not sent yet, "1" uploaded, "2" failed. Every field announces a real
// change as "propertyChange" (strict comparison). It holds its file
// reference; the queue's list holds the items.
class UploadFileVO : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString NOT_SENT = QStringLiteral("0");
    static inline const QString UPLOADED = QStringLiteral("1");
    static inline const QString FAILED = QStringLiteral("2");

    UploadFileVO();
    ~UploadFileVO() override;

    QString label() const { return m_label; }
    void setLabel(const QString& label);
    rt::Value icon() const { return m_icon; }
    void setIcon(const rt::Value& icon);
    QString name() const { return m_name; }
    void setName(const QString& name);
    // Whole units (bytes of a file beyond 4 GB too), held as a number.
    double size() const { return m_size; }
    void setSize(double size);
    QString url() const { return m_url; }
    void setUrl(const QString& url);
    QString type() const { return m_type; }
    void setType(const QString& type);
    rt::Value data() const { return m_data; }
    void setData(const rt::Value& data);
    int progress() const { return m_progress; }
    void setProgress(int progress);
    QString uploadState() const { return m_uploadState; }
    void setUploadState(const QString& uploadState);
    QString localURL() const { return m_localURL; }
    void setLocalURL(const QString& localURL);
    QString id() const { return m_id; }
    void setId(const QString& id);
    QString description() const { return m_description; }
    void setDescription(const QString& description);

    // A `file` element with the attributes name, label, size and url; the
    // argument is ignored.
    rt::XmlPtr getXML(const rt::Value& ignored = rt::Value()) const;

private:
    QString m_label;
    rt::Value m_icon = rt::Value::null();
    QString m_name;
    double m_size = 0;
    QString m_url;
    QString m_type;
    rt::Value m_data = rt::Value::null();
    int m_progress = 0;
    QString m_uploadState = NOT_SENT;
    QString m_localURL;
    QString m_id;
    QString m_description;
};

using UploadFileVOPtr = std::shared_ptr<UploadFileVO>;

} // namespace os::ui::control::file::vo
