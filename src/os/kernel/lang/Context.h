#pragma once

#include "os/kernel/lang/DataObject.h"
#include "os/kernel/lang/IContext.h"

namespace os::kernel::lang {

// A named data object in a tree of contexts. Its children are records of its
// own class whose elements are named after its kind ("context" here, the
// kind of a subclass for subclasses), so one document holds the whole tree;
// `name` and `scope` are written as root attributes when non-empty.
//
// With its children in its root, elements named like its children are
// children: when its context part's wrapper has that name too (a plain
// Context), the context part travels in the attribute form only.
//
// The id is the path in the tree, worked out on first read and kept: the
// parent's id, "/", the name. The parent is held weakly (the parent holds
// its children).
class Context : public DataObject, public virtual IContext {
    RT_OBJECT
public:
    static inline const QString CONTEXT = QStringLiteral("context");

    explicit Context(const QString& name = QString());
    ~Context() override;

    QString classType() const override;

    QString id() const override;
    void setId(const QString& id) override;
    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    QString scope() const override { return m_scope; }
    void setScope(const QString& scope) override;
    rt::Value parent() const override;
    void setParent(const rt::Value& parent) override;

    // A new record of this class whose parent is this context; the source is
    // not used (the child reads its element afterwards).
    rt::Value createChild(const rt::Value& source = rt::Value::null()) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    // The prefix of the id of a context without parent: none here.
    virtual QString getPath() const;
    // The children are named after the context's kind.
    QString defaultChildClassification() const override;

private:
    mutable QString m_id;
    QString m_name;
    QString m_scope;
    std::weak_ptr<rt::Object> m_parent;
};

using ContextPtr = std::shared_ptr<Context>;

} // namespace os::kernel::lang
