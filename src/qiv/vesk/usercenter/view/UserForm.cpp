/*
 * Lets the signed-in user edit personal data and the avatar on a private copy of the person held
 * by the application controller. Activation takes the copy and fills the form; a form change sends
 * the record to the save action, whose reply either publishes a fresh clone of the copy to the
 * controller or throws the edit away through revert. The avatar follows its own path: row tap,
 * source menu, crop screen, then the same publishing step. The controller's person is replaced
 * only after a save has succeeded.
 */
#include "qiv/vesk/usercenter/view/UserForm.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/util/ObjectUtils.h"
#include "os/mobile/control/form/Form.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/template/flat/MoreButton.h"
#include "os/ui/window/Notice.h"
#include "os/zarn/person/SavePersonAction.h"
#include "os/zarn/person/view/PersonIcon.h"
#include "os/zarn/person/view/PersonImageCutView.h"
#include "os/zarn/person/view/PersonImageSelctedView.h"
#include "os/zarn/person/vo/TbPersonVO.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/xml/XmlList.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/navigators/View.h"
#include "tk/text/Label.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(UserForm, "qiv.vesk.usercenter.view::UserForm", b)
{
    using C = UserForm;
    b.base<core::view::SubView>()
        .property("photoHg", &C::photoHg)
        .property("personIcon", &C::personIcon)
        .property("form", &C::form)
        .property("personInfo", &C::personInfo)
        .method("openAvatarMenu", &C::openAvatarMenu);
}

namespace {

// Null becomes an empty string, so replies and fields can be compared without a null check first.
QString textOf(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

// Used in both directions, when taking the person from the controller and when giving it back.
// Handing over the same object instead would let unsaved edits show up in the signed-in person.
// Anything that is no object, such as a missing person, gives null.
rt::Value copyOf(const rt::Value& person)
{
    return person.isObject() ? os::kernel::util::ObjectUtils::clone(person) : rt::Value::null();
}

} // namespace

// The text is built once, at the first call, and shared; showPerson parses it anew for each
// rebuild, so changes to the parsed tree never reach the template. The `name` attributes are the
// person's field names.
const QString& UserForm::veskPersonTemplate()
{
    static const QString text = QStringLiteral(
        "<form id=\"dp\" type=\"veskPerson\">"
        "<formItem label=\"昵称\" name=\"alias\" type=\"text\"/>"
        "<formItem label=\"姓名\" name=\"name\" type=\"text\" editable=\"true\"/>"
        "<formItem label=\"性别\" name=\"sex\" type=\"String\" prompt=\"请选择\" required=\"true\">"
        "<selection><item>男</item><item>女</item></selection></formItem>"
        "<formItem label=\"出生年月\" name=\"birthday\" type=\"date\" prompt=\"请选择\" editable=\"true\"/>"
        "<formItem label=\"手机\" name=\"mobile\" type=\"String\" editable=\"true\"/>"
        "</form>");
    return text;
}

// Builds the page and binds the listeners, but reads no person: that waits for VIEW_ACTIVATE, so
// the copy is taken from whoever is signed in when the page is first shown.
UserForm::UserForm()
    : m_photoHg(rt::make<tk::HGroup>()),
      m_personIcon(rt::make<os::zarn::person::view::PersonIcon>()),
      m_personArrow(rt::make<os::ui::template_::flat::MoreButton>()),
      m_form(rt::make<os::mobile::control::form::Form>()),
      m_savePersonAction(rt::make<os::zarn::person::SavePersonAction>())
{
    setLabel(LABEL);
    setTitle(LABEL);
    setStyle(QStringLiteral("backgroundColor"), static_cast<double>(0xF2F2F2));
    const auto page = rt::make<tk::VGroup>();
    page->setPercentWidth(100);
    page->setPercentHeight(100);
    page->setGap(12);
    page->setPaddings(0, 12, 0, 0);
    m_photoHg->setId(QStringLiteral("photoHg"));
    m_photoHg->setPercentWidth(100);
    m_photoHg->setHeight(80);
    m_photoHg->setVerticalAlign(QStringLiteral("middle"));
    m_photoHg->setPaddings(16, 0, 16, 0);
    m_photoHg->setStyle(QStringLiteral("backgroundColor"), static_cast<double>(0xFFFFFF));
    const auto caption = rt::make<tk::Label>();
    caption->setText(QStringLiteral("头像"));
    caption->setStyle(QStringLiteral("fontSize"), 16.0);
    caption->setStyle(QStringLiteral("color"), 0x222222);
    m_photoHg->addElement(caption);
    // The empty group takes the free width and so pushes the avatar and the arrow to the far end
    // of the row.
    const auto spacer = rt::make<tk::Group>();
    spacer->setPercentWidth(100);
    m_photoHg->addElement(spacer);
    m_personIcon->setWidth(56);
    m_personIcon->setHeight(56);
    m_photoHg->addElement(m_personIcon);
    m_photoHg->addElement(m_personArrow);
    // One listener on the whole row covers caption, spacer, avatar and arrow; avatarRowClick tells
    // them apart.
    m_photoHg->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &UserForm::avatarRowClick));
    page->addElement(m_photoHg);
    m_form->setId(QStringLiteral("form"));
    m_form->setPercentWidth(100);
    m_form->setPercentHeight(100);
    m_form->addEventListener(os::mobile::control::form::Form::FORM_DATA_CHANGE,
                             rt::Listener(this, &UserForm::formDataChangeHandler));
    page->addElement(m_form);
    addElement(page);
    m_savePersonAction->addActionListener(rt::Listener(this, &UserForm::savedHandler),
                                          rt::Listener(this, &UserForm::faultHandler));
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &UserForm::activated));
}

