// Typing into a flat text area of 2,000 lines on a mobile profile: each
// keystroke is the field's edit and the layout pass that follows (the field
// lays its lines out again, the skin checks the text's height and, for a new
// line, measures again, grows the field and scrolls to the caret). The
// anchor lays the same text out once with a bare QTextLayout at the field's
// width: the least any keystroke can cost while the lines are laid out anew.

#include "ToolkitBench.h"
#include "os/ui/Surface.h"
#include "os/ui/UiClasses.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/skin/flat/TextAreaSkin.h"
#include "rt/log/Log.h"
#include "tk/controls/TextArea.h"
#include "tk/core/LayoutManager.h"
#include "tk/text/StyleableTextField.h"

#include <QTextLayout>

#include <benchmark/benchmark.h>

namespace {

constexpr int LINES = 2000;

QString text()
{
    QStringList lines;
    for (int i = 0; i < LINES; ++i)
        lines << QStringLiteral("第 %1 行 the quick brown fox").arg(i);
    return lines.join(u'\n');
}

struct AreaScreen {
    AreaScreen() : stage(QSizeF(tk::Stage::PHONE_WIDTH, tk::Stage::PHONE_HEIGHT), 3)
    {
        controller = rt::make<os::ui::mvc::ApplicationController>();
        controller->setProfile(os::ui::Surface::MOBILE);
        area = rt::make<tk::TextArea>();
        area->setStyle(QStringLiteral("skinClass"), os::ui::skin::flat::TextAreaSkin::staticClass().value());
        area->setStyle(QStringLiteral("fontFamily"), rt::Value(tk::Fonts::SANS_FAMILY));
        area->setStyle(QStringLiteral("fontSize"), rt::Value(14.0));
        area->setWidth(tk::Stage::PHONE_WIDTH);
        area->setHeight(tk::Stage::PHONE_HEIGHT);
        area->setText(text());
        stage.root()->addChild(area);
        tk::LayoutManager::getInstance().validateNow();
        field = dynamic_cast<tk::StyleableTextField*>(
            dynamic_cast<os::ui::skin::flat::TextAreaSkin&>(*area->skin()).textDisplay().get());
    }

    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    tk::Stage stage;
    tk::TextAreaPtr area;
    tk::StyleableTextField* field = nullptr;
};

AreaScreen& screen()
{
    static AreaScreen s;
    return s;
}

void BM_TextAreaKeystrokeWithinALine(benchmark::State& state)
{
    AreaScreen& s = screen();
    s.field->selectRange(1000 * 30, 1000 * 30);
    for (auto _ : state) {
        s.field->insertText(QStringLiteral("x"));
        tk::LayoutManager::getInstance().validateNow();
    }
}
BENCHMARK(BM_TextAreaKeystrokeWithinALine)->Unit(benchmark::kMillisecond);

void BM_TextAreaNewLineAtTheEnd(benchmark::State& state)
{
    AreaScreen& s = screen();
    for (auto _ : state) {
        const int end = static_cast<int>(s.field->text().size());
        s.field->selectRange(end, end);
        s.field->insertText(QStringLiteral("\n"));
        tk::LayoutManager::getInstance().validateNow();
    }
}
BENCHMARK(BM_TextAreaNewLineAtTheEnd)->Unit(benchmark::kMillisecond);

void BM_QTextLayoutOnce(benchmark::State& state)
{
    AreaScreen& s = screen();
    QString shown = s.field->text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFont font = s.field->font();
    const double width = s.field->width() - tk::StyleableTextField::TEXT_WIDTH_PADDING;
    for (auto _ : state) {
        QTextLayout layout(shown, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        double y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(BM_QTextLayoutOnce)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    rt::Log::setLevel(rt::LogLevel::Warn);
    os::ui::registerUiClasses();
    return tkbench::runBenchmarks(argc, argv);
}
