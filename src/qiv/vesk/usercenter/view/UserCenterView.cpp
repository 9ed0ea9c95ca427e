/*
 * Shows the user's own page: a red head with close button, picture and alias, a bar of four
 * buttons, and below it either the report list or a prompt that there are none. On creation it
 * reads the person, then takes the reports kept in UserCenterModel or, if there are none, runs an
 * action to fetch them. The action's reply is converted report by report into flat rows for
 * UserCenterRenderer, and both paths end in showRows(). The buttons and the selected row open
 * further screens through the view manager.
 */
#include "qiv/vesk/usercenter/view/UserCenterView.h"

#include "os/kernel/util/CollectionUtils.h"
#include "os/ui/Surface.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/zarn/person/view/PersonIcon.h"
#include "qiv/vesk/broadcast/controller/BroadcastController.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/core/view/ScreenAudit.h"
#include "qiv/vesk/radio/view/RadioView.h"
#include "qiv/vesk/usercenter/action/getBroadcastAndMessageAction.h"
#include "qiv/vesk/usercenter/model/UserCenterModel.h"
#include "qiv/vesk/usercenter/view/ReportDetailView.h"
#include "qiv/vesk/usercenter/view/SystemSettingView.h"
#include "qiv/vesk/usercenter/view/UserCenterRenderer.h"
#include "qiv/vesk/usercenter/view/UserCollectionView.h"
#include "qiv/vesk/usercenter/view/UserHistoricalRecordView.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/Button.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/lists/List.h"
#include "tk/navigators/View.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(UserCenterView, "qiv.vesk.usercenter.view::UserCenterView", b)
{
    using C = UserCenterView;
    b.base<os::ui::mvc::view::View>()
        .property("btnClose", &C::btnClose)
        .property("personIcon", &C::personIcon)
        .property("lblAlias", &C::lblAlias)
        .property("collectionBtn", &C::collectionBtn)
        .property("list", &C::list)
        .property("lbl", &C::lbl)
        .method("openHistory", &C::openHistory)
        .method("openBroadcast", &C::openBroadcast)
        .method("openRadio", &C::openRadio);
}

