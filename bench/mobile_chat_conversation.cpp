// A conversation of 1,000 messages, all paged in, in the conversation
// screen's message list: opening it at its end (rows made, laid out, the
// list scrolled to the bottom) and scrolling one screen a frame (laid out
// and painted), each as a ratio against the toolkit's bare list of the same
// 1,000 rows; and the heap each takes per 1,000 rows. A phone stage of
// 360 x 640 units painted at 3x.

#include "ListScrollBench.h"
#include "RatioReporter.h"
#include "os/mobile/MobileClasses.h"
#include "os/ui/collaboration/chat/view/ChatList.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/person/vo/TbPersonVO.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "tk/core/Application.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/text/Fonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace benchchat {

// The signed-in person the list compares senders with.
class SignedIn : public tk::Application {
    RT_OBJECT
public:
    rt::Value userPerson() const { return m_person; }
    void setUserPerson(const rt::Value& person) { m_person = person; }

private:
    // Null until a person is set, which Phone does before any list is opened.
    rt::Value m_person = rt::Value::null();
};

RT_DEFINE_CLASS(SignedIn, "benchchat::SignedIn", b)
{
    // Registers the accessors under the name userPerson, which makes the property reachable by
    // name as well as through the C++ methods.
    b.base<tk::Application>().property("userPerson", &SignedIn::userPerson, &SignedIn::setUserPerson);
}

} // namespace benchchat

namespace {

using os::ui::collaboration::chat::view::ChatList;
using os::ui::collaboration::chat::vo::TbChatMessageVO;

constexpr int ROWS = 1000;

// Bytes in blocks currently allocated, as glibc counts them for the whole process. A single
// reading says little; the memory benchmark uses the difference between two.
std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Builds the messages in memory, with varied senders and dates so that the rows are not all alike.
rt::ArrayCollectionPtr conversation(int count)
{
    auto chats = rt::make<rt::ArrayCollection>();
    for (int i = 0; i < count; ++i) {
        auto message = rt::make<TbChatMessageVO>();
        message->setId(QString::number(i));
        // Senders alternate: message 0 is from 9, message 1 from 7, and so on. Since 7 is the id
        // of the signed-in person in Phone, half of the messages are that person's own.
        message->setClient(i % 2 ? QStringLiteral("7") : QStringLiteral("9"));
        message->setContentType(QStringLiteral("message"));
        message->setContent(QStringLiteral("第 %1 条 · 今晚的节目几点开始?").arg(i));
        // Set on messages 0, 10, 20 and so on, 100 of the 1,000.
        message->setShowDate(i % 10 == 0);
        chats->addItem(rt::toValue(message));
    }
    return chats;
}

// The stage, the signed-in shell filling it and the image that frames are painted into. Both kinds
// of list are opened in the same surroundings, so their times differ only by the list.
struct Phone {
    Phone() : stage(QSizeF(tk::Stage::PHONE_WIDTH, tk::Stage::PHONE_HEIGHT), 3)
    {
        shell = rt::make<benchchat::SignedIn>();
        shell->setPercentWidth(100);
        shell->setPercentHeight(100);
        auto person = rt::make<os::ui::person::vo::TbPersonVO>();
        // Must match one of the two sender ids in conversation(), or no message would count as the
        // person's own.
        person->setId(rt::Value(QStringLiteral("7")));
        shell->setUserPerson(rt::toValue(person));
        stage.root()->addChild(shell);
        image = tk::PainterCanvas::createImage(stage.size(), stage.scale(), Qt::white);
    }
    // Takes the list type as a parameter so that the chat list and the bare list go through
    // identical steps. The list stays in the shell afterwards; a caller that opens another must
    // first remove it.
    template <class ListType>
    std::shared_ptr<ListType> open(const rt::IListPtr& items)
    {
        auto list = rt::make<ListType>();
        list->setPercentWidth(100);
        list->setPercentHeight(100);
        list->setDataProvider(items);
        shell->addElement(list);
        // The content height and the visible height are known only after a layout, and the scroll
        // position below is computed from them.
        tk::LayoutManager::getInstance().validateNow();
        const auto& group = list->dataGroup();
        // The last position that still fills the view: with a content height of 50,000 and a view
        // of 640 it is 49,360.
        group->setVerticalScrollPosition(group->contentHeight() - group->height());
        // Lays out again at the new position, so the cost of showing the last rows is included in
        // opening.
        tk::LayoutManager::getInstance().validateNow();
        return list;
    }
    // Moves up by one view height and wraps to the end when that would pass the top, so any number
    // of iterations can run. With a content height of 2,000 and a view of 640 the positions go
    // 1,360, 720, 80 and then 1,360 again.
    void scrollOneScreen(tk::List& list)
    {
        const auto& group = list.dataGroup();
        // Worked out anew on each call, because the content height may change as rows are laid
        // out.
        const double max = group->contentHeight() - group->height();
        const double next = group->verticalScrollPosition() - group->height();
        group->setVerticalScrollPosition(next < 0 ? max : next);
        tk::LayoutManager::getInstance().validateNow();
        tkbench::paintFrame(stage, image);
    }

