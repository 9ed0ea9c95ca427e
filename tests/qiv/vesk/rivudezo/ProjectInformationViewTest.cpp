// The special-project list against the development server: the children of
// a project, a project without any, a missing reply and a failed call; a
// child's page; and the Brevant column opening a "专题资讯" article here.

#include "qiv/vesk/rivudezo/ProjectInformationView.h"

#include "../core/view/CoreViewTestSupport.h"
#include "devserver/InformationDestination.h"
#include "devserver/ServiceException.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/rpc/IService.h"
#include "os/zarn/content/ContentList.h"
#include "qiv/vesk/comment/view/CommentInput.h"
#include "qiv/vesk/rivudezo/RivudezoInformationDetailView.h"
#include "qiv/vesk/rivudezo/RivudezoInformationView.h"
#include "rt/collections/IList.h"
#include "rt/events/EventDispatcher.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/List.h"

#include <functional>

namespace {

using devserver::InformationDestination;
using qiv::vesk::rivudezo::ProjectInformationView;
using qiv::vesk::rivudezo::RivudezoInformationDetailView;

// Fixture for the project list tests. open() puts a list on the stage for one project, and
// childCalls() counts the children requests in the development server's call log. Replies arrive
// later, so the tests poll with waitUntil() before they check the view.
struct ProjectInformationViewTest : coreviewtest::CoreViewTest {
    std::shared_ptr<ProjectInformationView> open(const QString& id)
    {
        auto view = rt::make<ProjectInformationView>();
        // Only the id differs between projects opened here; it alone decides which children the
        // server returns. The title and category are fixed.
        view->setData(rt::Value(rt::PlainObject::create({{"id", rt::Value(id)},
                                                         {"title", rt::Value(QStringLiteral("城市快讯第3期"))},
                                                         {"categoryName", rt::Value(QStringLiteral("专题资讯"))}})));
        view->setPercentWidth(100);
        view->setPercentHeight(100);
        application->addElement(view);
        frame();
        return view;
    }
    // Counts by operation name over the whole log, so the result also covers earlier views unless
    // clearCalls() ran in between.
    int childCalls()
    {
        int n = 0;
        for (const auto& call : server.destinations().calls())
            if (call.operation == ProjectInformationView::GET_CHILDREN)
                ++n;
        return n;
    }
};

TEST_F(ProjectInformationViewTest, TheRepliesChildrenShowInResultElseTheListStaysNormal)
{
    // children and toast together tell the outcomes apart: 3 children means a filled list, 0 with
    // toast means the "no children" notice, and 0 without toast means the call failed.
    const struct {
        const char* name;
        QString id;
        std::function<void()> arrange;
        int children;
        bool toast;
    } cases[] = {
        {"children", InformationDestination::PROJECT_WITH_CHILDREN, {}, 3, false},
        {"an empty list", QStringLiteral("8"), {}, 0, true},
        {"no reply", QStringLiteral("8"),
         [&] {
             // This handler stays registered for the rest of the loop, so the two cases that need
             // the stock reply have to come earlier in the table.
             server.destinations().add(InformationDestination::NAME, ProjectInformationView::GET_CHILDREN,
                                       [](const rt::ValueList&, devserver::Session&) { return rt::Value::null(); });
         },
         0, true},
        {"a fault", QStringLiteral("8"),
         [&] {
             server.destinations().add(InformationDestination::NAME, ProjectInformationView::GET_CHILDREN,
                                       [](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                           // The thrown exception reaches the client as a FAULT
                                           // event on the view's service, which the loop listens
                                           // for below.
                                           throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                             QStringLiteral("down"));
                                       });
         },
         0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        application->removeAllElements();
        // Without this the log would still hold the earlier cases' calls and the wait for exactly
        // one children call could not succeed.
        server.destinations().clearCalls();
        // The first two cases leave arrange empty, and calling an empty std::function throws.
        if (c.arrange)
            c.arrange();
        bool faulted = false;
        auto view = open(c.id);
        // The service belongs to the view, so the listener can only be added once open() has
        // returned; the reply must not be delivered before that. The reference cast throws if the
        // service is no event dispatcher.
        dynamic_cast<rt::EventDispatcher&>(*view->service())
            .addEventListener(os::ui::event::ServiceEvent::FAULT,
                              rt::Listener::function([&](const rt::EventPtr&) { faulted = true; }));
        EXPECT_EQ(view->label(), "专题栏目");
        ASSERT_TRUE(waitUntil([&] { return childCalls() == 1; }));
        // back() is the last call of any operation, so this relies on the children request being
        // the latest thing the view asked for.
        const rt::ValueList asked = server.destinations().calls().back().arguments;
        // A fatal check, since front() on an empty list is undefined.
        ASSERT_EQ(asked.size(), 1u);
        // The type is checked apart from the text, because a numeric 8 would also read "8" through
        // toString().
        EXPECT_TRUE(asked.front().isString());
        EXPECT_EQ(asked.front().toString(), c.id);
        // Each outcome has its own sign of completion. For "an empty list" (0, true) the wait is
        // for the notice; for "a fault" (0, false) it is for the FAULT event, as neither state nor
        // notice changes there.
        ASSERT_TRUE(waitUntil([&] {
            return c.children ? view->currentState() == "result"
                   : c.toast  ? noticeMessages().contains(ProjectInformationView::NO_CHILDREN)
                              : faulted;
        }));
        // Gives a late notice or state change time to appear, so that the checks for what must not
        // happen mean something.
        settle();
        frame();
        EXPECT_EQ(view->currentState(), c.children ? "result" : "normal");
        const auto shown = view->list()->dataProvider();
        // A missing data provider and an empty one both count as 0 children.
        EXPECT_EQ(shown ? shown->length() : 0, c.children);
        EXPECT_EQ(noticeMessages().contains(ProjectInformationView::NO_CHILDREN), c.toast);
        // A notice left over from this case would end the next wait too early and break the fault
        // case, which expects none.
        clearPopUps();
        settle();
    }
}

TEST_F(ProjectInformationViewTest, AChildOpensInTheArticlePageAndTheGroupOpensTheFirstOne)
{
    // Without children the group opens nothing.
    auto empty = open(QStringLiteral("8"));
    ASSERT_TRUE(waitUntil([&] { return childCalls() == 1; }));
    settle();
    empty->group()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    frame();
    EXPECT_EQ(shown(), empty.get());

    auto view = open(InformationDestination::PROJECT_WITH_CHILDREN);
    ASSERT_TRUE(waitUntil([&] { return view->currentState() == "result"; }));
    frame();
    const rt::Value second = view->list()->dataProvider()->getItemAt(1);
    EXPECT_EQ(second.get("title").toString(), "城市快讯第6期");
    // Sends the event the list sends for a tapped item, with the item as its payload. The second
    // child is used so that a view which opened the first one regardless would fail.
    view->list()->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(QStringLiteral("itemClick"), second));
    frame();
    auto* page = dynamic_cast<RivudezoInformationDetailView*>(shown());
    ASSERT_TRUE(page) << "the child's article page opens";
    // Compares object identity, not content: the page has to work on the list's own record, or the
    // comment count below would change on a copy.
    EXPECT_EQ(page->data().objectPtr(), second.objectPtr());
    EXPECT_EQ(page->context().objectPtr(), second.objectPtr());
    EXPECT_EQ(page->service(), view->service());
    // Data and context are one record, so a comment sent on the page counts once.
    settle();
    frame();
    // If the page raised the count once for data and once for context, this shared record would go
    // up by 2 instead of 1.
    const int comments = second.get("commentNum").toInt();
    page->commentInput()->textInput()->setText(QStringLiteral("好节目"));
    page->commentInput()->send();
    EXPECT_EQ(second.get("commentNum").toInt(), comments + 1);

