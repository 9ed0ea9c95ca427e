#pragma once

#include "os/device/persistence/SQLConnection.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/events/EventDispatcher.h"

#include <QHash>
#include <QList>

namespace os::device::persistence {

// Plain records in a local SQLite database, one table per record class. A
// class takes part by annotations of its class description: `Table` on the
// class (`name`: the table), `Id` on exactly one property (the integer key
// SQLite assigns) and, optionally, `Column` on a property (`name`: its
// column, else the property's name). Every property with a getter and a
// setter is a column, in the description's order, named in upper case;
// "int" and "uint" properties are INTEGER, "Number" REAL, any other TEXT.
// Table and column names must be plain SQL identifiers (letters, digits
// and "_", not starting with a digit): any other name raises. Values travel
// only as bound parameters.
//
// A class's entry is made on its first use: the create statement runs, then
// its insert, update, delete and select-all statements are prepared and
// kept. The database is `db` + ".db" in the application storage, opened on
// first use; `db` defaults to the application's name. Errors of SQLite are
// raised as SQLErrors with SQLite's message. The one instance lives until
// the singletons are made anew; it owns its connection and statements.
class EntityManager : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString SINGLETON =
        QStringLiteral("EntityManager is a singleton. Use EntityManager.getInstance() to obtain an instance of "
                       "this class.");

    // Raises SINGLETON unless getInstance() makes it.
    EntityManager();
    ~EntityManager() override;

    static std::shared_ptr<EntityManager> getInstance();

    // New instances of the class, one per row in the database's order; null
    // when the table is empty.
    rt::ArrayPtr findAll(const rt::Class& recordClass);
    // Updates the record's row when its identity is above 0; otherwise
    // inserts it and sets its identity to the new row id.
    void save(const rt::ObjectPtr& record);
    void remove(const rt::ObjectPtr& record);

    // Opened on first read; another one replaces it (and the prepared statements).
    SQLConnectionPtr sqlConnection();
    void setSqlConnection(const SQLConnectionPtr& connection);
    QString db() const;
    void setDb(const QString& db);
    // That file (without a name: the database file) exists in the
    // application storage; a name leaving the storage answers false.
    bool exists(const QString& name = QString()) const;

    // The statement texts of a class, in the order create, insert, update,
    // delete, select; raises as making its entry does.
    static QStringList statementsOf(const rt::Class& recordClass);

private:
    struct Entry;
    Entry& entryOf(const rt::Class& recordClass);
    void clearEntries();

    QString m_db;
    SQLConnectionPtr m_connection;
    QHash<QString, std::shared_ptr<Entry>> m_entries;
};

using EntityManagerPtr = std::shared_ptr<EntityManager>;

} // namespace os::device::persistence