namespace {

// Gives an empty string for null or undefined, so that callers can test isEmpty() instead of
// meeting a text form of null.
QString textOf(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

// Makes a button for the bar. The width of 25 percent suits exactly four buttons, 4 x 25 = 100, in
// a bar without a gap; adding a fifth means changing this number.
std::shared_ptr<tk::Button> button(const QString& label)
{
    auto made = rt::make<tk::Button>();
    made->setLabel(label);
    made->setPercentWidth(25);
    made->setHeight(44);
    return made;
}

// Sets both flags together, because a part that is merely invisible would still take up its space
// in the layout. The list and the prompt both ask for the full height and depend on this to
// replace each other.
void show(tk::UIComponent& part, bool shown)
{
    part.setVisible(shown);
    part.setIncludeInLayout(shown);
}

} // namespace

UserCenterView::UserCenterView()
    : m_btnClose(rt::make<tk::Button>()),
      m_personIcon(rt::make<os::zarn::person::view::PersonIcon>()),
      m_lblAlias(rt::make<tk::Label>()),
      m_collectionBtn(button(COLLECTIONS)),
      m_historyBtn(button(HISTORY)),
      m_broadcastBtn(button(REPORT)),
      m_radioBtn(button(RADIO)),
      m_list(rt::make<tk::List>()),
      m_lbl(rt::make<tk::Group>()),
      m_action(rt::make<action::getBroadcastAndMessageAction>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    setDestructionPolicy(QStringLiteral("never"));
    // The red head is the screen's bar: it holds the close button.
    setActionBarVisible(false);
    // The states have to be registered before one of them can be made current.
    setStates({rt::make<tk::State>(NORMAL_STATE), rt::make<tk::State>(PERSON_STATE)});
    setCurrentState(NORMAL_STATE, false);

    // Added to the view before the page, so that it is painted behind everything else.
    const auto ground = rt::make<tk::Rect>();
    ground->setPercentWidth(100);
    ground->setPercentHeight(100);
    ground->setFill(rt::make<tk::SolidColor>(0xF2F2F2));
    addElement(ground);

    const auto page = rt::make<tk::VGroup>();
    page->setPercentWidth(100);
    page->setPercentHeight(100);
    page->setGap(0);

    const auto head = rt::make<tk::Group>();
    head->setPercentWidth(100);
    head->setHeight(150);
    const auto headGround = rt::make<tk::Rect>();
    headGround->setPercentWidth(100);
    headGround->setPercentHeight(100);
    headGround->setFill(rt::make<tk::SolidColor>(0xD8373C));
    // First child of the head, so the close button, the picture and the alias are drawn over the
    // red.
    head->addElement(headGround);
    m_btnClose->setLabel(QStringLiteral("返回"));
    m_btnClose->setLeft(8);
    m_btnClose->setTop(8);
    m_btnClose->setHeight(36);
    // Closes the view by passing itself to the same view manager that the other screens are opened
    // with.
    m_btnClose->addEventListener(tk::MouseEvent::CLICK, rt::Listener::function([this](const rt::EventPtr&) {
                                     os::ui::Surface::viewManager()->close(toValue());
                                 }));
    head->addElement(m_btnClose);
    m_personIcon->setHorizontalCenter(0);
    m_personIcon->setTop(30);
    m_personIcon->setWidth(64);
    m_personIcon->setHeight(64);
    // The person's picture is the way into the settings; the button bar has no entry for them.
    m_personIcon->addEventListener(tk::MouseEvent::CLICK,
                                   rt::Listener::function([this](const rt::EventPtr&) { openSettings(); }));
    head->addElement(m_personIcon);
    m_lblAlias->setLeft(16);
    m_lblAlias->setRight(16);
    m_lblAlias->setTop(108);
    // One line only, since the head has a fixed height of 150 and the alias starts at 108.
    m_lblAlias->setMaxDisplayedLines(1);
    m_lblAlias->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_lblAlias->setStyle(QStringLiteral("fontSize"), 17.0);
    m_lblAlias->setStyle(QStringLiteral("color"), 0xFFFFFF);
    head->addElement(m_lblAlias);
    page->addElement(head);

    const auto bar = rt::make<tk::HGroup>();
    bar->setPercentWidth(100);
    bar->setGap(0);
    m_collectionBtn->addEventListener(tk::MouseEvent::CLICK,
                                      rt::Listener::function([this](const rt::EventPtr&) { openCollections(); }));
    m_historyBtn->addEventListener(tk::MouseEvent::CLICK,
                                   rt::Listener::function([this](const rt::EventPtr&) { openHistory(); }));
    m_broadcastBtn->addEventListener(tk::MouseEvent::CLICK,
                                     rt::Listener::function([this](const rt::EventPtr&) { openBroadcast(); }));
    m_radioBtn->addEventListener(tk::MouseEvent::CLICK,
                                 rt::Listener::function([this](const rt::EventPtr&) { openRadio(); }));
    // The order of this list is the order of the buttons from left to right.
    for (const auto& made : {m_collectionBtn, m_historyBtn, m_broadcastBtn, m_radioBtn})
        bar->addElement(made);
    page->addElement(bar);

    m_list->setId(QStringLiteral("list"));
    m_list->setPercentWidth(100);
    m_list->setPercentHeight(100);
    m_list->setItemRenderer(UserCenterRenderer::staticClass().value());
    m_list->addEventListener(tk::IndexChangeEvent::CHANGE, rt::Listener(this, &UserCenterView::listChangeHandler));
    // List and prompt both start hidden, so neither a blank list nor the "no reports" prompt shows
    // while the reports are still being fetched. showRows() reveals one of them.
    show(*m_list, false);
    page->addElement(m_list);

    m_lbl->setId(QStringLiteral("lbl"));
    m_lbl->setPercentWidth(100);
    m_lbl->setPercentHeight(100);
    const auto prompt = rt::make<tk::Label>();
    prompt->setText(NO_REPORTS);
    prompt->setLeft(16);
    prompt->setRight(16);
    prompt->setTop(40);
    prompt->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    prompt->setStyle(QStringLiteral("fontSize"), 15.0);
    prompt->setStyle(QStringLiteral("color"), 0x888888);
    m_lbl->addElement(prompt);
    show(*m_lbl, false);
    page->addElement(m_lbl);
    addElement(page);

    // Attached here, well before creationComplete() executes the action, so the reply finds its
    // listener in place.
    m_action->addActionListener(rt::Listener(this, &UserCenterView::reportsHandler));
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE, rt::Listener(this, &UserCenterView::creationComplete));
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &UserCenterView::activated));
}

