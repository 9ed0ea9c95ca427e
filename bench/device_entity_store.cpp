// What reading a local table costs: findAll of 10,000 records of the entity
// store (a new record per row, each column set by name) against a bare
// SQLite loop stepping the same select and reading every column (the
// anchor).

#include "RatioReporter.h"
#include "os/device/DeviceClasses.h"
#include "os/device/persistence/EntityManager.h"
#include "os/ui/UiClasses.h"
#include "rt/core/Class.h"
#include "rt/storage/ApplicationStorage.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace bench {

// A record with one integer, one text and one floating-point column, so that the comparison covers
// the three ways of reading a value.
class Row : public rt::Object {
    RT_OBJECT
public:
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    double score() const { return m_score; }
    void setScore(double score) { m_score = score; }

private:
    int m_id = 0;
    QString m_title;
    double m_score = 0;
};

RT_DEFINE_CLASS(Row, "bench::Row", b)
{
    // The Table annotation gives the name that the bare select uses as well. That loop reads
    // columns by position, so it counts on id, title and score being columns 0, 1 and 2.
    b.base<rt::Object>()
        .classAnnotation(QStringLiteral("Table"), {{QStringLiteral("name"), QStringLiteral("NOTE")}})
        .property("id", &Row::id, &Row::setId)
        .annotate(QStringLiteral("Id"))
        .property("title", &Row::title, &Row::setTitle)
        .property("score", &Row::score, &Row::setScore);
}

} // namespace bench

namespace {

using os::device::persistence::EntityManager;

constexpr int ROWS = 10000;

// Fills the table that both benchmarks read. Members are destroyed in reverse order, so this
// reference to the manager is dropped before the temporary directory is removed.
struct Store {
    QTemporaryDir storage;
    std::shared_ptr<EntityManager> manager;
    Store()
    {
        rt::registerClasses<bench::Row>();
        // Has to come before the manager is fetched and its database named, so that the data goes
        // to the temporary directory.
        rt::ApplicationStorage::setDirectory(storage.path());
        manager = EntityManager::getInstance();
        manager->setDb(QStringLiteral("bench"));
        // One transaction spans all the inserts; outside a transaction SQLite commits each
        // statement separately, which would make the setup far slower.
        manager->sqlConnection()->execute(QStringLiteral("BEGIN"));
        for (int i = 0; i < ROWS; ++i) {
            auto row = rt::make<bench::Row>();
            // The Chinese prefix makes each title multi-byte in UTF-8, so reading it back is more
            // than widening ASCII. The id is left at 0 here.
            row->setTitle(QStringLiteral("标题 %1").arg(i));
            row->setScore(i * 0.5);
            manager->save(row);
        }
        manager->sqlConnection()->execute(QStringLiteral("COMMIT"));
    }
};

Store& store()
{
    // Built on the first call and then shared. Both benchmarks call this ahead of their loops, so
    // filling the table is not timed.
    static Store s;
    return s;
}

void BM_FindAll10000(benchmark::State& state)
{
    Store& s = store();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.manager->findAll(bench::Row::staticClass()));
}
BENCHMARK(BM_FindAll10000)->Unit(benchmark::kMillisecond);

void BM_BareSqliteStep10000(benchmark::State& state)
{
    Store& s = store();
    // Borrowed from the manager's connection, so both benchmarks read the same database; it is not
    // closed here.
    sqlite3* db = s.manager->sqlConnection()->handle();
    sqlite3_stmt* select = nullptr;
    // Prepared once, so the loop times stepping and reading but not the compiling of the SQL.
    sqlite3_prepare_v2(db, "SELECT * FROM NOTE", -1, &select, nullptr);
    for (auto _ : state) {
        double sum = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            sum += static_cast<double>(sqlite3_column_int64(select, 0));
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            // Builds a QString as a record's title needs, so the anchor pays for the text
            // conversion too. The text pointer is valid only until the next step or reset, hence
            // the conversion inside the loop.
            benchmark::DoNotOptimize(QString::fromUtf8(text, sqlite3_column_bytes(select, 1)));
            sum += sqlite3_column_double(select, 2);
        }
        // Rewinds the statement; the next iteration then starts again at the first row.
        sqlite3_reset(select);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(select);
}
BENCHMARK(BM_BareSqliteStep10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    os::ui::registerUiClasses();
    os::device::registerDeviceClasses();
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("findAll vs bare step loop", "BM_FindAll10000", "BM_BareSqliteStep10000");
    });
}
