#pragma once

#include "rt/core/Value.h"
#include "rt/core/WeakRef.h"
#include "rt/core/WeakValue.h"

#include <vector>

namespace rt {

// A map from any key to a value that holds its object keys weakly: an entry
// whose key object has died is gone (it is neither found nor counted), so a
// registry keyed by components does not keep them alive. Objects are keys by
// identity, any other value by its text, as in Dictionary. Values are held
// strongly: an entry keeps its value until the entry is replaced or removed,
// or its key dies; a value set as weak (one that owns the dictionary's
// holder, which must not keep it in return) reads as null once it has died.
class WeakKeyDictionary {
public:
    // Undefined when there is no live entry for the key.
    Value get(const Value& key) const;
    void set(const Value& key, const Value& value, bool weakValue = false);
    bool contains(const Value& key) const;
    bool remove(const Value& key);
    // The live entries.
    qsizetype size() const;

private:
    struct Entry {
        WeakRef<const Object> object;
        QString text;
        Value value;
        WeakValue weakValue;
        bool isWeak = false;
    };
    // The live entry for the key, dropping the dead ones on the way.
    Entry* find(const Value& key) const;
    void dropDead() const;

    mutable std::vector<Entry> m_entries;
};

} // namespace rt