UserCenterView::~UserCenterView() = default;

// Flattens one report into the object that the list's renderer and the detail view receive. The
// fields `content`, `imageList` and `createTime` are always set, null where the report lacks them.
// `voiceVisible`, `images` and `url` are added only when the report's `data` holds an XML document
// with attachments, so readers must cope with their absence.
rt::Value UserCenterView::reportRow(const rt::Value& report)
{
    const auto field = [&](const char* name) {
        return report.isObject() ? report.get(QString::fromLatin1(name)) : rt::Value::null();
    };
    const auto row = rt::PlainObject::create();
    row->set(QStringLiteral("content"), field("content"));
    row->set(QStringLiteral("imageList"), field("data"));
    row->set(QStringLiteral("createTime"), field("createTime"));
    // The report's `data` is used twice: it is stored unchanged as `imageList` above and read here
    // as XML text. A null or blank value ends the work early, with the three basic fields already
    // in the row.
    const QString document = textOf(field("data"));
    if (document.trimmed().isEmpty())
        return rt::Value(row);
    rt::XmlPtr root;
    try {
        // A malformed document must not lose the report or stop the loop in reportsHandler(), so
        // the parse error is caught for this one row.
        root = rt::Xml::parse(document);
    } catch (const rt::XmlParseError&) {
        return rt::Value(row); // shown as a report without attachments
    }
    if (!root)
        return rt::Value(row);
    // Named lists: a range over a temporary list pointer would outlive the list.
    const rt::XmlListPtr lists = root->child(QStringLiteral("attachments"));
    // Expects `attachments` elements directly under the root and `attachment` elements directly
    // inside those; attachments placed elsewhere in the document are not found. With no match the
    // loops do not run and the row goes back with its basic fields.
    for (const rt::XmlPtr& attachments : *lists) {
        const rt::XmlListPtr items = attachments->child(QStringLiteral("attachment"));
        for (const rt::XmlPtr& attachment : *items) {
            // The media kind is derived from the attachment's `type` attribute by the file
            // manager; the attribute itself is what goes into the `images` object.
            const QString kind = os::ui::control::file::controller::FileManager::getFileMediaType(
                attachment->attribute(QStringLiteral("type")));
            row->set(QStringLiteral("voiceVisible"), rt::Value(kind == u"voice"));
            if (kind != u"image")
                continue;
            // An image fills in both `images`, a full description of the file, and `url`, the
            // plain address the renderer uses for its picture. Each further image overwrites them,
            // so a report with two images ends up with the second one's values.
            const QString url = attachment->attribute(QStringLiteral("url"));
            row->set(QStringLiteral("images"),
                     rt::Value(rt::PlainObject::create(
                         {{"name", rt::Value(attachment->attribute(QStringLiteral("name")))},
                          {"remoteURI", rt::Value(url)},
                          {"type", rt::Value(attachment->attribute(QStringLiteral("type")))},
                          {"description", rt::Value(attachment->attribute(QStringLiteral("description")))},
                          {"localURI", rt::Value(QStringLiteral("/broadcast"))}})));
            row->set(QStringLiteral("url"), rt::Value(url));
        }
    }
    return rt::Value(row);
}

