// The "first-start" journey's taps from the home screen to the last tab,
// through the journeys' driver: the app on a phone-sized stage window
// against the development server in this process, started and past its
// launch cover once; then each iteration taps every later tab's label in
// turn and the first one again, each tap delivered on the window, its
// selection waited for and the frames after it run (layout and paint
// included). The anchor is a bare Qt program: a window of the same size that
// draws the same labels (the sign-in invitation and the four tabs, the
// selected one on its colour) and takes the same taps, repainting after each.

#include "RatioReporter.h"
#include "journeys/driver/Journey.h"
#include "journeys/driver/PhoneApp.h"
#include "os/ui/navigation/Navigation.h"
#include "qiv/vesk/Vesk.h"
#include "qiv/vesk/home/NewHomeView.h"
#include "rt/log/Log.h"
#include "tk/ToolkitClasses.h"
#include "tk/containers/Group.h"
#include "tk/core/Stage.h"
#include "tk/lists/List.h"
#include "tk/text/Fonts.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using journeys::Journey;
using journeys::Target;

constexpr int TAB_WIDTH = 90;
constexpr int TAB_TOP = 48;
constexpr int TAB_HEIGHT = 35;

// The app on its home screen, made once for the program.
struct Home {
    QTemporaryDir output;
    std::unique_ptr<journeys::PhoneApp> app;
    Journey* journey = nullptr;
    qiv::vesk::home::NewHomeView* home = nullptr;
    QStringList labels;

    bool start()
    {
        app = std::make_unique<journeys::PhoneApp>();
        if (!app->serverStarted(nullptr))
            return false;
        Journey::Options options = Journey::defaultOptions();
        options.output = output.path();
        options.turnWakeMs = 0;
        journey = &app->journey(QStringLiteral("bench"), options);
        try {
            app->startApp();
            journey->waitFor(QStringLiteral("the launch cover"), [&] { return app->vesk()->group()->visible(); });
            journey->tap(Target::text(qiv::vesk::Vesk::SKIP_LABEL));
            journey->waitForShown(Target::ofClass(QStringLiteral("qiv.vesk.home::NewHomeView")));
            home = dynamic_cast<qiv::vesk::home::NewHomeView*>(
                &journey->find(Target::ofClass(QStringLiteral("qiv.vesk.home::NewHomeView"))));
        } catch (const Journey::Failure&) {
            return false;
        }
        for (const auto& entry : home->navigations())
            labels << entry->label();
        return true;
    }
};

Home& home()
{
    static Home instance;
    return instance;
}

void BM_JourneyTapsThroughTheTabs(benchmark::State& state)
{
    Home& h = home();
    if (!h.home && !h.start()) {
        state.SkipWithError("the app did not reach its home screen");
        return;
    }
    try {
        for (auto _ : state) {
            for (int i = 1; i <= h.labels.size(); ++i) {
                const int tab = i % h.labels.size();
                h.journey->tap(Target::text(h.labels[tab]));
                h.journey->waitFor(QStringLiteral("the tab"),
                                   [&] { return h.home->lstNavigation()->selectedIndex() == tab; });
            }
        }
    } catch (const Journey::Failure& failure) {
        state.SkipWithError(failure.what());
    }
}
BENCHMARK(BM_JourneyTapsThroughTheTabs)->Unit(benchmark::kMillisecond);

// The anchor's window: the same size, the same labels, a tap selects a tab.
class BareTabs : public QWidget {
public:
    explicit BareTabs(QStringList labels) : m_labels(std::move(labels))
    {
        setFixedSize(journeys::PhoneApp::WIDTH, journeys::PhoneApp::HEIGHT);
    }
    int selected() const { return m_selected; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->position().y() >= TAB_TOP && event->position().y() < TAB_TOP + TAB_HEIGHT) {
            m_selected = static_cast<int>(event->position().x()) / TAB_WIDTH;
            update();
        }
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(0, 0, width(), TAB_TOP, QColor(0xD8352A));
        painter.setPen(Qt::white);
        painter.drawText(56, 0, width() - 56, TAB_TOP, Qt::AlignVCenter,
                         QStringLiteral("登录 Vesk+，收听、评论与互动"));
        for (int i = 0; i < m_labels.size(); ++i) {
            const QRect cell(i * TAB_WIDTH, TAB_TOP, TAB_WIDTH, TAB_HEIGHT);
            if (i == m_selected)
                painter.fillRect(cell, QColor(0xA8C6EE));
            painter.setPen(Qt::black);
            painter.drawText(cell.adjusted(10, 0, 0, 0), Qt::AlignVCenter, m_labels[i]);
        }
    }

private:
    QStringList m_labels;
    int m_selected = 0;
};

void BM_BareQtTapsThroughTheTabs(benchmark::State& state)
{
    Home& h = home();
    if (!h.home && !h.start()) {
        state.SkipWithError("the app did not reach its home screen");
        return;
    }
    BareTabs window(h.labels);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        for (int i = 1; i <= h.labels.size(); ++i) {
            const int tab = i % h.labels.size();
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(tab * TAB_WIDTH + TAB_WIDTH / 2, TAB_TOP + TAB_HEIGHT / 2));
            while (window.selected() != tab)
                QCoreApplication::processEvents();
            window.repaint();
            QCoreApplication::processEvents();
        }
    }
}
BENCHMARK(BM_BareQtTapsThroughTheTabs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    tk::Stage::useOffscreenPlatformIfHeadless();
    QApplication app(argc, argv);
    rt::Log::setLevel(rt::LogLevel::Off);
    tk::registerToolkitClasses();
    tk::Fonts::registerFonts();
    const int result = runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("taps from the home screen through the tabs, journey driver / bare Qt window",
                            "BM_JourneyTapsThroughTheTabs", "BM_BareQtTapsThroughTheTabs");
    });
    home().app.reset();
    return result;
}
