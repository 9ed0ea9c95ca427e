/*
 * Loads the entry codes of one ticket, shows them in a pager and polls until the shown one is
 * scanned. The creation handler sends the list request, and codesHandler() keeps the answer in
 * m_codes, which feeds the pager and is also the table that page reports and poll answers are
 * looked up in. setCurrentQrResult() decides what the poll asks for and isScan() whether it runs,
 * so they are called in that order. Poll answers are written into the listed records themselves,
 * which the pages draw from.
 */
#include "qiv/vesk/ticket/view/ScanCodeView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/components/ImageGallery.h"
#include "qiv/vesk/live/controller/LiveController.h"
#include "qiv/vesk/ticket/action/GetQrCodeListAction.h"
#include "qiv/vesk/ticket/action/GetScanningResultAction.h"
#include "qiv/vesk/ticket/view/GameView.h"
#include "qiv/vesk/ticket/view/ScanCodeItemRenderer.h"
#include "qiv/vesk/ticket/view/SeatMapView.h"
#include "qiv/vesk/ticket/vo/ScanningResult.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/events/DataEvent.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/input/Keyboard.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/navigators/View.h"
#include "tk/text/Label.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(ScanCodeView, "qiv.vesk.ticket.view::ScanCodeView", b)
{
    using C = ScanCodeView;
    b.base<core::view::SubView>()
        .property("getQrCodeListAction", &C::getQrCodeListAction)
        .property("imagePager", &C::imagePager)
        .property("ticketMonitor", &C::ticketMonitor)
        .property("currentQrResult", &C::currentQrResult, &C::setCurrentQrResult)
        .method("isScan", &C::isScan);
}

namespace {

// Page reports, list answers and poll answers are all unpacked here. An event of another type
// gives null, which each caller handles as no usable answer.
rt::Value resultOf(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
    return answer ? answer->data() : rt::Value::null();
}

// Takes a list collection or a plain array and keeps the order. Anything else, null included,
// gives no items, which codesHandler() then reports as having no codes.
rt::ValueList itemsOf(const rt::Value& answer)
{
    rt::ValueList items;
    if (const auto list = answer.as<rt::IList>())
        for (int i = 0; i < list->length(); ++i)
            items.push_back(list->getItemAt(i));
    else if (const auto array = answer.as<rt::Array>())
        items = array->items();
    return items;
}

// A missing ticket or a nullish field becomes an empty string, so the list request's context holds
// two strings in either case.
QString field(const rt::Value& record, const char* key)
{
    const rt::Value value = record.isObject() ? record.get(QString::fromLatin1(key)) : rt::Value();
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

ScanCodeView::ScanCodeView()
    : m_getQrCodeListAction(rt::make<action::GetQrCodeListAction>()),
      m_imagePager(rt::make<components::ImageGallery>()),
      m_ticketMonitor(rt::make<live::controller::LiveController>()),
      m_actionLabel(rt::make<tk::Label>())
{
    setLabel(LABEL);
    setTitle(LABEL);
    setPercentWidth(100);
    setPercentHeight(100);
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    setLayout(column);

    m_imagePager->setId(QStringLiteral("imagePager"));
    m_imagePager->setPercentWidth(100);
    m_imagePager->setPercentHeight(100);
    m_imagePager->setItemRenderer(ScanCodeItemRenderer::staticClass().value());
    m_imagePager->addEventListener(tk::ComponentEvent::CREATION_COMPLETE,
                                   rt::Listener(this, &ScanCodeView::pagerCreatedHandler));
    m_imagePager->addEventListener(components::ImageGallery::SCROLLER_INDEX_CHANGED,
                                   rt::Listener(this, &ScanCodeView::pageHandler));
    addElement(m_imagePager);

    m_actionLabel->setText(QStringLiteral("入场凭证"));
    m_actionLabel->setStyle(QStringLiteral("fontSize"), 13);
    m_actionLabel->setStyle(QStringLiteral("color"), 0x7A5230);
    setActionContent({m_actionLabel});

    m_getQrCodeListAction->addEventListener(QStringLiteral("result"), rt::Listener(this, &ScanCodeView::codesHandler));
    // The action is set once here; later only its context changes, through setCurrentQrResult().
    m_ticketMonitor->setAction(rt::make<action::GetScanningResultAction>());
    m_ticketMonitor->addEventListener(live::controller::LiveController::RESULT,
                                      rt::Listener(this, &ScanCodeView::monitorHandler));

    // A close by the view manager, whoever asked it.
    addEventListener(os::ui::mvc::ViewManager::CLOSE, rt::Listener(this, &ScanCodeView::closedHandler));
    // Both events share one handler, which tells them apart by the event's type.
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &ScanCodeView::stageHandler));
    addEventListener(tk::View::VIEW_DEACTIVATE, rt::Listener(this, &ScanCodeView::stageHandler));
}

ScanCodeView::~ScanCodeView()
{
    m_ticketMonitor->stop();
    // The key listener sits on the stage, which does not belong to this view, so it would stay
    // registered after the view is gone. The flag tells whether there is one to remove.
    if (m_listensToKeys && stage())
        stage()->removeEventListener(tk::KeyboardEvent::KEY_UP, rt::Listener(this, &ScanCodeView::keyUpHandler));
}

// A null result clears the poll's context but does not stop the poll; that is left to isScan(),
// which callers run straight after.
void ScanCodeView::setCurrentQrResult(const std::shared_ptr<vo::ScanningResult>& result)
{
    m_currentQrResult = result;
    // The poll asks after the code on show.
    m_ticketMonitor->setActionContext(result ? rt::Value(rt::Array::of({rt::Value(result->id())})) : rt::Value::null());
}

