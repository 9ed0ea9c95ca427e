/*
 * Builds the settings page in code: a list fed from four fixed rows, with the sign-out button
 * under it. A click in the list is turned into the selected row's `id`, and chooseRow() maps that
 * id to an effect. Screens it opens go to the application target, whereas the sign-out view goes
 * into this screen's own "coverGroup". The list gets its height after creation, from the number of
 * rows.
 */
#include "qiv/vesk/usercenter/view/SystemSettingView.h"

#include "os/device/Device.h"
#include "os/device/persistence/FileManager.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "qiv/vesk/core/view/ScreenAudit.h"
#include "qiv/vesk/usercenter/view/AboutDaziView.h"
#include "qiv/vesk/usercenter/view/NovitySettingItemRenderer.h"
#include "qiv/vesk/usercenter/view/QuitLoginView.h"
#include "qiv/vesk/usercenter/view/SettingItemRenderer.h"
#include "qiv/vesk/usercenter/view/UserForm.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/Group.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/Button.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/List.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(SystemSettingView, "qiv.vesk.usercenter.view::SystemSettingView", b)
{
    using C = SystemSettingView;
    b.base<core::view::SubView>()
        .property("setting", &C::setting)
        .property("list", &C::list)
        .property("quitBtn", &C::quitBtn)
        .method("chooseRow", &C::chooseRow);
}

SystemSettingView::SystemSettingView()
    : m_setting(rt::ArrayCollection::create()), m_list(rt::make<tk::List>()), m_quitBtn(rt::make<tk::Button>())
{
    setLabel(LABEL);
    setTitle(LABEL);
    setStyle(QStringLiteral("backgroundColor"), static_cast<double>(0xF2F2F2));
    // The `id` strings are the contract between this table, the renderer choice below and
    // chooseRow(): a row added or renumbered here needs the same id there. Labels are UTF-8
    // literals, hence fromUtf8, while the ids are plain ASCII.
    for (const auto& [id, label] :
         {std::pair{"1", "修改个人信息"}, std::pair{"2", "清理缓存"}, std::pair{"3", "通知"}, std::pair{"4", "关于"}})
        m_setting->addItem(rt::Value(rt::PlainObject::create(
            {{"id", rt::Value(QString::fromLatin1(id))}, {"label", rt::Value(QString::fromUtf8(label))}})));

    const auto page = rt::make<tk::VGroup>();
    page->setPercentWidth(100);
    page->setPercentHeight(100);
    page->setGap(24);
    page->setPaddings(0, 12, 0, 12);
    m_list->setId(QStringLiteral("list"));
    m_list->setPercentWidth(100);
    // Picks the renderer class from the row's `id`. Row "3" gets NovitySettingItemRenderer; any
    // other id, and a missing or non-object row, falls back on SettingItemRenderer, because the id
    // then stays empty.
    m_list->setItemRendererFunction(rt::Value(rt::Function::of([](const rt::ValueList& args) {
        const rt::Value row = args.empty() ? rt::Value::null() : args.front();
        const QString id = row.isObject() ? row.get(QStringLiteral("id")).toString() : QString();
        return id == u"3" ? NovitySettingItemRenderer::staticClass().value()
                          : SettingItemRenderer::staticClass().value();
    })));
    m_list->setDataProvider(m_setting);
    m_list->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SystemSettingView::listClickHandler));
    page->addElement(m_list);
    m_quitBtn->setId(QStringLiteral("quitBtn"));
    m_quitBtn->setLabel(QUIT_LABEL);
    m_quitBtn->setLeft(16);
    m_quitBtn->setPercentWidth(100);
    m_quitBtn->setHeight(44);
    m_quitBtn->addEventListener(tk::MouseEvent::CLICK,
                                rt::Listener::function([this](const rt::EventPtr&) { openQuit(); }));
    page->addElement(m_quitBtn);
    addElement(page);
}

SystemSettingView::~SystemSettingView() = default;

void SystemSettingView::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    SubView::view1_creationCompleteHandler(event);
    // The height is fixed from the row count at this moment: four rows of 48 make 192. Rows added
    // to `m_setting` later would not change it by themselves.
    m_list->setHeight(m_setting->length() * 48);
    core::view::recordViewOpen(rt::Value(rt::PlainObject::create({{"name", rt::Value(AUDIT_NAME)}})),
                               rt::Value(QStringLiteral("column")));
}

void SystemSettingView::listClickHandler(const rt::EventPtr&)
{
    // The row comes from the list's selection and not from the click event, so a click while
    // nothing is selected does nothing.
    const rt::Value row = m_list->selectedItem();
    if (row.isObject())
        chooseRow(row.get(QStringLiteral("id")).toString());
}

void SystemSettingView::chooseRow(const QString& id)
{
    // Row "3" has no branch here since its own renderer handles the switch; an unknown id is
    // likewise ignored.
    const auto viewManager = os::ui::Surface::viewManager();
    if (id == u"1")
        viewManager->open(rt::toValue(rt::make<UserForm>()), os::ui::Surface::applicationTarget());
    else if (id == u"2") {
        // The file manager can be null, in which case clearing does nothing and shows no message.
        if (const auto files = os::device::Device::fileManager())
            files->deleteTempDirectory();
    } else if (id == u"4")
        viewManager->open(rt::toValue(rt::make<AboutDaziView>()), os::ui::Surface::applicationTarget());
}

void SystemSettingView::openQuit()
{
    os::ui::Surface::viewManager()->open(rt::toValue(rt::make<QuitLoginView>()),
                                         rt::toValue(partAs<tk::Group>(QStringLiteral("coverGroup"))));
}

} // namespace qiv::vesk::usercenter::view
