#pragma once

#include "os/kernel/lang/Attribute.h"
#include "rt/collections/IList.h"

namespace os::ui::olap {

// A dimension of a cube (not the width and height pair of the layouts): the
// attribute part and its ordered levels, written in one `levels` child.
class Dimension : public kernel::lang::Attribute {
    RT_OBJECT
public:
    static inline const QString DIMENSION = QStringLiteral("dimension");

    Dimension();
    ~Dimension() override;

    QString classType() const override { return DIMENSION; }

    // Made empty on first read; setting replaces the list.
    rt::IListPtr levels() const;
    void setLevels(const rt::IListPtr& levels);

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    mutable rt::IListPtr m_levels;
};

using DimensionPtr = std::shared_ptr<Dimension>;

} // namespace os::ui::olap
