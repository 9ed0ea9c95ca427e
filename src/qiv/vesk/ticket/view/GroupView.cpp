/*
 * Builds the give-away dialog in the constructor and turns its confirm button into a single
 * request. The click handlers only forward to confirm() and cancel(), which are also registered by
 * name, so both routes run the same checks. confirm() packs the ticket from data() and the typed
 * number into the action's context and executes it. The answer arrives later in answerHandler(),
 * which tells listeners before it closes the view. No copy of the ticket is kept in between:
 * data() is read again when the answer comes.
 */
#include "qiv/vesk/ticket/view/GroupView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/control/Button.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/window/Alert.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/ticket/action/GiveAwayAction.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/TextInput.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::ticket::view {

// Properties are registered with a getter only, so the parts can be looked up by name but not
// replaced that way. The event handlers stay unregistered; confirm and cancel are the entry points
// by name.
RT_DEFINE_CLASS(GroupView, "qiv.vesk.ticket.view::GroupView", b)
{
    using C = GroupView;
    b.base<os::ui::mvc::view::Content>()
        .property("group", &C::group)
        .property("lbl", &C::lbl)
        .property("vg", &C::vg)
        .property("mobile", &C::mobile)
        .property("btnConfirm", &C::btnConfirm)
        .property("btnCancel", &C::btnCancel)
        .property("giveAwayAction", &C::giveAwayAction)
        .method("confirm", &C::confirm)
        .method("cancel", &C::cancel);
}

namespace {

// A record that is no object, or a nullish value, gives an empty string, so callers can compare or
// send the result without a null check of their own.
QString field(const rt::Value& record, const char* key)
{
    const rt::Value value = record.isObject() ? record.get(QString::fromLatin1(key)) : rt::Value();
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

// All parts are made in the initialiser list, so the accessors have an object to return from the
// start; the body only configures and nests them.
GroupView::GroupView()
    : m_backdrop(rt::make<tk::Rect>()),
      m_group(rt::make<tk::Group>()),
      m_lbl(rt::make<tk::Label>()),
      m_vg(rt::make<tk::VGroup>()),
      m_mobile(rt::make<tk::TextInput>()),
      m_btnConfirm(rt::make<os::ui::control::Button>()),
      m_btnCancel(rt::make<os::ui::control::Button>()),
      m_giveAwayAction(rt::make<action::GiveAwayAction>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    m_backdrop->setPercentWidth(100);
    m_backdrop->setPercentHeight(100);
    m_backdrop->setFill(rt::make<tk::SolidColor>(0x000000, 0.4));
    // Added before the group, so the dimming lies behind the dialog and not over it.
    addElement(m_backdrop);

    m_group->setId(QStringLiteral("group"));
    m_group->setPercentWidth(84);
    m_group->setHorizontalCenter(rt::Value(0));
    m_group->setVerticalCenter(rt::Value(0));
    const auto panel = rt::make<tk::Rect>();
    panel->setPercentWidth(100);
    panel->setPercentHeight(100);
    panel->setRadiusX(6);
    panel->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    // The panel fills the group and goes in before the column, which makes it the white background
    // of whatever height the column's content needs.
    m_group->addElement(panel);
    m_vg->setId(QStringLiteral("vg"));
    m_vg->setPercentWidth(100);
    m_vg->setGap(14);
    m_vg->setPaddings(16, 18, 16, 18);
    m_lbl->setId(QStringLiteral("lbl"));
    m_lbl->setText(QStringLiteral("请输入受赠人的手机号码"));
    m_lbl->setStyle(QStringLiteral("fontSize"), 15);
    m_lbl->setStyle(QStringLiteral("color"), 0x333333);
    m_vg->addElement(m_lbl);
    // The input framed by the dialog itself, whichever look draws it.
    const auto field = rt::make<tk::Group>();
    field->setPercentWidth(100);
    field->setHeight(36);
    const auto frame = rt::make<tk::Rect>();
    frame->setPercentWidth(100);
    frame->setPercentHeight(100);
    frame->setRadiusX(4);
    frame->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    frame->setStroke(rt::make<tk::SolidColorStroke>(0xC8C8C8));
    field->addElement(frame);
    m_mobile->setId(QStringLiteral("mobile"));
    m_mobile->setLeft(rt::Value(6));
    m_mobile->setRight(rt::Value(6));
    m_mobile->setVerticalCenter(rt::Value(0));
    // Added after the frame, so the input lies on top of the frame's white fill.
    field->addElement(m_mobile);
    m_vg->addElement(field);
    const auto buttons = rt::make<tk::HGroup>();
    buttons->setPercentWidth(100);
    buttons->setGap(12);
    m_btnConfirm->setId(QStringLiteral("btnConfirm"));
    m_btnConfirm->setLabel(QStringLiteral("确定"));
    m_btnConfirm->setPercentWidth(50);
    m_btnCancel->setId(QStringLiteral("btnCancel"));
    m_btnCancel->setLabel(QStringLiteral("取消"));
    m_btnCancel->setPercentWidth(50);
    buttons->addElement(m_btnConfirm);
    buttons->addElement(m_btnCancel);
    m_vg->addElement(buttons);
    m_group->addElement(m_vg);
    addElement(m_group);

    m_btnConfirm->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &GroupView::confirmHandler));
    m_btnCancel->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &GroupView::cancelHandler));
    // Only "result" is subscribed to, which is why a fault never reaches answerHandler().
    m_giveAwayAction->addEventListener(QStringLiteral("result"), rt::Listener(this, &GroupView::answerHandler));
}

GroupView::~GroupView() = default;

void GroupView::confirmHandler(const rt::EventPtr& /*event*/)
{
    confirm();
}

void GroupView::cancelHandler(const rt::EventPtr& /*event*/)
{
    cancel();
}

// Each failed check returns before the action is touched, so a rejected number sends nothing. The
// empty test has to come first: empty text also has a length other than 11 and would otherwise get
// the format notice.
void GroupView::confirm()
{
    const QString number = m_mobile->text();
    if (number.isEmpty()) {
        os::ui::window::Alert::show(EMPTY, EMPTY_TITLE);
        return;
    }
    // The length counts the text as the input returns it, with no trimming: 11 digits followed by
    // a space count as 12 and are turned away.
    if (number.length() != 11) {
        os::ui::window::Notice::show(BAD_FORMAT);
        return;
    }
    const rt::Value person = controller::VeskApplicationController::getInstance()->userPerson();
    // With no signed-in person, or one without "owner", field() gives an empty string. That can't
    // equal a number of 11 characters, so the check then lets the number through.
    if (number == field(person, "owner")) {
        os::ui::window::Notice::show(SELF);
        return;
    }
    const rt::Value ticket = data();
    // The context is positional, so the order of the four entries must stay. Ticket fields that
    // are missing travel as empty strings, not as null, and the context has to be set before
    // execute().
    m_giveAwayAction->setContext(
        rt::Value(rt::Array::of({rt::Value(field(ticket, "ID")), rt::Value(field(ticket, "OWNER")),
                                 rt::Value(field(ticket, "MOVIE_ID")), rt::Value(number)})));
    m_giveAwayAction->execute();
}

void GroupView::cancel()
{
    os::ui::Surface::viewManager()->close(toValue());
}

void GroupView::answerHandler(const rt::EventPtr& /*event*/)
{
    // Raised while the dialog is still open, so that data() still holds the ticket for the
    // listeners when they hear of the result.
    dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(GIVE_AWAY_RESULT, data()));
    os::ui::window::Notice::show(DONE);
    os::ui::Surface::viewManager()->close(toValue());
}

} // namespace qiv::vesk::ticket::view
