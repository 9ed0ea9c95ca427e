/*
 * Draws one entry code and keeps the drawing in step with a record that may change while it is
 * shown. setData() moves the state listener from the old record to the new one, and both it and
 * stateHandler() end in redraw(), which works from data() alone. Taps go the other way: one click
 * listener on the whole page finds out which button was hit and dispatches a named event on the
 * owner.
 */
#include "qiv/vesk/ticket/view/ScanCodeItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/Icon.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/ticket/vo/ScanningResult.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/dates/DateFormatter.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/text/Label.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(ScanCodeItemRenderer, "qiv.vesk.ticket.view::ScanCodeItemRenderer", b)
{
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>();
}

namespace {

std::shared_ptr<tk::Label> makeLabel(double size, int color)
{
    auto made = rt::make<tk::Label>();
    made->setStyle(QStringLiteral("fontSize"), size);
    made->setStyle(QStringLiteral("color"), color);
    made->setHorizontalCenter(rt::Value(0));
    return made;
}

// Whether `object` is `part` or lies inside it.
bool within(const rt::ObjectPtr& object, const tk::DisplayObject* part)
{
    // Climbs from the object through its parents, because a click's target may be a child of the
    // button and not the button itself. A null object, or one that is no display object, ends the
    // loop at once with false.
    for (auto* at = dynamic_cast<const tk::DisplayObject*>(object.get()); at; at = at->parent())
        if (at == part)
            return true;
    return false;
}

// A relative path is put behind the file server: "qr/7.png" becomes the server, a slash and
// "qr/7.png". Text with "://" is taken as a full address and left alone, and an empty path stays
// empty instead of turning into the bare server address.
QString picture(const QString& path)
{
    if (path.isEmpty() || path.contains(QStringLiteral("://")))
        return path;
    return controller::VeskApplicationController::getInstance()->fileServer() + u'/' + path;
}

} // namespace

ScanCodeItemRenderer::ScanCodeItemRenderer()
    : m_bitImg(rt::make<os::ui::control::Icon>()),
      m_btnSelectSeat(rt::make<os::ui::control::Button>()),
      m_btnGame(rt::make<os::ui::control::Button>()),
      m_scannedLabel(makeLabel(22, 0xD23A3A)),
      m_nameLabel(makeLabel(17, 0x222222)),
      m_seatLabel(makeLabel(14, 0x555555)),
      m_timeLabel(makeLabel(13, 0x8A8A8A)),
      m_df(rt::DateFormatter::create(QStringLiteral("YYYY-MM-DD"))),
      m_df1(rt::DateFormatter::create(QStringLiteral("JJ:NN")))
{
    setPercentWidth(100);
    setPercentHeight(100);
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(10);
    column->setPaddingTop(20);
    column->setHorizontalAlign(QStringLiteral("center"));
    setLayout(column);

    addElement(m_nameLabel);
    const auto code = rt::make<tk::Group>();
    code->setWidth(200);
    code->setHeight(200);
    m_bitImg->setId(QStringLiteral("bitImg"));
    m_bitImg->setPercentWidth(100);
    m_bitImg->setPercentHeight(100);
    code->addElement(m_bitImg);
    m_scannedLabel->setText(SCANNED);
    m_scannedLabel->setVerticalCenter(rt::Value(0));
    // Added after the picture, so the text lies over it. The text itself is constant; redraw()
    // only switches its visibility.
    code->addElement(m_scannedLabel);
    addElement(code);
    addElement(m_seatLabel);
    addElement(m_timeLabel);

    const auto buttons = rt::make<tk::HGroup>();
    buttons->setGap(20);
    m_btnSelectSeat->setId(QStringLiteral("btnSelectSeat"));
    m_btnSelectSeat->setLabel(QStringLiteral("查看座位"));
    m_btnGame->setId(QStringLiteral("btnGame"));
    m_btnGame->setLabel(QStringLiteral("抽奖游戏"));
    buttons->addElement(m_btnSelectSeat);
    buttons->addElement(m_btnGame);
    addElement(buttons);

    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &ScanCodeItemRenderer::tapHandler));
    // Without a record this pass just clears the picture and hides the scanned mark, so the page
    // starts in a defined state.
    redraw();
}

ScanCodeItemRenderer::~ScanCodeItemRenderer()
{
    // The record can outlive this page, because the view holds it in its own list as well. A
    // Listener built from the same object and method stands for the one registered in setData().
    if (const auto code = data().as<vo::ScanningResult>())
        code->removeEventListener(vo::ScanningResult::STATE_CHANGE,
                                  rt::Listener(this, &ScanCodeItemRenderer::stateHandler));
}

// The order matters: until the base call data() still returns the old record, so its listener must
// be removed before that. Afterwards the old record would be out of reach and could go on
// redrawing this page. Setting the same record twice removes and adds the listener again, which
// leaves one.
void ScanCodeItemRenderer::setData(const rt::Value& value)
{
    const rt::Listener redrawn(this, &ScanCodeItemRenderer::stateHandler);
    if (const auto previous = data().as<vo::ScanningResult>())
        previous->removeEventListener(vo::ScanningResult::STATE_CHANGE, redrawn);
    BaseMobileItemRenderer::setData(value);
    if (const auto code = value.as<vo::ScanningResult>())
        code->addEventListener(vo::ScanningResult::STATE_CHANGE, redrawn);
    redraw();
}

void ScanCodeItemRenderer::stateHandler(const rt::EventPtr& /*event*/)
{
    redraw();
}

void ScanCodeItemRenderer::redraw()
{
    const auto code = data().as<vo::ScanningResult>();
    const bool scanned = code && code->entryScanningState() == QStringLiteral("1");
    // Picture, alpha and mark are set before the early return, so a page that showed a scanned
    // code and then loses its record goes back to no picture, full alpha and no mark.
    m_bitImg->setSource(code ? rt::Value(picture(code->entryQrURL())) : rt::Value::null());
    m_bitImg->setAlpha(scanned ? 0.4 : 1);
    m_scannedLabel->setVisible(scanned);
    if (!code)
        return;
    m_nameLabel->setText(code->movieName());
    // A floor of "3号厅", row 5 and seat 12 give "3号厅 5排12座".
    m_seatLabel->setText(QStringLiteral("%1 %2排%3座").arg(code->floor()).arg(code->row()).arg(code->seat()));
    const auto day = code->startDate().as<rt::Date>();
    const auto start = code->startTime().as<rt::Date>();
    // Day and start time are each optional. 1 May 2024 with 19:30 gives "2024-05-01 19:30"; a
    // start time alone gives "19:30" without a leading space, and neither gives an empty label.
    QString when = day ? m_df->format(day) : QString();
    if (start)
        when += (when.isEmpty() ? QString() : QStringLiteral(" ")) + m_df1->format(start);
    m_timeLabel->setText(when);
}

// The events go to the owner, not to this page, so the owner has to be an event dispatcher; if it
// is not, the tap is dropped. A tap outside both buttons raises nothing here.
void ScanCodeItemRenderer::tapHandler(const rt::EventPtr& event)
{
    auto* list = dynamic_cast<rt::EventDispatcher*>(owner());
    if (!list)
        return;
    const rt::ObjectPtr target = event->target();
    if (within(target, m_btnSelectSeat.get()))
        list->dispatchEvent(
            rt::makeEvent<os::kernel::event::ActionEvent>(QStringLiteral("btnSelectSeatClick"), data()));
    else if (within(target, m_btnGame.get()))
        list->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(QStringLiteral("btnGameClick"), data()));
}

} // namespace qiv::vesk::ticket::view
