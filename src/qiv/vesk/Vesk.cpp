/*
 * Starts the application and runs its launch cover. The constructor applies the fixed settings and
 * builds the cover hidden; initializeHandler() then prepares the theme, the sign-in view and the
 * module controller and asks the service for the home page list. The reply fills m_homePages,
 * hands it to the pager and shows the cover, after which the scroll handler controls the skip
 * button and either click handler hides the cover. The handlers share m_group, m_btn and
 * m_homePages and keep no other record of how far the launch has got.
 */
#include "qiv/vesk/Vesk.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/util/CollectionUtils.h"
#include "os/mobile/application/MobileApplicationController.h"
#include "os/ui/APNS/APNSController.h"
#include "os/ui/Surface.h"
#include "os/ui/Ui.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ITheme.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/update/ApplicationUpdater.h"
#include "os/zarn/controller/ApplicationController.h"
#include "qiv/vesk/components/ImageGallery.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/usercenter/view/UserLoginView.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"

namespace qiv::vesk {

RT_DEFINE_CLASS(Vesk, "qiv.vesk::Vesk", b)
{
    b.base<os::mobile::application::MobileApplication>()
        .property("applicationDPI", &Vesk::applicationDPI, &Vesk::setApplicationDPI)
        .property("videoPlayer", &Vesk::videoPlayer, &Vesk::setVideoPlayer)
        .property("userPerson", &Vesk::userPerson);
}

namespace {
// The first two are fields read from an entry of the reply, the other two are the contentType
// values the reply handler acts on; an entry of another type is ignored.
const QString CONTENT_TYPE = QStringLiteral("contentType");
const QString CONTENT_ID = QStringLiteral("contentId");
const QString SP = QStringLiteral("sp");
const QString HOME = QStringLiteral("home");
} // namespace

const QStringList& Vesk::fontFamilies()
{
    static const QStringList families{QStringLiteral("小米兰亭"),
                                      QStringLiteral("droid sans fallback"),
                                      QStringLiteral("msyh"),
                                      QStringLiteral("Source Han Sans"),
                                      QStringLiteral("Microsoft YaHei"),
                                      QStringLiteral("微软雅黑"),
                                      QStringLiteral("苹方"),
                                      QStringLiteral("PingFangSC"),
                                      QStringLiteral("华文细宋"),
                                      QStringLiteral("宋体"),
                                      QStringLiteral("Arial"),
                                      QStringLiteral("Helvetica"),
                                      QStringLiteral("STHeiti-Light")};
    return families;
}

Vesk::Vesk() : m_homePages(rt::Array::create())
{
    setVersion(VERSION);
    setApplicationDPI(APPLICATION_DPI);
    setName(NAME);
    setProfile(QStringLiteral("mobile"));
    setServer(rt::Value(DEFAULT_SERVER));
    m_service = rt::make<os::ui::rpc::Service>(HOME_PAGE_SERVICE);
    // Has to run before setCoverContent(), which takes the m_group made here.
    createCover();
    // The app is the screen: what its content measures (a pager's pages side
    // by side) must not make it larger.
    setMinWidth(0);
    setMinHeight(0);
    setCoverContent(rt::Array::create({rt::Value(m_group)}));
    applyGlobalStyle();
    addEventListener(tk::ComponentEvent::INITIALIZE, rt::Listener(this, &Vesk::initializeHandler));
    addEventListener(APPLICATION_MODEL_COMPLETE, rt::Listener(this, &Vesk::applicationModelCompleteHandler));
}

Vesk::~Vesk() = default;

// Elements are added from back to front: backdrop, pager, button. The button is a sibling of the
// pager and not its child, so a click on it does not pass through the pager's click listener and
// open a page.
void Vesk::createCover()
{
    m_group = rt::make<tk::Group>();
    m_group->setPercentWidth(100);
    m_group->setPercentHeight(100);
    m_group->setVisible(false);
    // A backdrop while the pictures load.
    auto backdrop = rt::make<tk::Rect>();
    backdrop->setPercentWidth(100);
    backdrop->setPercentHeight(100);
    backdrop->setFill(rt::make<tk::SolidColor>(0x1E2A36));
    m_group->addElement(backdrop);

    m_imagePager = rt::make<components::ImageGallery>();
    m_imagePager->setPercentWidth(100);
    m_imagePager->setPercentHeight(100);
    m_imagePager->addEventListener(components::ImageGallery::SCROLLER_INDEX_CHANGED,
                                   rt::Listener(this, &Vesk::scrollerIndexChangedHandler));
    m_imagePager->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &Vesk::imagePagerClickHandler));
    m_group->addElement(m_imagePager);

    m_btn = rt::make<tk::Button>();
    m_btn->setLabel(SKIP_LABEL);
    m_btn->setTop(rt::Value(20));
    m_btn->setRight(rt::Value(20));
    m_btn->setVisible(false);
    m_btn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &Vesk::skipClickHandler));
    m_group->addElement(m_btn);
}

