/*
 * Turns a class description into SQL text and moves records to and from SQLite through prepared
 * statements. save(), remove() and findAll() first ask entryOf() for the class's entry, which
 * builds the mapping, opens the connection if needed, creates the table and prepares the
 * statements. Property names serve as parameter names, and upper-case column names as keys when
 * rows are read back. Entries hold the connection they were prepared on, so replacing the
 * connection drops them all. The statements are shared between calls, so each use resets its
 * statement before binding or stepping.
 */
#include "os/device/persistence/EntityManager.h"

#include "rt/core/Singletons.h"
#include "rt/storage/ApplicationStorage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

namespace os::device::persistence {

namespace {

// The flag that opens the constructor: getInstance() sets it around its own call, and at other
// times the constructor raises.
bool& making()
{
    static bool inside = false;
    return inside;
}

// Table and column names are pasted into the SQL text, where a bound parameter cannot stand, so
// mappingOf() checks each with this first.
bool plainIdentifier(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

enum class ColumnType { Integer, Real, Text };

struct Field {
    QString property;
    QString column;
    ColumnType type;
};

// A type other than these three, such as a Boolean, is stored as the text its toString() gives.
ColumnType columnTypeOf(const QString& declared)
{
    if (declared == u"int" || declared == u"uint")
        return ColumnType::Integer;
    if (declared == u"Number")
        return ColumnType::Real;
    return ColumnType::Text;
}

QString sqlType(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer:
        return QStringLiteral("INTEGER");
    case ColumnType::Real:
        return QStringLiteral("REAL");
    case ColumnType::Text:
        break;
    }
    return QStringLiteral("TEXT");
}

// The class's table, identity and other fields, in description order.
struct Mapping {
    QString table;
    Field identity;
    QList<Field> fields;
    QStringList statements;
};

Mapping mappingOf(const rt::Class& recordClass)
{
    const QString className = recordClass.qualifiedName();
    Mapping mapping;
    for (const rt::Annotation& annotation : recordClass.annotations())
        if (annotation.name == u"Table")
            mapping.table = annotation.arg(QStringLiteral("name"));
    if (mapping.table.isEmpty())
        throw SQLError(QStringLiteral("%1 has no Table annotation with a name.").arg(className));
    if (!plainIdentifier(mapping.table))
        throw SQLError(QStringLiteral("%1: \"%2\" is no plain table name.").arg(className, mapping.table));
    QList<Field> all;
    int identities = 0;
    int identityIndex = -1;
    // A property that can only be read or only be written is left out, even if it carries an
    // annotation, since a record must both give and take each value.
    for (const rt::PropertyInfo* property : recordClass.accessors()) {
        if (!property->readable() || !property->writable())
            continue;
        const rt::Annotation* column = property->annotation(QStringLiteral("Column"));
        const QString named = column && !column->arg(QStringLiteral("name")).isEmpty()
                                  ? column->arg(QStringLiteral("name"))
                                  : property->name;
        if (!plainIdentifier(named))
            throw SQLError(QStringLiteral("%1: \"%2\" is no plain column name.").arg(className, named));
        Field field{property->name, named.toUpper(), columnTypeOf(property->type())};
        if (property->annotation(QStringLiteral("Id"))) {
            ++identities;
            identityIndex = static_cast<int>(all.size());
        }
        all.append(field);
    }
    // This must come before all.at(): with no Id property the index is still -1.
    if (identities != 1)
        throw SQLError(QStringLiteral("%1 needs exactly one Id property (it has %2).").arg(className).arg(identities));
    mapping.identity = all.at(identityIndex);

    QStringList clauses;
    QStringList columns;
    QStringList parameters;
    QStringList assignments;
    for (int i = 0; i < all.size(); ++i) {
        const Field& field = all.at(i);
        // The identity stays out of the insert and assignment lists: SQLite assigns it on insert,
        // and an update uses it only in its WHERE.
        if (i == identityIndex) {
            clauses << field.column + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
            continue;
        }
        mapping.fields.append(field);
        clauses << field.column + u' ' + sqlType(field.type);
        columns << field.column;
        parameters << u':' + field.property;
        assignments << field.column + u'=' + u':' + field.property;
    }
    const QString& table = mapping.table;
    const QString key = mapping.identity.column + QStringLiteral("=:") + mapping.identity.property;
    // The order is fixed: entryOf() picks the texts by index 0 to 4. For table note with Id
    // property id of type int and a String property title, the create text is CREATE TABLE IF NOT
    // EXISTS note (ID INTEGER PRIMARY KEY AUTOINCREMENT,TITLE TEXT), and the update is UPDATE note
    // SET TITLE=:title WHERE ID=:id.
    mapping.statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, clauses.join(u',')),
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), parameters.join(u',')),
        QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, assignments.join(u','), key),
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, key),
        QStringLiteral("SELECT * FROM %1").arg(table),
    };
    return mapping;
}

