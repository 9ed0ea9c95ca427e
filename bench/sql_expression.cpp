// A large SELECT: rendering its SQL text and a round trip through its XML
// (written, parsed and read by the SQL factory), for a statement of 1,000
// columns and a WHERE of 1,000 conditions, against joining the same 2,000
// pieces of text with QStringList::join (the anchor).

#include "RatioReporter.h"
#include "os/kernel/KernelClasses.h"
#include "os/kernel/expression/sql/COLUMN.h"
#include "os/kernel/expression/sql/SELECT.h"
#include "os/kernel/expression/sql/SqlExpressionFactory.h"
#include "os/kernel/expression/sql/TABLE.h"
#include "rt/log/Log.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

using namespace os::kernel::expression;
using namespace os::kernel::expression::sql;

// Builds one wide SELECT through the expression factory and times two uses of it, rendering and
// the trip through XML, against joining ready-made text. The constant counts the columns and the
// conditions separately, which is why each case reports twice as many items. The anchor's strings
// are written by hand, so a change to the statement's shape has to be repeated there for the
// ratios to keep their meaning.
constexpr int PIECES = 1000;

// Registers the kernel classes before it asks the factory for anything. Each name passed must be
// one for which the factory makes the class that the result is cast to.
SELECTPtr largeStatement(const SqlExpressionFactoryPtr& factory)
{
    os::kernel::registerKernelClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
    const auto statement = std::dynamic_pointer_cast<SELECT>(factory->createExpression(QStringLiteral("select")));
    statement->addTable(factory->createExpression(QStringLiteral("table"), QStringLiteral("sales")));
    const auto where = std::dynamic_pointer_cast<WHERE>(factory->createExpression(QStringLiteral("where")));
    for (int i = 0; i < PIECES; ++i) {
        const auto column = factory->createExpression(QStringLiteral("column"), QStringLiteral("c%1").arg(i));
        // Only the selected column names its table; the column in the condition below stays bare,
        // and the anchor's two kinds of text differ in the same way.
        std::dynamic_pointer_cast<COLUMN>(column)->setTable(QStringLiteral("sales"));
        statement->addColumn(column);
        const auto eq = std::dynamic_pointer_cast<CompositeExpression>(factory->createExpression(QStringLiteral("eq")));
        // The column goes in before the constant, matching the anchor's order, as in ("c5" =
        // 'value 5').
        eq->addChild(factory->createExpression(QStringLiteral("column"), QStringLiteral("c%1").arg(i)));
        eq->addChild(factory->createExpression(QStringLiteral("constant"), QStringLiteral("value %1").arg(i)));
        where->addChild(eq);
    }
    statement->setWhere(where);
    return statement;
}

void BM_SelectRender(benchmark::State& state)
{
    const auto factory = rt::make<SqlExpressionFactory>();
    const SELECTPtr statement = largeStatement(factory);
    for (auto _ : state)
        benchmark::DoNotOptimize(statement->expressionString());
    state.SetItemsProcessed(state.iterations() * 2 * PIECES);
}
BENCHMARK(BM_SelectRender)->Unit(benchmark::kMillisecond);

void BM_SelectXmlRoundTrip(benchmark::State& state)
{
    const auto factory = rt::make<SqlExpressionFactory>();
    const SELECTPtr statement = largeStatement(factory);
    for (auto _ : state) {
        const QString markup = statement->getXML()->toXMLString();
        // The new tree is freed at the end of each iteration, so the time covers writing, parsing,
        // rebuilding and releasing it.
        const IExpressionPtr again = factory->createExpressionXML(rt::Xml::parse(markup));
        benchmark::DoNotOptimize(again.get());
    }
    state.SetItemsProcessed(state.iterations() * 2 * PIECES);
}
BENCHMARK(BM_SelectXmlRoundTrip)->Unit(benchmark::kMillisecond);

// The anchor: the same 2,000 pieces of text, made and joined.
void BM_JoinSamePieces(benchmark::State& state)
{
    QStringList columns;
    QStringList conditions;
    // The pieces are made once, ahead of the timing; the loop below only joins them.
    for (int i = 0; i < PIECES; ++i) {
        columns.append(QStringLiteral("\"sales\".\"c%1\"").arg(i));
        // One arg() call fills both places marked %1, so index 7 gives ("c7" = 'value 7').
        conditions.append(QStringLiteral("(\"c%1\" = 'value %1')").arg(i));
    }
    for (auto _ : state) {
        const QString text = QStringLiteral("SELECT ") + columns.join(u',') +
                             QStringLiteral(" FROM \"sales\"  WHERE ") + conditions.join(QStringLiteral(" AND "));
        benchmark::DoNotOptimize(text.size());
    }
    state.SetItemsProcessed(state.iterations() * 2 * PIECES);
}
BENCHMARK(BM_JoinSamePieces)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        // Both ratios share one anchor, so they can be compared with each other as well.
        reporter.printRatio("render / join of the same pieces", "BM_SelectRender", "BM_JoinSamePieces");
        reporter.printRatio("XML round trip / join of the same pieces", "BM_SelectXmlRoundTrip", "BM_JoinSamePieces");
    });
}
