/*
 * Wraps one SQLite connection: it opens the file, prepares or runs statements on it, and turns a
 * failing status into an SQLError read from the connection's latest error.
 */
#include "os/device/persistence/SQLConnection.h"

#include "rt/core/Class.h"

#include <sqlite3.h>

namespace os::device::persistence {

RT_DEFINE_CLASS(SQLConnection, "os.device.persistence::SQLConnection", b)
{
    b.base<rt::Object>().noFactory().property("file", &SQLConnection::file);
}

SQLConnection::SQLConnection(const QString& file) : m_file(file)
{
    const int status = sqlite3_open_v2(file.toUtf8().constData(), &m_db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (status != SQLITE_OK) {
        // The message and code are read from the handle, so the error is built before the handle
        // is closed.
        const SQLError failure = error(QStringLiteral("Cannot open %1").arg(file));
        sqlite3_close(m_db);
        m_db = nullptr;
        throw failure;
    }
}

SQLConnection::~SQLConnection()
{
    // Unlike sqlite3_close, this accepts statements not yet finalised; SQLite frees the connection
    // after the last of them.
    sqlite3_close_v2(m_db);
}

SQLError SQLConnection::error(const QString& what) const
{
    const char* message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
    return SQLError(what + QStringLiteral(": ") + QString::fromUtf8(message), m_db ? sqlite3_errcode(m_db) : 0);
}

void SQLConnection::execute(const QString& sql)
{
    sqlite3_stmt* statement = prepare(sql);
    const int status = sqlite3_step(statement);
    // Finalised before the status check, so a failing statement is not leaked; the connection
    // still holds the step's error.
    sqlite3_finalize(statement);
    if (status != SQLITE_DONE && status != SQLITE_ROW)
        throw error(sql);
}

sqlite3_stmt* SQLConnection::prepare(const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK)
        throw error(sql);
    return statement;
}

} // namespace os::device::persistence