void bindField(SQLConnection& connection, sqlite3_stmt* statement, const Field& field, const rt::Value& value)
{
    const QByteArray name = (u':' + field.property).toUtf8();
    const int index = sqlite3_bind_parameter_index(statement, name.constData());
    // SQLite numbers parameters from 1 and answers 0 for a name the statement does not hold; such
    // a field is skipped.
    if (index == 0)
        return;
    int status = SQLITE_OK;
    if (value.isNullish()) {
        status = sqlite3_bind_null(statement, index);
    } else if (field.type == ColumnType::Integer) {
        status = sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(value.toNumber()));
    } else if (field.type == ColumnType::Real) {
        status = sqlite3_bind_double(statement, index, value.toNumber());
    } else {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, which is needed because the byte
        // array ends with this block, before the statement runs.
        const QByteArray text = value.toString().toUtf8();
        status = sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (status != SQLITE_OK)
        throw connection.error(QStringLiteral("Cannot bind %1").arg(field.property));
}

rt::Value columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return rt::Value(static_cast<double>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return rt::Value(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return rt::Value::null();
    default:
        break;
    }
    // The text is fetched before its length: sqlite3_column_text() may convert the value, and the
    // byte count must be that of the converted text. Blobs come this way too.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return rt::Value(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
}

// A declared integer property takes an integer value.
rt::Value asDeclared(const Field& field, const rt::Value& value)
{
    // columnValue() hands integers over as doubles, so 7.0 becomes the int 7 here; a value that is
    // no number passes unchanged.
    if (field.type == ColumnType::Integer && value.isNumber())
        return rt::Value(static_cast<int>(value.toNumber()));
    return value;
}

} // namespace

struct EntityManager::Entry {
    Mapping mapping;
    QList<Field> all; // the identity first, then the others
    SQLConnectionPtr connection;
    sqlite3_stmt* insertStmt = nullptr;
    sqlite3_stmt* updateStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    sqlite3_stmt* findAllStmt = nullptr;

    // The body runs before the members are destroyed, so the statements are finalized while the
    // connection is still held. A statement not yet prepared is null, which sqlite3_finalize()
    // accepts.
    ~Entry()
    {
        for (sqlite3_stmt* statement : {insertStmt, updateStmt, deleteStmt, findAllStmt})
            sqlite3_finalize(statement);
    }

    // Runs a statement to its end with every field bound; `identity`
    // decides whether the identity is bound too.
    void run(sqlite3_stmt* statement, const rt::Value& value, bool identity) const
    {
        // Reset first, as SQLite refuses to bind on a statement in mid-run; a reset keeps old
        // bindings, so they are cleared separately. This also covers a run that raised halfway
        // through binding.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (identity)
            bindField(*connection, statement, mapping.identity, value.get(mapping.identity.property));
        for (const Field& field : mapping.fields)
            bindField(*connection, statement, field, value.get(field.property));
        const int status = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (status != SQLITE_DONE)
            throw connection->error(QString::fromUtf8(sqlite3_sql(statement)));
    }
};

RT_DEFINE_CLASS(EntityManager, "os.device.persistence::EntityManager", b)
{
    b.base<rt::EventDispatcher>()
        .property("db", &EntityManager::db, &EntityManager::setDb)
        .property(
            "sqlConnection", [](const EntityManager& m) { return const_cast<EntityManager&>(m).sqlConnection(); },
            &EntityManager::setSqlConnection)
        .method("exists", &EntityManager::exists)
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::Value(EntityManager::getInstance()); });
}

EntityManager::EntityManager()
{
    if (!making())
        throw rt::Error(SINGLETON);
}

EntityManager::~EntityManager()
{
    clearEntries();
}

