// Measure and arrange of a constraint form: N boxes bound to three columns
// (a fixed caption column, a content-sized and a percent one) and to rows of
// their own, every row aligned on its largest ascent. One iteration is one
// measuring and one arranging pass of the container (its size and placing
// invalidated, then validated). The cases run with 100 and 800 elements;
// the program ends by printing the 800-element pass over the 100-element
// one, which should be near 8 (linear in the elements).

#include "LayoutPassBench.h"
#include "RatioReporter.h"
#include "os/ui/layout/ConstraintLayout.h"
#include "tk/containers/Group.h"
#include "tk/primitives/Rect.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int PER_ROW = 3;

std::shared_ptr<tk::Group> makeForm(int elements)
{
    auto group = rt::make<tk::Group>();
    auto layout = rt::make<os::ui::layout::ConstraintLayout>();
    auto caption = rt::make<tk::ConstraintColumn>(QStringLiteral("caption"));
    caption->setWidth(80);
    auto content = rt::make<tk::ConstraintColumn>(QStringLiteral("content"));
    auto rest = rt::make<tk::ConstraintColumn>(QStringLiteral("rest"));
    rest->setPercentWidth(100);
    layout->setColumns({caption, content, rest});
    std::vector<tk::ConstraintRowPtr> rows;
    const int rowCount = (elements + PER_ROW - 1) / PER_ROW;
    for (int r = 0; r < rowCount; ++r) {
        auto row = rt::make<tk::ConstraintRow>(QStringLiteral("row%1").arg(r));
        row->setBaseline(rt::Value(QStringLiteral("maxAscent:4")));
        rows.push_back(row);
    }
    layout->setRows(rows);
    group->setLayout(layout);
    static const char* const columns[] = {"caption", "content", "rest"};
    for (int i = 0; i < elements; ++i) {
        auto box = rt::make<tk::Rect>();
        box->setWidth(30 + i % 5 * 10);
        box->setHeight(16 + i % 3 * 4);
        box->setLeft(QStringLiteral("%1:4").arg(QString::fromLatin1(columns[i % PER_ROW])));
        box->setTop(QStringLiteral("row%1:2").arg(i / PER_ROW));
        box->setBaseline(QStringLiteral("row%1:0").arg(i / PER_ROW));
        group->addElement(box);
    }
    group->setWidth(400);
    return group;
}

void BM_ConstraintLayout(benchmark::State& state)
{
    runLayoutPasses(state, makeForm(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ConstraintLayout)->Arg(100)->Arg(800)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printScaled("800 elements over 100 (8 when linear)", "BM_ConstraintLayout/800", 1,
                             "BM_ConstraintLayout/100", 1);
    });
}