    // The article page is the application's last element. Taking it off brings the project list
    // back to the top, so the page found after the next tap is a new one.
    application->removeElement(application->getElementAt(application->numElements() - 1));
    view->group()->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    frame();
    page = dynamic_cast<RivudezoInformationDetailView*>(shown());
    ASSERT_TRUE(page);
    // The first child's title; the page opened before showed the second child, 城市快讯第6期.
    EXPECT_EQ(page->data().get("title").toString(), "城市快讯第5期");
}

TEST_F(ProjectInformationViewTest, TheBrevantColumnOpensASpecialProjectHereWithASpecialAudit)
{
    auto column = rt::make<qiv::vesk::rivudezo::RivudezoInformationView>();
    column->setNavigation(entry(QStringLiteral("information")));
    application->addElement(column);
    frame();
    column->setActive(true);
    // Ten rows are the full first page, which makes index 2 below valid.
    ASSERT_TRUE(waitUntil([&] {
        const auto rows = column->contentList()->dataProvider();
        return rows && rows->length() == 10;
    }));
    // The third sample article is the special project; the next check stops the test if the sample
    // data no longer has it there.
    const rt::Value project = column->contentList()->dataProvider()->getItemAt(2);
    ASSERT_EQ(project.get("categoryName").toString(), "专题资讯");
    // Drops whatever was recorded while the column loaded, so the single audit expected below can
    // only come from the tap.
    audits.clear();
    column->contentList()->dispatchEvent(
        rt::makeEvent<os::kernel::event::ActionEvent>(QStringLiteral("itemClick"), project));
    frame();
    auto* list = dynamic_cast<ProjectInformationView*>(shown());
    ASSERT_TRUE(list) << "the project list opens, not the article page";
    EXPECT_EQ(list->data().objectPtr(), project.objectPtr());
    ASSERT_EQ(audits.size(), 1);
    EXPECT_TRUE(audits.front().endsWith(u"|special")) << audits.front().toStdString();
    ASSERT_TRUE(waitUntil([&] { return list->currentState() == "result"; }));
}

} // namespace
