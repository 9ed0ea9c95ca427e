#pragma once

#include "rt/events/DelegatingEventDispatcher.h"

namespace os::kernel::net {

// The framework's address of an application, a view, a service, an action or
// an entity, in nine parts:
//
//   scheme ":" domain category component ":" interfaceName "." action ";" actionPattern "?" query "#" fragment
//
// where the category is a path that begins and ends with "/" and every part
// may be missing. A part is present when it is neither null nor empty.
// Parsing and writing never fail and validate nothing.
//
// Every part is bindable: a change is announced as "propertyChange" naming
// the part. Events name the Uri as their target. A Uri has no equality of
// its own: addresses are compared by their texts.
class Uri : public rt::Object, public rt::DelegatingEventDispatcher {
    RT_OBJECT
public:
    static inline const QString SEPARATOR = QStringLiteral("/");
    static inline const QString SCHEMA_SEPARATOR = QStringLiteral(":");
    static inline const QString COMPONENT_INTERFACE_SEPARATOR = QStringLiteral(":");
    static inline const QString INTERFACE_ACTION_SEPARATOR = QStringLiteral(".");
    static inline const QString ACTION_BEGIN_SEPARATOR = QStringLiteral("(");
    static inline const QString ACTION_END_SEPARATOR = QStringLiteral(")");
    static inline const QString ACTION_NAME_PATTERN_SEPARATOR = QStringLiteral(";");
    static inline const QString QUERY_SEPARATOR = QStringLiteral("?");
    static inline const QString FRAGMENT_SEPARATOR = QStringLiteral("#");

    // The parts in writing order, stored as given.
    explicit Uri(QString scheme = {}, QString domain = {}, QString category = {}, QString component = {},
                 QString interfaceName = {}, QString action = {}, QString actionPattern = {}, QString query = {},
                 QString fragment = {});
    ~Uri() override;

    const QString& scheme() const { return m_scheme; }
    void setScheme(const QString& scheme);
    const QString& domain() const { return m_domain; }
    void setDomain(const QString& domain);
    // The path in the domain; begins and ends with "/".
    const QString& category() const { return m_category; }
    void setCategory(const QString& category);
    const QString& component() const { return m_component; }
    void setComponent(const QString& component);
    // May be a dotted, qualified name.
    const QString& interfaceName() const { return m_interfaceName; }
    void setInterfaceName(const QString& interfaceName);
    const QString& action() const { return m_action; }
    void setAction(const QString& action);
    const QString& actionPattern() const { return m_actionPattern; }
    void setActionPattern(const QString& actionPattern);
    // Kept whole and undecoded.
    const QString& query() const { return m_query; }
    void setQuery(const QString& query);
    const QString& fragment() const { return m_fragment; }
    void setFragment(const QString& fragment);

    // Fills the parts the text holds; parts it lacks keep their values, so
    // callers parse into a new Uri. Answers this Uri.
    Uri& parse(const QString& text);
    // The text of the parts whose flag is set. The category is written as
    // held when present and not "/", otherwise as "/" when the domain or the
    // component is present (whatever their flags say).
    QString getString(bool scheme = true, bool domain = true, bool category = true, bool component = true,
                      bool interfaceName = true, bool action = true, bool actionPattern = true, bool query = true,
                      bool fragment = true) const;
    QString toString() const override { return getString(); }

    // An absent or empty text, or exactly "/".
    static bool isRoot(const QString& text);

private:
    void setPart(QString& part, const QString& value, const QString& name);

    QString m_scheme;
    QString m_domain;
    QString m_category;
    QString m_component;
    QString m_interfaceName;
    QString m_action;
    QString m_actionPattern;
    QString m_query;
    QString m_fragment;
};

using UriPtr = std::shared_ptr<Uri>;

} // namespace os::kernel::net