    tk::Stage stage;
    std::shared_ptr<benchchat::SignedIn> shell;
    QImage image;
};

void BM_ConversationOpenAtEnd(benchmark::State& state)
{
    Phone phone;
    // Made once and shared by the lists of all iterations, so creating messages is not timed.
    const auto chats = conversation(ROWS);
    for (auto _ : state) {
        auto list = phone.open<ChatList>(chats);
        state.PauseTiming();
        // Both steps are needed to let the list go: the shell holds it as a child and the local
        // pointer holds it too. Left in place, the lists would pile up in the shell and each later
        // layout would include them.
        phone.shell->removeElement(list);
        list.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConversationOpenAtEnd)->Unit(benchmark::kMillisecond);

void BM_BareListOpenAtEnd(benchmark::State& state)
{
    Phone phone;
    // The same number of plain items, so the ratio shows what the chat rows add to the toolkit's
    // list.
    const auto items = tkbench::makeItems(ROWS);
    for (auto _ : state) {
        auto list = phone.open<tk::List>(items);
        state.PauseTiming();
        phone.shell->removeElement(list);
        list.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareListOpenAtEnd)->Unit(benchmark::kMillisecond);

void BM_ConversationScrollOneScreen(benchmark::State& state)
{
    Phone phone;
    // Opened once outside the loop and already at its end, so the first timed scroll goes up from
    // the bottom.
    const auto list = phone.open<ChatList>(conversation(ROWS));
    for (auto _ : state)
        phone.scrollOneScreen(*list);
}
BENCHMARK(BM_ConversationScrollOneScreen)->Unit(benchmark::kMillisecond);

void BM_BareListScrollOneScreen(benchmark::State& state)
{
    Phone phone;
    const auto list = phone.open<tk::List>(tkbench::makeItems(ROWS));
    for (auto _ : state)
        phone.scrollOneScreen(*list);
}
BENCHMARK(BM_BareListScrollOneScreen)->Unit(benchmark::kMillisecond);

// Heap taken by an open list of 1,000 rows (its items excluded).
void BM_MemoryPer1000Rows(benchmark::State& state)
{
    double conversationBytes = 0;
    double bareBytes = 0;
    for (auto _ : state) {
        Phone phone;
        const auto chats = conversation(ROWS);
        const auto items = tkbench::makeItems(ROWS);
        // Read after both sets of items exist, so the difference holds only what opening the list
        // allocates.
        std::size_t start = heapInUse();
        auto chatList = phone.open<ChatList>(chats);
        conversationBytes = static_cast<double>(heapInUse() - start);
        // The chat list goes before the second starting point is read; otherwise its later release
        // would lower the bare list's figure.
        phone.shell->removeElement(chatList);
        chatList.reset();
        start = heapInUse();
        auto bare = phone.open<tk::List>(items);
        bareBytes = static_cast<double>(heapInUse() - start);
    }
    state.counters["conversationKB"] = conversationBytes / 1024;
    state.counters["bareListKB"] = bareBytes / 1024;
}
// The counters keep the values of the last pass rather than a sum, so a single pass is enough.
BENCHMARK(BM_MemoryPer1000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Applies only when no platform was chosen, and has to precede the QGuiApplication, which
    // reads the variable when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Classes and fonts are registered before any benchmark runs, as the benchmarks create objects
    // of these classes and lay out text.
    os::mobile::registerMobileClasses();
    rt::registerClasses<benchchat::SignedIn>();
    tk::Fonts::registerFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed after the run, because the reporter collects the times while the benchmarks execute.
    reporter.printRatio("conversation open at its end / bare list", "BM_ConversationOpenAtEnd", "BM_BareListOpenAtEnd");
    reporter.printRatio("conversation scroll one screen / bare list", "BM_ConversationScrollOneScreen",
                        "BM_BareListScrollOneScreen");
    benchmark::Shutdown();
    return 0;
}