UserForm::~UserForm() = default;

// Runs at every activation. If nobody was signed in the first time, the copy is still null and the
// next activation tries again.
void UserForm::activated(const rt::EventPtr&)
{
    // Coming back from an item's editor keeps the copy with its edit.
    if (m_personInfo.isNullish())
        m_personInfo = copyOf(controller::VeskApplicationController::getInstance()->userPerson());
    // The form description is built only while the form has none; later activations just hand over
    // the data again.
    showPerson(m_form->metadata().isNullish());
}

// Puts the copy into the form and the avatar. With `rebuild` the form also gets a newly parsed
// description, as at the first showing and after a revert; without it the existing items are kept.
void UserForm::showPerson(bool rebuild)
{
    if (rebuild) {
        const rt::XmlPtr description = rt::Xml::parse(veskPersonTemplate());
        const rt::XmlListPtr items = description->child(QStringLiteral("formItem"));
        // Makes every item editable, including those whose template entry lacks the attribute:
        // `alias` and `sex` have none, the other three already say "true".
        for (const rt::XmlPtr& item : *items)
            item->setAttribute(QStringLiteral("editable"), QStringLiteral("true"));
        // The data goes in before the description, so the form already holds the person when the
        // new description reaches it.
        m_form->setData(m_personInfo);
        m_form->setMetadata(rt::toValue(description));
    } else {
        m_form->setData(m_personInfo);
    }
    m_personIcon->setPersonData(m_personInfo);
}

// Each change reported by the form starts a save at once; there is no separate save button. A form
// that yields no record saves nothing.
void UserForm::formDataChangeHandler(const rt::EventPtr&)
{
    const rt::Value record = m_form->getFormData();
    if (record.isNullish())
        return;
    // The action takes its arguments as an array of three: the record first, the other two left
    // null. The context must be set before execute.
    m_savePersonAction->setContext(rt::Value(rt::Array::of({record, rt::Value::null(), rt::Value::null()})));
    m_savePersonAction->execute();
}

// A reply that arrives without a fault can still be a refusal: "2" means the nickname is taken. It
// is compared as text, so the number 2 and the string "2" should both be caught by way of
// toString.
void UserForm::savedHandler(const rt::EventPtr&)
{
    if (textOf(m_savePersonAction->data()) == u"2") {
        os::ui::window::Notice::show(NICKNAME_TAKEN);
        revert();
        return;
    }
    // The controller gets a clone, so the form can go on editing its own copy without touching the
    // person just published.
    controller::VeskApplicationController::getInstance()->setUserPerson(copyOf(m_personInfo));
}

