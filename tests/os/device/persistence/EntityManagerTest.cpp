// The SQLite entity store over records of the test's own.
#include "os/device/persistence/EntityManager.h"

#include "../DeviceTestSupport.h"
#include "os/device/Device.h"
#include "rt/core/Class.h"

#include <QDir>

namespace entitytest {

// The NOTE record: id (int), title (String), score (Number), and a property
// without a Column annotation.
class Note : public rt::Object {
    RT_OBJECT
public:
    int id() const { return m_id; }
    // save() leaves the key of a newly inserted row in the record, so a second save() of the same
    // object finds its row.
    void setId(int id) { m_id = id; }
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    double score() const { return m_score; }
    void setScore(double score) { m_score = score; }
    // Read-only: not a column.
    QString summary() const { return m_title.left(3); }

private:
    int m_id = 0;
    QString m_title;
    double m_score = 0;
};

// A record with a differently named column.
class Tagged : public rt::Object {
    RT_OBJECT
public:
    int key() const { return m_key; }
    void setKey(int key) { m_key = key; }
    QString label() const { return m_label; }
    void setLabel(const QString& label) { m_label = label; }

private:
    int m_key = 0;
    QString m_label;
};

// Records that cannot be mapped.
class Untabled : public Tagged {
    RT_OBJECT
};
class NoId : public Tagged {
    RT_OBJECT
};
class TwoIds : public Tagged {
    RT_OBJECT
};
class BadName : public Tagged {
    RT_OBJECT
};

// annotate() applies to the property named just before it. Of the properties only id is the key;
// title names its column, score is a column without saying so, and summary has no setter and is
// left out. The property types give the column types: int INTEGER, QString TEXT, double REAL.
RT_DEFINE_CLASS(Note, "entitytest::Note", b)
{
    b.base<rt::Object>()
        .classAnnotation(QStringLiteral("Table"), {{QStringLiteral("name"), QStringLiteral("NOTE")}})
        .property("id", &Note::id, &Note::setId)
        .annotate(QStringLiteral("Id"))
        .property("title", &Note::title, &Note::setTitle)
        .annotate(QStringLiteral("Column"), {{QStringLiteral("name"), QStringLiteral("title")}})
        .property("score", &Note::score, &Note::setScore)
        .property("summary", &Note::summary);
}

// The label property is stored in the column "caption", so a statement has to use the column's
// name for the column and the property's name for the parameter.
RT_DEFINE_CLASS(Tagged, "entitytest::Tagged", b)
{
    b.base<rt::Object>()
        .classAnnotation(QStringLiteral("Table"), {{QStringLiteral("name"), QStringLiteral("TAGGED")}})
        .property("key", &Tagged::key, &Tagged::setKey)
        .annotate(QStringLiteral("Id"))
        .property("label", &Tagged::label, &Tagged::setLabel)
        .annotate(QStringLiteral("Column"), {{QStringLiteral("name"), QStringLiteral("caption")}});
}

// Names rt::Object as its base and not Tagged, so the description carries no Table annotation. It
// has a key but no table.
RT_DEFINE_CLASS(Untabled, "entitytest::Untabled", b)
{
    b.base<rt::Object>().property("key", &Untabled::key, &Untabled::setKey).annotate(QStringLiteral("Id"));
}

// Has a table, but no property is marked as its key.
RT_DEFINE_CLASS(NoId, "entitytest::NoId", b)
{
    b.base<rt::Object>()
        .classAnnotation(QStringLiteral("Table"), {{QStringLiteral("name"), QStringLiteral("NOID")}})
        .property("key", &NoId::key, &NoId::setKey);
}

// Both properties are marked Id, so there is no single key to update or delete by.
RT_DEFINE_CLASS(TwoIds, "entitytest::TwoIds", b)
{
    b.base<rt::Object>()
        .classAnnotation(QStringLiteral("Table"), {{QStringLiteral("name"), QStringLiteral("TWO")}})
        .property("key", &TwoIds::key, &TwoIds::setKey)
        .annotate(QStringLiteral("Id"))
        .property("label", &TwoIds::label, &TwoIds::setLabel)
        .annotate(QStringLiteral("Id"));
}

// A table name is part of the SQL text and cannot be bound as a parameter. This one would end the
// statement and start another, so the class has to be refused before any SQL is built from it.
RT_DEFINE_CLASS(BadName, "entitytest::BadName", b)
{
    b.base<rt::Object>()
        .classAnnotation(QStringLiteral("Table"), {{QStringLiteral("name"), QStringLiteral("X; DROP TABLE NOTE")}})
        .property("key", &BadName::key, &BadName::setKey)
        .annotate(QStringLiteral("Id"));
}

} // namespace entitytest

