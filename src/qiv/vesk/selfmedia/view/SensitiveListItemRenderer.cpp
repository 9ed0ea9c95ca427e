/*
 * Shows one tag record as a small chip and turns a tap on its text into an event on the owning
 * list. The row itself opens nothing: the list's listeners receive the whole record and decide.
 * The static `tagsOf` gives callers a post's tags in list form, whichever of two forms the post
 * holds.
 */
#include "qiv/vesk/selfmedia/view/SensitiveListItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(SensitiveListItemRenderer, "qiv.vesk.selfmedia.view::SensitiveListItemRenderer", b)
{
    b.base<tk::ItemRenderer>().property("lbl", &SensitiveListItemRenderer::lbl);
}

SensitiveListItemRenderer::SensitiveListItemRenderer() : m_lbl(rt::make<tk::Label>())
{
    m_lbl->setId(LBL);
    m_lbl->setLeft(rt::Value(6));
    m_lbl->setRight(rt::Value(6));
    m_lbl->setTop(rt::Value(2));
    m_lbl->setBottom(rt::Value(2));
    m_lbl->setMaxDisplayedLines(1);
    m_lbl->setStyle(QStringLiteral("fontSize"), 11.0);
    m_lbl->setStyle(QStringLiteral("color"), 0x2F6DB5);
    // Gives short tags a usable tap width: at 44, the side insets of 6 leave the label 32.
    setMinWidth(44);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SensitiveListItemRenderer::clickHandler));
}

SensitiveListItemRenderer::~SensitiveListItemRenderer() = default;

void SensitiveListItemRenderer::createChildren()
{
    tk::ItemRenderer::createChildren();
    const auto ground = rt::make<tk::Rect>();
    ground->setPercentWidth(100);
    ground->setPercentHeight(100);
    ground->setRadiusX(3);
    ground->setFill(rt::make<tk::SolidColor>(0xE8F0FA));
    // The ground goes in first so that the label lies on top of it.
    addElement(ground);
    addElement(m_lbl);
}

void SensitiveListItemRenderer::dataChanged()
{
    const rt::Value content = data().isObject() ? data().get(QStringLiteral("CONTENT")) : rt::Value::null();
    m_lbl->setText(content.isNullish() ? QString() : content.toString());
}

rt::IListPtr SensitiveListItemRenderer::tagsOf(const rt::Value& post)
{
    const rt::Value tags = post.isObject() ? post.get(SENSITIVE_LIST) : rt::Value::null();
    // An existing list is handed back as it is, not copied, so changes by the caller reach the
    // post.
    if (const auto list = tags.as<rt::IList>())
        return list;
    if (const auto array = tags.as<rt::Array>())
        return rt::ArrayList::create(array);
    // Null means no usable tag field. A post with an empty array gets an empty list instead, so
    // callers have to check both.
    return nullptr;
}

void SensitiveListItemRenderer::clickHandler(const rt::EventPtr& event)
{
    // The click listener is on the whole row, so the target tells the text from the margin around
    // it.
    if (event->target().get() != m_lbl.get())
        return;
    // The row may have no owner or one that cannot dispatch events; the cast then gives null and
    // the tap is dropped.
    if (auto* list = dynamic_cast<rt::EventDispatcher*>(owner()))
        list->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(LBL_CLICK, data()));
}

} // namespace qiv::vesk::selfmedia::view
