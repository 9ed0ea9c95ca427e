#pragma once

#include "rt/core/Object.h"

#include <QHash>

namespace tk {

// The styles of one selector: a type ("tk.containers::Group"), a style name
// (".title") or "global". Two layers: the class defaults that a component
// class declares, and the declared values (theme, style sheet, runtime
// setStyle), which win over the defaults.
class CSSStyleDeclaration : public rt::Object {
    RT_OBJECT
public:
    explicit CSSStyleDeclaration(QString selector = {});

    const QString& selector() const { return m_selector; }

    // The declared value, else the class default, else undefined.
    rt::Value getStyle(const QString& name) const;
    // Sets a declared value; components using it are told of the change.
    void setStyle(const QString& name, const rt::Value& value);
    void clearStyle(const QString& name);
    // Class defaults (lowest precedence of this declaration).
    void setDefault(const QString& name, const rt::Value& value);
    const rt::Value& defaultValue(const QString& name) const;
    bool hasDefaults() const { return !m_defaults.isEmpty(); }

    const QHash<QString, rt::Value>& declaredStyles() const { return m_styles; }

private:
    friend class StyleManager;
    void setSelector(const QString& selector) { m_selector = selector; }

    QString m_selector;
    QHash<QString, rt::Value> m_styles;
    QHash<QString, rt::Value> m_defaults;
};

using CSSStyleDeclarationPtr = std::shared_ptr<CSSStyleDeclaration>;

} // namespace tk