void Vesk::applyGlobalStyle()
{
    // The declaration belongs to the shared style manager, so a change here reaches beyond this
    // object. The families go in as one comma-separated string in the order of fontFamilies().
    auto& global = tk::StyleManager::getInstance().getOrCreateStyleDeclaration(QStringLiteral("global"));
    global.setStyle(QStringLiteral("contentBackgroundAlpha"), rt::Value(0));
    global.setStyle(QStringLiteral("fontFamily"), rt::Value(fontFamilies().join(u',')));
}

rt::Value Vesk::userPerson() const
{
    // Asked for on each call and not kept here, so there is no second copy to update when the
    // signed-in person changes.
    return controller::VeskApplicationController::getInstance()->userPerson();
}

void Vesk::initializeHandler(const rt::EventPtr&)
{
    if (os::ui::Ui::isIos())
        os::ui::APNS::APNSController::getInstance()->registAPNSListener();
    // A theme that names a sheet of its own keeps it.
    if (const auto application = os::ui::Surface::applicationController()) {
        if (const auto theme = application->theme(); theme && theme->css().isEmpty())
            theme->setCss(THEME_CSS);
        // The app's own sign-in screen, for the life of the application. Its
        // controller is made at once, so that it hears every sign-out (and
        // forgets the password) before the screen is first shown.
        const auto loginView = rt::make<usercenter::view::UserLoginView>();
        loginView->controller();
        application->setLoginView(loginView);
    }
    const auto modules = os::zarn::controller::ApplicationController::getInstance();
    modules->setCheckVersion(true);
    modules->setClassification(QStringLiteral("user"));
    modules->setDomain(QStringLiteral("vesk"));
    // Takes the shell's current version, as the update check does, and not the VERSION constant.
    modules->setVersion(version());
    modules->setUseAudit(true);
    // With no operation returned there is no reply to wait for, and the cover stays hidden. Only a
    // result listener is given, so a fault is not handled here.
    if (const auto operation = m_service->invoke(GET_HOME_PAGE_LIST))
        operation->addOperationListener(rt::Listener(this, &Vesk::homePageListResultHandler));
}

void Vesk::applicationModelCompleteHandler(const rt::EventPtr&)
{
    os::ui::update::ApplicationUpdater::getInstance()->checkForUpdate(version());
}

void Vesk::homePageListResultHandler(const rt::EventPtr& event)
{
    // An event of another type, a null result and an empty list all end before the cover is shown.
    const auto answer = std::dynamic_pointer_cast<os::ui::event::ServiceEvent>(event);
    const rt::Value result = answer ? answer->result() : rt::Value();
    const rt::ArrayPtr entries = result.isNullish() ? nullptr : os::kernel::util::CollectionUtils::toArray(result);
    if (!entries || entries->length() == 0)
        return;
    m_group->setVisible(true);
    int homes = 0;
    // Entries of type sp join m_homePages in order, while home entries are only counted. For the
    // reply sp, sp, home the pager gets two pages and homes is 1, so the skip button shows at
    // once; with two home entries, or none, it waits for the scroll handler.
    for (const rt::Value& entry : entries->items()) {
        const QString type = entry.get(CONTENT_TYPE).toString();
        if (type == SP)
            m_homePages->items().push_back(entry);
        else if (type == HOME)
            ++homes;
    }
    // Set after the loop, so the pager gets the finished list in one step.
    m_imagePager->setDataProvider(rt::ArrayList::create(m_homePages));
    if (homes == 1)
        m_btn->setVisible(true);
}

void Vesk::scrollerIndexChangedHandler(const rt::EventPtr& event)
{
    const auto changed = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    // With three pages the last index is 2: index 2 shows the button, 0 and 1 hide it, even if the
    // reply handler had shown it. An event of another type counts as -1, which is no page's index.
    const int index = changed ? changed->data().toInt() : -1;
    m_btn->setVisible(index == static_cast<int>(m_homePages->length()) - 1);
}

void Vesk::imagePagerClickHandler(const rt::EventPtr&)
{
    // Hidden before the selection is looked at, so a tap dismisses the cover even when no page is
    // selected.
    m_group->setVisible(false);
    const rt::Value page = m_imagePager->selectedItem();
    if (page.isNullish())
        return;
    // The page's contentId travels under the name id; the rest of the entry is not passed on.
    const auto data = rt::PlainObject::create({{QStringLiteral("id"), page.get(CONTENT_ID)}});
    os::ui::Ui::viewManager()->open(rt::Value(SELF_MEDIA_HTML_VIEW), rt::Value(QStringLiteral("application")),
                                    rt::Value(data));
}

void Vesk::skipClickHandler(const rt::EventPtr&)
{
    m_group->setVisible(false);
}

} // namespace qiv::vesk