std::shared_ptr<EntityManager> EntityManager::getInstance()
{
    static std::shared_ptr<EntityManager> instance;
    if (!instance) {
        making() = true;
        // The flag falls on failure too; otherwise a constructor that raised would leave direct
        // construction open.
        try {
            instance = rt::make<EntityManager>();
        } catch (...) {
            making() = false;
            throw;
        }
        making() = false;
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

QString EntityManager::db() const
{
    return m_db.isEmpty() ? QCoreApplication::applicationName() : m_db;
}

void EntityManager::setDb(const QString& db)
{
    // A connection already open stays as it is; the name counts when sqlConnection() next opens a
    // file.
    m_db = db;
}

SQLConnectionPtr EntityManager::sqlConnection()
{
    if (!m_connection) {
        const QString file = rt::ApplicationStorage::resolve(db() + QStringLiteral(".db"));
        if (file.isNull())
            throw SQLError(QStringLiteral("The database \"%1\" would lie outside the application storage.").arg(db()));
        m_connection = rt::make<SQLConnection>(file);
    }
    return m_connection;
}

void EntityManager::setSqlConnection(const SQLConnectionPtr& connection)
{
    // The entries go first: their statements belong to the old connection, and the next use of a
    // class prepares them on the new one.
    clearEntries();
    m_connection = connection;
}

bool EntityManager::exists(const QString& name) const
{
    const QString file = rt::ApplicationStorage::resolve(name.isEmpty() ? db() + QStringLiteral(".db") : name);
    return !file.isNull() && QFileInfo::exists(file);
}

void EntityManager::clearEntries()
{
    m_entries.clear();
}

QStringList EntityManager::statementsOf(const rt::Class& recordClass)
{
    return mappingOf(recordClass).statements;
}

// The entry lives on the heap, so the reference stays good when the hash grows, until
// clearEntries() drops it.
EntityManager::Entry& EntityManager::entryOf(const rt::Class& recordClass)
{
    const QString key = recordClass.qualifiedName();
    if (const auto found = m_entries.constFind(key); found != m_entries.cend())
        return **found;
    auto entry = std::make_shared<Entry>();
    entry->mapping = mappingOf(recordClass);
    entry->connection = sqlConnection();
    // SQLite prepares only for a table that exists: the table comes first.
    entry->connection->execute(entry->mapping.statements.at(0));
    entry->insertStmt = entry->connection->prepare(entry->mapping.statements.at(1));
    entry->updateStmt = entry->connection->prepare(entry->mapping.statements.at(2));
    entry->deleteStmt = entry->connection->prepare(entry->mapping.statements.at(3));
    entry->findAllStmt = entry->connection->prepare(entry->mapping.statements.at(4));
    // Kept only once everything is prepared: if a step raises, the half-made entry is destroyed
    // with the statements it has, and the next use starts over.
    m_entries.insert(key, entry);
    return *entry;
}

rt::ArrayPtr EntityManager::findAll(const rt::Class& recordClass)
{
    Entry& entry = entryOf(recordClass);
    sqlite3_stmt* select = entry.findAllStmt;
    // Needed when an earlier call raised inside the loop and left the statement halfway through
    // its rows.
    sqlite3_reset(select);
    QHash<QString, int> columns;
    // Columns are looked up by name because SELECT * follows the table's own order, which an older
    // table need not share with the class. A field without a column keeps the new instance's
    // value.
    for (int i = 0; i < sqlite3_column_count(select); ++i)
        columns.insert(QString::fromUtf8(sqlite3_column_name(select, i)).toUpper(), i);
    QList<Field> fields = entry.mapping.fields;
    fields.prepend(entry.mapping.identity);
    rt::ValueList rows;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(select)) == SQLITE_ROW) {
        const rt::Value record(recordClass.newInstance());
        for (const Field& field : fields)
            if (const auto column = columns.constFind(field.column); column != columns.cend())
                record.set(field.property, asDeclared(field, columnValue(select, *column)));
        rows.push_back(record);
    }
    sqlite3_reset(select);
    if (status != SQLITE_DONE)
        throw entry.connection->error(entry.mapping.statements.at(4));
    return rows.empty() ? nullptr : rt::Array::create(std::move(rows));
}

void EntityManager::save(const rt::ObjectPtr& record)
{
    if (!record)
        return;
    const rt::Class& recordClass = rt::ClassRegistry::instance().get(record->qualifiedClassName());
    Entry& entry = entryOf(recordClass);
    const rt::Value value(record);
    const rt::Value identity = value.get(entry.mapping.identity.property);
    // An identity of 0, null or below 0 means not stored yet. A new record with id 0 is inserted
    // and gets, say, 12; the next save() updates row 12.
    if (identity.isNumber() && identity.toNumber() > 0) {
        entry.run(entry.updateStmt, value, true);
        return;
    }
    entry.run(entry.insertStmt, value, false);
    // The row id is that of the connection's latest insert, so it must be read before another
    // insert runs on it.
    value.set(entry.mapping.identity.property,
              asDeclared(entry.mapping.identity,
                         rt::Value(static_cast<double>(sqlite3_last_insert_rowid(entry.connection->handle())))));
}

void EntityManager::remove(const rt::ObjectPtr& record)
{
    if (!record)
        return;
    const rt::Class& recordClass = rt::ClassRegistry::instance().get(record->qualifiedClassName());
    Entry& entry = entryOf(recordClass);
    sqlite3_stmt* statement = entry.deleteStmt;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // A null identity binds as NULL, and a comparison with NULL matches no row: the call then ends
    // without deleting or raising. The record object itself is not changed.
    bindField(*entry.connection, statement, entry.mapping.identity,
              rt::Value(record).get(entry.mapping.identity.property));
    const int status = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (status != SQLITE_DONE)
        throw entry.connection->error(entry.mapping.statements.at(3));
}

} // namespace os::device::persistence