namespace {

using entitytest::Note;
using os::device::persistence::EntityManager;
using os::device::persistence::SQLError;

struct EntityManagerTest : devicetest::DeviceTest {
    void SetUp() override
    {
        DeviceTest::SetUp();
        rt::registerClasses<Note, entitytest::Tagged, entitytest::Untabled, entitytest::NoId, entitytest::TwoIds,
                            entitytest::BadName>();
        store = EntityManager::getInstance();
        // Given without an extension; the file in the storage directory is "notes.db".
        store->setDb(QStringLiteral("notes"));
    }
    // The default id 0 stands for a record that is not stored yet, so save() inserts it.
    static std::shared_ptr<Note> note(const QString& title, double score, int id = 0)
    {
        auto made = rt::make<Note>();
        made->setTitle(title);
        made->setScore(score);
        made->setId(id);
        return made;
    }
    // Reads the table back as one "id title score" text per row, such as "2 neg 2". findAll()
    // returns null for an empty table, which becomes an empty list here.
    QStringList rows()
    {
        QStringList out;
        const rt::ArrayPtr all = store->findAll(Note::staticClass());
        for (const rt::Value& row : all ? all->items() : rt::ValueList())
            out << QStringLiteral("%1 %2 %3")
                       .arg(row.as<Note>()->id())
                       .arg(row.as<Note>()->title())
                       .arg(row.as<Note>()->score());
        return out;
    }
    std::shared_ptr<EntityManager> store;
};

TEST_F(EntityManagerTest, TheStatementsAreWrittenFromTheClassDescription)
{
    // The order is create, insert, update, delete, select. The insert leaves ID out because SQLite
    // assigns it, and SUMMARY appears nowhere.
    EXPECT_EQ(
        EntityManager::statementsOf(Note::staticClass()),
        (QStringList{"CREATE TABLE IF NOT EXISTS NOTE (ID INTEGER PRIMARY KEY AUTOINCREMENT,TITLE TEXT,SCORE REAL)",
                     "INSERT INTO NOTE (TITLE,SCORE) VALUES (:title,:score)",
                     "UPDATE NOTE SET TITLE=:title,SCORE=:score WHERE ID=:id", "DELETE FROM NOTE WHERE ID=:id",
                     "SELECT * FROM NOTE"}));
    // Index 1 is the insert: the column is CAPTION, the parameter :label.
    EXPECT_EQ(EntityManager::statementsOf(entitytest::Tagged::staticClass()).at(1),
              "INSERT INTO TAGGED (CAPTION) VALUES (:label)");
}

TEST_F(EntityManagerTest, ANewRecordIsInsertedAndThenUpdatedInPlace)
{
    // Asking does not create the database. The first findAll() does, along with the table, which
    // is why exists() is true after it.
    EXPECT_FALSE(store->exists());
    EXPECT_EQ(store->findAll(Note::staticClass()), nullptr) << "an empty table is null";
    EXPECT_TRUE(store->exists());
    EXPECT_TRUE(QFile::exists(QDir(storage.path()).filePath(QStringLiteral("notes.db"))));

    // The id is 0, so the first save() inserts and SQLite assigns 1. The second save() sees id 1
    // and updates that row, so no extra row appears in the list below.
    const auto first = note(QStringLiteral("first"), 1.5);
    store->save(first);
    EXPECT_EQ(first->id(), 1);
    first->setTitle(QStringLiteral("changed"));
    store->save(first);
    const auto negative = note(QStringLiteral("neg"), 2, -5);
    store->save(negative);
    EXPECT_EQ(negative->id(), 2) << "a negative id inserts";
    // A value with SQL in it is only a value.
    store->save(note(QStringLiteral("x'); DROP TABLE NOTE; --"), 3));
    // The quote and the DROP TABLE come back as plain text, because titles are bound to :title and
    // not written into the statement.
    EXPECT_EQ(rows(), (QStringList{"1 changed 1.5", "2 neg 2", "3 x'); DROP TABLE NOTE; -- 3"}));
    // Deletes by the id that the insert put into the record, 2, and leaves rows 1 and 3.
    store->remove(negative);
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(os::device::Device::entityManager(), store);
    EXPECT_EQ(os::device::Device::entityManager(), os::device::Device::entityManager());
}

TEST_F(EntityManagerTest, ClassesThatCannotBeMappedRaiseNamingTheClass)
{
    const struct {
        const rt::Class& cls;
        const char* named;
    } cases[] = {
        {entitytest::Untabled::staticClass(), "entitytest::Untabled"},
        {entitytest::NoId::staticClass(), "entitytest::NoId"},
        {entitytest::TwoIds::staticClass(), "entitytest::TwoIds"},
        {entitytest::BadName::staticClass(), "entitytest::BadName"},
    };
    for (const auto& c : cases) {
        // EXPECT_THROW would discard the error, and the message has to be looked at: it must name
        // the class, so that a wrong description can be found. Reaching ADD_FAILURE means that
        // nothing was raised.
        try {
            store->findAll(c.cls);
            ADD_FAILURE() << c.named;
        } catch (const SQLError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.named))) << error.message().toStdString();
        }
    }
    // SetUp() has already made the one instance through getInstance(), so making another directly
    // raises. The second attempt below is there to read the message.
    EXPECT_THROW(rt::make<EntityManager>(), rt::Error);
    try {
        rt::make<EntityManager>();
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.message(), EntityManager::SINGLETON);
    }
}

TEST_F(EntityManagerTest, TheDatabaseStaysInsideTheStorage)
{
    // A path that leads out of the storage is answered with false, not with an error.
    EXPECT_FALSE(store->exists(QStringLiteral("../outside.db")));
    // A new manager is needed here, one without the name set in SetUp(). The storage is pointed at
    // the same directory again after the reset.
    rt::Singletons::resetAll();
    rt::ApplicationStorage::setDirectory(storage.path());
    const auto other = EntityManager::getInstance();
    // setDb() takes the name without complaint; the refusal comes when the connection is asked
    // for, and no file is left beside the storage directory.
    other->setDb(QStringLiteral("../escape"));
    EXPECT_THROW(other->sqlConnection(), SQLError);
    EXPECT_FALSE(QFile::exists(QDir(storage.path()).filePath(QStringLiteral("../escape.db"))));
}

} // namespace