void UserForm::faultHandler(const rt::EventPtr&)
{
    os::ui::window::Notice::show(SAVE_FAILED);
    revert();
}

// Takes a new copy instead of undoing single fields, so all values not yet stored are dropped
// together. The controller's person still has the old values because savedHandler has not replaced
// it.
void UserForm::revert()
{
    m_personInfo = copyOf(controller::VeskApplicationController::getInstance()->userPerson());
    showPerson(true);
}

// The event's target may be a part inside the avatar, so the loop climbs from it through the
// parents until it meets the icon or runs out of parents.
void UserForm::avatarRowClick(const rt::EventPtr& event)
{
    // A tap on the avatar shows it; anywhere else in the row changes it.
    for (auto* hit = dynamic_cast<tk::DisplayObject*>(event->target().get()); hit; hit = hit->parent())
        if (hit == m_personIcon.get()) {
            m_personIcon->openImageView();
            return;
        }
    openAvatarMenu();
}

void UserForm::openAvatarMenu()
{
    const auto menu = rt::make<os::zarn::person::view::PersonImageSelctedView>();
    menu->addEventListener(os::zarn::person::view::PersonImageSelctedView::ITEM_CLICK,
                           rt::Listener(this, &UserForm::avatarSourceHandler), false, 0, true);
    os::ui::Surface::viewManager()->open(rt::toValue(menu),
                                         rt::toValue(partAs<tk::Group>(QStringLiteral("coverGroup"))));
}

// Only the camera and gallery choices go on; any other entry, or an event without data, ends here
// and opens no crop screen.
void UserForm::avatarSourceHandler(const rt::EventPtr& event)
{
    using os::zarn::person::view::PersonImageSelctedView;
    const auto chosen = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    const QString source = chosen ? textOf(chosen->data()) : QString();
    if (source != PersonImageSelctedView::TAKE_PHOTO && source != PersonImageSelctedView::OPEN_GALLERY)
        return;
    // The crop screen needs the typed person, so a copy of another type, or none at all, stops
    // here.
    const auto person = m_personInfo.as<os::zarn::person::vo::TbPersonVO>();
    if (!person)
        return;
    const QString owner = textOf(m_personInfo.get(QStringLiteral("owner")));
    const auto cut = rt::make<os::zarn::person::view::PersonImageCutView>();
    // The owner appears twice in the path: an owner "u7" gives "/u7/u7/".
    cut->setPath(u'/' + owner + u'/' + owner + u'/');
    cut->setContext(rt::Value(source));
    cut->setPersons(person);
    cut->addEventListener(os::zarn::person::view::PersonImageCutView::IMAGE_CUTED,
                          rt::Listener(this, &UserForm::imageCutedHandler));
    // Held weakly, so this page does not keep the crop screen alive; imageCutedHandler checks that
    // it still exists before closing it.
    m_cutView = cut;
    os::ui::Surface::viewManager()->open(rt::toValue(cut),
                                         rt::toValue(partAs<tk::Group>(QStringLiteral("coverGroup"))));
}

// Publishes the new person first and announces the icon change after, so a listener that asks the
// controller for the person already gets the new one.
void UserForm::imageCutedHandler(const rt::EventPtr&)
{
    // The crop screen saved the copy with its new icon: that is the signed-in person now.
    controller::VeskApplicationController::getInstance()->setUserPerson(copyOf(m_personInfo));
    if (const auto app = os::ui::Surface::applicationController())
        app->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(USER_ICON_CHANGED));
    if (const auto cut = m_cutView.lock()) {
        // The listener is taken off before the close, so this screen cannot report a second time.
        cut->removeEventListener(os::zarn::person::view::PersonImageCutView::IMAGE_CUTED,
                                 rt::Listener(this, &UserForm::imageCutedHandler));
        os::ui::Surface::viewManager()->close(rt::toValue(cut));
    }
    // Only the avatar is told to set its picture again; the form is not refilled.
    m_personIcon->setImageSource();
}

} // namespace qiv::vesk::usercenter::view
