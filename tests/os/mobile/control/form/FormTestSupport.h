/*
 * Gives the form tests a fixed time, a phone-sized stage and a view manager that records calls
 * without opening anything. SetUp() makes a new manager per test and installs it as the shared
 * instance, so forms and editors reach it by themselves. A test shows a form, runs validate() for
 * layout and frame() for deferred calls, and then reads the rows or the recorded calls.
 */
#pragma once

#include "os/mobile/MobileClasses.h"
#include "os/mobile/control/form/Form.h"
#include "os/mobile/control/form/FormItemRenderer.h"
#include "os/mobile/control/form/FormItemVO.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"

#include <QDateTime>

namespace formtest {

using os::mobile::control::form::Form;
using os::mobile::control::form::FormItemRenderer;
using os::mobile::control::form::FormItemVO;
using os::mobile::control::form::FormItemVOPtr;

// Keeps what it is asked to open and close, and opens nothing.
class RecordingViewManager : public os::ui::mvc::ViewManager {
public:
    // `view` holds either an editor object or the name of a view, depending on the row's
    // description, so a test has to check which one it got.
    struct Opening {
        rt::Value view;
        QString target;
        rt::Value data;
    };
    // Kept in call order and never shortened by close(), so the sizes count the calls of the whole
    // test.
    std::vector<Opening> opened;
    std::vector<rt::Value> closed;
    rt::Value open(const rt::Value& view, const rt::Value& target, const rt::Value& data, const rt::Value&,
                   const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&) override
    {
        opened.push_back({view, target.toString(), data});
        return rt::Value::null();
    }
    // Leaves the view where it is; a test that put it on the stage has it there until it is
    // removed.
    void close(const rt::Value& view, const rt::Value&, bool) override { closed.push_back(view); }
};

// The personal data screen's description: nickname and name as text, sex
// a choice of two, birth date, mobile number.
inline const char* const PERSON_FORM = R"(<form id="dp" type="veskPerson">
  <formItem label="昵称" name="alias" type="text"/>
  <formItem label="姓名" name="name" type="text" editable="true"/>
  <formItem label="性别" name="sex" type="String" prompt="请选择" required="true">
    <selection><item>男</item><item>女</item></selection>
  </formItem>
  <formItem label="出生年月" name="birthday" type="date" prompt="请选择" editable="true"/>
  <formItem label="手机" name="mobile" type="String" editable="true"/>
</form>)";

// Takes the month from 1, as QDate does, and reads the time as local time: local(1990, 1, 31, 8,
// 5) is 31 January, 8:05.
inline rt::DatePtr local(int y, int m, int d, int h = 0, int min = 0)
{
    return rt::Date::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min)));
}

// A phone-sized stage on the test clock (at 2024-06-15 10:30), with a
// recording view manager.
struct FormTest : uitest::UiTest {
    // Declared before the stage, so it is in place first and goes last. Code that asks for today
    // gets 2024-06-15 on any day the tests run.
    rt::TestClock clock{static_cast<double>(QDateTime(QDate(2024, 6, 15), QTime(10, 30)).toMSecsSinceEpoch())};
    tk::Stage stage{QSizeF(360, 640), 1};
    std::shared_ptr<RecordingViewManager> manager;

    void SetUp() override
    {
        UiTest::SetUp();
        os::mobile::registerMobileClasses();
        manager = rt::make<RecordingViewManager>();
        os::ui::mvc::ViewManager::setInstance(manager);
    }
    void TearDown() override
    {
        // Releases the views before the base class takes its set-up down.
        stage.root()->removeChildren();
        UiTest::TearDown();
    }
    // Layout can leave further layout to do, so the pass is repeated. It does not advance the
    // clock, so deferred calls stay pending.
    static void validate()
    {
        for (int i = 0; i < 3; ++i)
            tk::LayoutManager::getInstance().validateNow();
    }
    // One update: the frame's validation, then the deferred calls.
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }

    // Makes a new record on each call, so a test may change its own. The nickname is present but
    // empty, for the rows without a value.
    static rt::Value person()
    {
        return rt::Value(rt::PlainObject::create({{"alias", QString()},
                                                  {"name", QStringLiteral("张三")},
                                                  {"sex", QStringLiteral("女")},
                                                  {"birthday", QStringLiteral("1990-01-31")},
                                                  {"mobile", QStringLiteral("13800138000")}}));
    }
    // Sets description and record before the form joins the stage, so the first layout sees both
    // and row() works as soon as this returns.
    std::shared_ptr<Form> showForm(const QString& description, const rt::Value& record, double height = 600)
    {
        auto form = rt::make<Form>();
        form->setHeight(height);
        form->setMetadata(rt::Value(rt::Xml::parse(description)));
        form->setData(record);
        stage.root()->addChild(form);
        validate();
        return form;
    }
    // Gives null for an element of another class. The rows exist once layout has run.
    static std::shared_ptr<FormItemRenderer> row(const Form& form, int index)
    {
        return std::dynamic_pointer_cast<FormItemRenderer>(form.dataGroup()->getElementAt(index));
    }
    // Sends the click straight to the target, so its position on the stage does not matter. No
    // frame() follows, so a test can still look before the deferred calls run.
    static void tap(tk::DisplayObject& target)
    {
        target.dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
        validate();
    }
};

} // namespace formtest
