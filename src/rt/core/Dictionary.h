#pragma once

#include "rt/core/Object.h"

#include <QHash>

namespace rt {

// A map keyed by any value: objects (classes included) by identity, other
// values by their text, like the platform's dictionary. Keys enumerate in
// insertion order.
class Dictionary final : public Object {
    RT_OBJECT
public:
    explicit Dictionary(bool weakKeys = false) : m_weakKeys(weakKeys) {}
    static std::shared_ptr<Dictionary> create(bool weakKeys = false);

    Value get(const Value& key) const;
    void set(const Value& key, const Value& value);
    bool contains(const Value& key) const;
    bool remove(const Value& key);
    void clear();
    qsizetype size() const;
    // The keys themselves (objects stay objects).
    ValueList keyValues() const;
    bool weakKeys() const { return m_weakKeys; }

    Value readProperty(const QString& name) const override;
    void writeProperty(const QString& name, const Value& value) override;
    bool containsProperty(const QString& name) const override;
    bool hasOwnProperty(const QString& name) const override;
    bool deleteKey(const QString& name) override;
    QStringList keys() const override;

private:
    struct Entry {
        Value key;
        Value value;
    };
    // Identity for objects, "s:" + text for everything else.
    static QString slotOf(const Value& key);

    bool m_weakKeys;
    mutable std::vector<Entry> m_entries;
    mutable QHash<QString, std::size_t> m_index;
};

using DictionaryPtr = std::shared_ptr<Dictionary>;

} // namespace rt
