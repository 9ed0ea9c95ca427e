#pragma once

// A set of attributes by expanded name (local name and namespace URI),
// optionally with their value: for the duplicate check of the parser and the
// comparison of attribute sets, which would be quadratic on elements with
// many attributes. The set holds views: the texts must outlive it (or the
// next clear()).

#include <QHashFunctions>
#include <QStringView>

#include <cstddef>
#include <unordered_set>

namespace rt {

class XmlAttributeSet {
public:
    // Up to this many attributes a plain scan is cheaper than a set.
    static constexpr std::size_t LINEAR_SCAN = 8;

    void clear() { m_keys.clear(); }
    void reserve(std::size_t count) { m_keys.reserve(count); }
    // False when the key was there already.
    bool insert(QStringView localName, QStringView namespaceURI, QStringView value = {})
    {
        return m_keys.insert({localName, namespaceURI, value}).second;
    }
    bool contains(QStringView localName, QStringView namespaceURI, QStringView value = {}) const
    {
        return m_keys.find({localName, namespaceURI, value}) != m_keys.end();
    }

private:
    struct Key {
        QStringView localName;
        QStringView namespaceURI;
        QStringView value;
        bool operator==(const Key& other) const
        {
            return localName == other.localName && namespaceURI == other.namespaceURI && value == other.value;
        }
    };
    struct Hash {
        std::size_t operator()(const Key& key) const
        {
            return qHashMulti(0, key.localName, key.namespaceURI, key.value);
        }
    };
    std::unordered_set<Key, Hash> m_keys;
};

} // namespace rt
