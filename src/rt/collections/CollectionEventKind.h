/*
 * Names the kinds of list change as shared strings, which ListCollectionView compares to choose
 * how to follow its list.
 */
#pragma once

#include <QString>

namespace rt {

// The kinds of a "collectionChange" event.
class CollectionEventKind final {
public:
    CollectionEventKind() = delete;

    static inline const QString ADD = QStringLiteral("add");
    // A sorted view sends this when an update changes an item's place; oldLocation then holds the
    // previous index.
    static inline const QString MOVE = QStringLiteral("move");
    static inline const QString REFRESH = QStringLiteral("refresh");
    static inline const QString REMOVE = QStringLiteral("remove");
    static inline const QString REPLACE = QStringLiteral("replace");
    static inline const QString RESET = QStringLiteral("reset");
    static inline const QString UPDATE = QStringLiteral("update");
};

} // namespace rt
