#pragma once

#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"
#include "rt/events/PropertyNotifier.h"

namespace qiv::vesk::usercenter::vo {

// One record of what a person did with a content item: `operation` "5" read
// or "4" collected; `readType` ("2" topic, "3" article, "4"/"5" chat-channel
// post) decides how the item reopens by `contentId`, and `readName` names its
// column. `id` is the server's and `catalogId` is never filled by the
// client; `userId` is the person's id, or "游客" for a guest.
//
// It travels itself, under the class alias ALIAS; the server reads its
// fields by name. Every field is bindable ("propertyChange"). A writer
// builds a fresh record for every action.
class UserOperation : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString ALIAS = QStringLiteral("qiv.vesk.userCenter.vo.UserOperation");
    static inline const QString COLLECT = QStringLiteral("4");
    static inline const QString READ = QStringLiteral("5");
    static inline const QString GUEST = QStringLiteral("游客");

    // What a content page writes for `item`: its `id` and `title`, the icon
    // from `iconField`, the kind and column, the person (or GUEST), and the
    // time now when `stamped`.
    struct Kind {
        QString readType;
        QString readName;
        QString iconField;
        bool stamped = true;
    };
    static std::shared_ptr<UserOperation> of(const rt::Value& item, const QString& operation, const Kind& kind,
                                             const QString& userId);

    const QString& icon() const { return m_icon; }
    void setIcon(const QString& value) { change(m_icon, value, "icon"); }
    const QString& readType() const { return m_readType; }
    void setReadType(const QString& value) { change(m_readType, value, "readType"); }
    const QString& readName() const { return m_readName; }
    void setReadName(const QString& value) { change(m_readName, value, "readName"); }
    const QString& readtitle() const { return m_readtitle; }
    void setReadtitle(const QString& value) { change(m_readtitle, value, "readtitle"); }
    const QString& catalogId() const { return m_catalogId; }
    void setCatalogId(const QString& value) { change(m_catalogId, value, "catalogId"); }
    const QString& contentId() const { return m_contentId; }
    void setContentId(const QString& value) { change(m_contentId, value, "contentId"); }
    const QString& id() const { return m_id; }
    void setId(const QString& value) { change(m_id, value, "id"); }
    const QString& userId() const { return m_userId; }
    void setUserId(const QString& value) { change(m_userId, value, "userId"); }
    const QString& operation() const { return m_operation; }
    void setOperation(const QString& value) { change(m_operation, value, "operation"); }
    // A date, or null.
    const rt::Value& operationTime() const { return m_operationTime; }
    void setOperationTime(const rt::Value& value) { change(m_operationTime, value, "operationTime"); }

private:
    template <class T>
    void change(T& field, const T& value, const char* name)
    {
        rt::PropertyNotifier::propertyChange(*this, field, value, QString::fromLatin1(name));
    }

    QString m_icon;
    QString m_readType;
    QString m_readName;
    QString m_readtitle;
    QString m_catalogId;
    QString m_contentId;
    QString m_id;
    QString m_userId;
    QString m_operation;
    rt::Value m_operationTime = rt::Value::null();
};

using UserOperationPtr = std::shared_ptr<UserOperation>;

} // namespace qiv::vesk::usercenter::vo