void UserCenterView::creationComplete(const rt::EventPtr&)
{
    // Kept in a member because openCollections() and openHistory() pass it on to their screens
    // later.
    m_person = controller::VeskApplicationController::getInstance()->userPerson();
    // A missing person, a missing alias and an empty alias all end in the NO_ALIAS text.
    const QString alias = m_person.isObject() ? textOf(m_person.get(QStringLiteral("alias"))) : QString();
    m_lblAlias->setText(alias.isEmpty() ? NO_ALIAS : alias);
    if (!m_person.isNullish())
        m_personIcon->setPersonData(m_person);
    // Reports already held by the model are shown directly and no request is made. They do not go
    // through reportRow(), so they must already have the row's fields, such as `url` and
    // `voiceVisible`. An empty kept list counts as none and leads to the fetch below.
    const rt::Value kept = model::UserCenterModel::getInstance()->broadcastList();
    const rt::ArrayPtr rows = kept.isNullish() ? nullptr : os::kernel::util::CollectionUtils::toArray(kept);
    if (rows && rows->length() > 0) {
        showRows(rows);
        return;
    }
    // The filter limits the reports to this person's id, which is null when there is no person
    // object.
    const auto filter = rt::PlainObject::create(
        {{"personId", m_person.isObject() ? m_person.get(QStringLiteral("id")) : rt::Value::null()}});
    // The action takes its arguments as one array, by position, so the order and number of these
    // four entries matter. The context must be set before execute().
    m_action->setContext(rt::Value(rt::Array::of({rt::Value(filter), rt::Value::null(), rt::Value(0), rt::Value(0)})));
    m_action->execute();
}

void UserCenterView::activated(const rt::EventPtr&)
{
    // Recorded at each activation of the view, not once at creation, so coming back to this screen
    // can count as another opening.
    const auto path = rt::PlainObject::create({{"name", rt::Value(AUDIT_NAME)}});
    core::view::recordViewOpen(rt::Value(path), rt::Value(QStringLiteral("column")));
}

void UserCenterView::reportsHandler(const rt::EventPtr&)
{
    // The reply is read from the action and not from the event. A null reply gives an empty set of
    // rows, so the user sees the prompt and not an error.
    const rt::Value reply = m_action->data();
    const rt::ArrayPtr reports = reply.isNullish() ? nullptr : os::kernel::util::CollectionUtils::toArray(reply);
    const auto rows = rt::Array::create();
    if (reports)
        for (qsizetype i = 0; i < reports->length(); ++i)
            rows->push(reportRow(reports->at(i)));
    showRows(rows);
}

// The single place that decides between list and prompt, so exactly one of them is visible after
// it has run. Null and empty rows are treated alike: the prompt shows and the list keeps its
// former data provider, unseen.
void UserCenterView::showRows(const rt::ArrayPtr& rows)
{
    const bool any = rows && rows->length() > 0;
    show(*m_list, any);
    show(*m_lbl, !any);
    if (any)
        m_list->setDataProvider(rt::ArrayList::create(rows));
}

void UserCenterView::listChangeHandler(const rt::EventPtr&)
{
    const rt::Value row = m_list->selectedItem();
    // A change that leaves nothing selected also arrives here and must not open an empty detail
    // view.
    if (row.isNullish())
        return;
    // The whole row travels along as the third argument, so the detail view gets the fields that
    // reportRow() prepared.
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<ReportDetailView>()),
                                         os::ui::Surface::applicationTarget(), row);
}

void UserCenterView::openSettings()
{
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<SystemSettingView>()),
                                         os::ui::Surface::applicationTarget());
}

void UserCenterView::openCollections()
{
    // Passes the person read in creationComplete(); before that handler has run, `m_person` is
    // still unset.
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<UserCollectionView>()),
                                         os::ui::Surface::applicationTarget(), m_person);
}

void UserCenterView::openHistory()
{
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<UserHistoricalRecordView>()),
                                         os::ui::Surface::applicationTarget(), m_person);
}

void UserCenterView::openBroadcast()
{
    // Unlike its neighbours this opens no view itself: it hands over to the shared
    // BroadcastController.
    broadcast::controller::BroadcastController::getInstance()->broadcast();
}

void UserCenterView::openRadio()
{
    // The radio screen is opened without the person, in contrast to collections and history.
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<radio::view::RadioView>()),
                                         os::ui::Surface::applicationTarget());
}

} // namespace qiv::vesk::usercenter::view
