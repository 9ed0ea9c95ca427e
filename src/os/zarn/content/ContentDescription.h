#pragma once

#include "rt/dates/Date.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::content {

// The summary of one content item as the columns show it: its id, its
// counts (praises, comments, forwards, collections), when and where it was
// published, its texts and pictures. Every field announces a real change as
// "propertyChange", so a renderer bound to it shows a praise at once.
class ContentDescription : public rt::EventDispatcher {
    RT_OBJECT
public:
    const QString& id() const { return m_id; }
    void setId(const QString& id);
    int praiseNum() const { return m_praiseNum; }
    void setPraiseNum(int praiseNum);
    const rt::DatePtr& publishTime() const { return m_publishTime; }
    void setPublishTime(const rt::DatePtr& publishTime);
    const QString& source() const { return m_source; }
    void setSource(const QString& source);
    const QString& summary() const { return m_summary; }
    void setSummary(const QString& summary);
    const QString& categoryName() const { return m_categoryName; }
    void setCategoryName(const QString& categoryName);
    const QString& categoryIcon() const { return m_categoryIcon; }
    void setCategoryIcon(const QString& categoryIcon);
    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    const QString& icon() const { return m_icon; }
    void setIcon(const QString& icon);
    const QString& description() const { return m_description; }
    void setDescription(const QString& description);
    int commentNum() const { return m_commentNum; }
    void setCommentNum(int commentNum);
    int forwardNum() const { return m_forwardNum; }
    void setForwardNum(int forwardNum);
    int collectionNum() const { return m_collectionNum; }
    void setCollectionNum(int collectionNum);

private:
    QString m_id;
    int m_praiseNum = 0;
    rt::DatePtr m_publishTime;
    QString m_source;
    QString m_summary;
    QString m_categoryName;
    QString m_categoryIcon;
    QString m_title;
    QString m_icon;
    QString m_description;
    int m_commentNum = 0;
    int m_forwardNum = 0;
    int m_collectionNum = 0;
};

using ContentDescriptionPtr = std::shared_ptr<ContentDescription>;

} // namespace os::zarn::content
