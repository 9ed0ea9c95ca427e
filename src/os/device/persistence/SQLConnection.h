#pragma once

#include "rt/core/Error.h"
#include "rt/core/Object.h"

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace os::device::persistence {

// An error of the database layer, carrying SQLite's own message.
RT_ERROR_CLASS(SQLError)

// One open SQLite database file. Statements are prepared from fixed texts
// and take every value through a bound parameter, never inside the text.
// Whoever holds it keeps the database open; the last holder closes it.
class SQLConnection : public rt::Object {
    RT_OBJECT
public:
    // Opens (creating when missing) the database file; an SQLError when it cannot.
    explicit SQLConnection(const QString& file);
    ~SQLConnection() override;
    SQLConnection(const SQLConnection&) = delete;
    SQLConnection& operator=(const SQLConnection&) = delete;

    const QString& file() const { return m_file; }
    sqlite3* handle() const { return m_db; }
    // Runs a statement without parameters or rows (a CREATE TABLE).
    void execute(const QString& sql);
    // A prepared statement, finalised with the object that holds it.
    sqlite3_stmt* prepare(const QString& sql);
    // An SQLError of SQLite's current message, after `what`.
    SQLError error(const QString& what) const;

private:
    QString m_file;
    sqlite3* m_db = nullptr;
};

using SQLConnectionPtr = std::shared_ptr<SQLConnection>;

} // namespace os::device::persistence