void ScanCodeView::isScan()
{
    // Only the text "1" means scanned. Any other state, an empty one included, keeps the poll
    // going.
    if (m_currentQrResult && m_currentQrResult->entryScanningState() != QStringLiteral("1"))
        m_ticketMonitor->start();
    else
        m_ticketMonitor->stop();
}

// The ticket's fields are read here and not in the constructor, since a view is made first and
// gets its data when it is opened.
void ScanCodeView::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    SubView::view1_creationCompleteHandler(event);
    m_getQrCodeListAction->setContext(
        rt::Value(rt::Array::of({rt::Value(field(data(), "MOVIE_ID")), rt::Value(field(data(), "OWNER"))})));
    m_getQrCodeListAction->execute();
}

// The pages dispatch their button events on the list that owns them, so two listeners on the pager
// serve every page, and none has to be attached to a page itself.
void ScanCodeView::pagerCreatedHandler(const rt::EventPtr& /*event*/)
{
    m_imagePager->addEventListener(BTN_SELECT_SEAT_CLICK, rt::Listener(this, &ScanCodeView::seatClickHandler));
    m_imagePager->addEventListener(BTN_GAME_CLICK, rt::Listener(this, &ScanCodeView::gameClickHandler));
}

void ScanCodeView::codesHandler(const rt::EventPtr& event)
{
    // Filled before the pager gets its data, so that a page report raised by the new data already
    // finds the matching codes in pageHandler().
    m_codes = itemsOf(resultOf(event));
    m_imagePager->setDataProvider(rt::ArrayCollection::create(rt::Array::create(m_codes)));
    if (m_codes.empty()) {
        os::ui::window::Notice::show(NO_CODES);
        return;
    }
    // The first code counts as the one on show without waiting for a page report. An entry of
    // another type casts to null, and isScan() then stops the poll.
    setCurrentQrResult(m_codes.front().as<vo::ScanningResult>());
    isScan();
}

void ScanCodeView::pageHandler(const rt::EventPtr& event)
{
    const rt::Value index = resultOf(event);
    if (!index.isNumber())
        return;
    // With three codes, pages 0, 1 and 2 pass, while -1, 3 and 1.5 are dropped. The range is
    // tested on the double first, so an oversized value never reaches the cast to int.
    const double page = index.toNumber();
    // A report with no list, or past either end of it, names no code.
    if (page < 0 || page >= static_cast<double>(m_codes.size()) || page != static_cast<int>(page))
        return;
    setCurrentQrResult(m_codes[static_cast<std::size_t>(page)].as<vo::ScanningResult>());
    isScan();
}

// The answer is matched by id against all listed codes, not just the one on show, because the user
// may have turned the page while the request was under way. An answer whose id is not listed
// changes nothing.
void ScanCodeView::monitorHandler(const rt::EventPtr& event)
{
    const auto answer = resultOf(event).as<vo::ScanningResult>();
    if (!answer)
        return;
    for (const rt::Value& item : m_codes) {
        const auto code = item.as<vo::ScanningResult>();
        if (!code || code->id() != answer->id())
            continue;
        if (answer->entryScanningState() == QStringLiteral("1")) {
            // The listed record is updated in place, not replaced, because the pager's data and
            // m_currentQrResult refer to the same object and the page listens to it.
            code->setEntryScanningState(answer->entryScanningState());
            code->setCount(answer->count());
            m_ticketMonitor->stop();
        }
        // The first code with the id ends the search, whatever its state; an unscanned answer
        // leaves the record and the poll as they are.
        return;
    }
}

void ScanCodeView::seatClickHandler(const rt::EventPtr& /*event*/)
{
    if (!m_currentQrResult)
        return;
    // The seat map gets the code, not the ticket, because it asks the server for a position by the
    // code's id.
    const rt::Value code = rt::toValue(m_currentQrResult);
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<SeatMapView>()), os::ui::Surface::applicationTarget(),
                                         code, code);
}

// Unlike the seat map, the game page is addressed by the ticket, so the view's own data is passed
// on and no current code is needed.
void ScanCodeView::gameClickHandler(const rt::EventPtr& /*event*/)
{
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<GameView>()), os::ui::Surface::applicationTarget(),
                                         data(), data());
}

// The poll is stopped before the event goes out, so listeners already find it at rest; the base
// class does the closing last.
void ScanCodeView::closeView()
{
    m_ticketMonitor->stop();
    dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(CLOSE_SCAN_CODE_VIEW));
    SubView::closeView();
}

void ScanCodeView::closedHandler(const rt::EventPtr& /*event*/)
{
    m_ticketMonitor->stop();
}

void ScanCodeView::stageHandler(const rt::EventPtr& event)
{
    // The back key counts while this screen is the one on show only: the
    // seat map's back key returns here and leaves the poll running.
    const bool active = event->type() == tk::View::VIEW_ACTIVATE;
    // Skips a repeated activation or deactivation, so the key listener is added once and removed
    // once. The flag changes only after this test, so without a stage it goes on describing what
    // is really registered.
    if (active == m_listensToKeys || !stage())
        return;
    m_listensToKeys = active;
    const rt::Listener keys(this, &ScanCodeView::keyUpHandler);
    if (active)
        stage()->addEventListener(tk::KeyboardEvent::KEY_UP, keys);
    else
        stage()->removeEventListener(tk::KeyboardEvent::KEY_UP, keys);
}

// Only ends the poll; leaving the screen is not done here.
void ScanCodeView::keyUpHandler(const rt::EventPtr& event)
{
    const auto key = std::dynamic_pointer_cast<tk::KeyboardEvent>(event);
    if (key && key->keyCode == tk::Keyboard::BACK)
        m_ticketMonitor->stop();
}

} // namespace qiv::vesk::ticket::view
