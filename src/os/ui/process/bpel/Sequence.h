#pragma once

#include "os/ui/process/Activity.h"
#include "os/ui/process/bpel/ISequence.h"

namespace os::ui::process::bpel {

// The activity that runs its children in order. Its element carries the
// activity's attributes and, as its only children, one element per child
// activity: writing replaces every other child content. Reading hands each
// child element, whatever its name, to the activity factory of the
// process's adapter and keeps what it makes; an element without child
// elements leaves the children as they were.
class Sequence : public Activity, public virtual ISequence {
    RT_OBJECT
public:
    static inline const QString SEQUENCE = QStringLiteral("sequence");

    Sequence();
    ~Sequence() override;

    QString classType() const override { return SEQUENCE; }

    // Made empty on first read.
    rt::IListPtr children() const override;
    void setChildren(const rt::IListPtr& children) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    mutable rt::IListPtr m_children;
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace os::ui::process::bpel
