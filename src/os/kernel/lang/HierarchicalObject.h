#pragma once

#include "os/kernel/lang/IHierarchicalObject.h"
#include "os/kernel/lang/ValueObject.h"

namespace os::kernel::lang {

// A value object with an ordered list of children. The children sit in the
// wrapper named by childrenClassification (directly in the root when that is
// empty), one element each, and are only written and read when
// childClassification names their elements ("*": any name). Children that
// are XML-aware keep the very elements they were read from, so writing the
// parent updates one shared document. It admits no ad hoc properties.
class HierarchicalObject : public ValueObject, public virtual IHierarchicalObject {
    RT_OBJECT
public:
    static inline const QString CHILDREN_CHANGE = IHierarchicalObject::CHILDREN_CHANGE;
    static inline const QString CHILDREN = QStringLiteral("children");
    static inline const QString CHILD = QStringLiteral("child");

    HierarchicalObject();
    ~HierarchicalObject() override;

    // Made (silently) by createChildren when none is held.
    rt::IListPtr children() const override;
    void setChildren(const rt::IListPtr& children) override;
    // A new empty bindable list when childClassification is set, else null.
    rt::IListPtr createChildren() override;
    QString childrenClassification() const override { return m_childrenClassification; }
    void setChildrenClassification(const QString& classification) override;
    QString childClassification() const override;
    void setChildClassification(const QString& classification) override;
    IFactoryPtr childFactory() const override { return m_childFactory; }
    void setChildFactory(const rt::Value& factory) override;
    // The child factory's creation from `source` (the child's element when reading).
    rt::Value createChild(const rt::Value& source = rt::Value::null()) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;
    // Replaces the child elements of the container by the children's, in list order.
    void marshalChildren(const rt::XmlPtr& container) override;
    // Refills the list from the container's child elements and announces
    // "childrenChange" once.
    void unmarshalChildren(const rt::XmlPtr& container) override;

protected:
    virtual rt::XmlPtr getChildrenXML(const rt::XmlPtr& xml, bool create = false);
    // The child classification until one is set: none here.
    virtual QString defaultChildClassification() const;
    // With the children in the root, elements named like them are theirs and
    // serve as no part's wrapper.
    bool isChildElementName(const QString& name) const override;

private:
    mutable rt::IListPtr m_children;
    QString m_childrenClassification;
    mutable QString m_childClassification;
    mutable bool m_childClassificationSet = false;
    IFactoryPtr m_childFactory;
};

using HierarchicalObjectPtr = std::shared_ptr<HierarchicalObject>;

} // namespace os::kernel::lang
