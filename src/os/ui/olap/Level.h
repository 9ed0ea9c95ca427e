#pragma once

#include "os/kernel/lang/Attribute.h"

namespace os::ui::olap {

// One level of a cube dimension: the attribute part and the level's action,
// held as text in its `action` child.
class Level : public kernel::lang::Attribute {
    RT_OBJECT
public:
    static inline const QString LEVEL = QStringLiteral("level");

    Level();
    ~Level() override;

    QString classType() const override { return LEVEL; }

    QString action() const { return m_action; }
    void setAction(const QString& action);

    // The attribute part, then the action as the text of the `action` child
    // (made when missing); without an action the child is left as it is.
    void marshal(const rt::XmlPtr& xml) override;
    // The attribute part, then the text of the first `action` child (none
    // without one).
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_action;
};

using LevelPtr = std::shared_ptr<Level>;

} // namespace os::ui::olap
