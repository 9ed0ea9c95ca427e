#pragma once

#include "rt/events/EventDispatcher.h"

namespace tk {

// The axis of categories: one place per data item, labelled with the item's
// value under `categoryField`. "axisChange" follows each change.
class CategoryAxis : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString AXIS_CHANGE = QStringLiteral("axisChange");

    CategoryAxis();
    ~CategoryAxis() override;

    const QString& categoryField() const { return m_categoryField; }
    void setCategoryField(const QString& field);
    const QString& displayName() const { return m_displayName; }
    void setDisplayName(const QString& name);
    const QString& title() const { return m_title; }
    void setTitle(const QString& title);

private:
    void changed();

    QString m_categoryField;
    QString m_displayName;
    QString m_title;
};

using CategoryAxisPtr = std::shared_ptr<CategoryAxis>;

} // namespace tk
