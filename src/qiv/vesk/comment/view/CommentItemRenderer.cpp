/*
 * Builds and fills one row of a comment list. createChildren() puts name and time side by side
 * above the text, dataChanged() copies the fields of the current record into those three labels,
 * and updateDisplayList() draws the line at the bottom. The labels are made in createChildren()
 * and used by dataChanged() without a check, so the children must exist before data is applied.
 */
#include "qiv/vesk/comment/view/CommentItemRenderer.h"

#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/dates/DateFormatter.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/graphics/Graphics.h"
#include "tk/text/Label.h"

namespace qiv::vesk::comment::view {

namespace {
constexpr int SEPARATOR_COLOR = 0xE0E0E0;

std::shared_ptr<tk::Label> makeLabel(double fontSize, int color)
{
    auto l = rt::make<tk::Label>();
    l->setStyle(QStringLiteral("fontSize"), fontSize);
    l->setStyle(QStringLiteral("color"), color);
    return l;
}

QString text(const rt::Value& comment, const QString& name)
{
    // A key that is absent or null gives an empty label, which also wipes what the row showed for
    // its previous comment.
    const rt::Value value = comment.get(name);
    return value.isNullish() ? QString() : value.toString();
}
} // namespace

RT_DEFINE_CLASS(CommentItemRenderer, "qiv.vesk.comment.view::CommentItemRenderer", b)
{
    b.base<tk::ItemRenderer>();
}

CommentItemRenderer::CommentItemRenderer() : m_df(rt::DateFormatter::create(TIME_PATTERN))
{
    setPercentWidth(100);
    setAutoDrawBackground(false);
}

CommentItemRenderer::~CommentItemRenderer() = default;

void CommentItemRenderer::createChildren()
{
    ItemRenderer::createChildren();
    auto body = rt::make<tk::VGroup>();
    body->setPercentWidth(100);
    body->setPaddings(12, 10, 12, 10);
    body->setGap(6);
    auto head = rt::make<tk::HGroup>();
    head->setPercentWidth(100);
    m_lblName = makeLabel(14, 0x333333);
    m_lblName->setPercentWidth(100);
    m_lblTime = makeLabel(12, 0x999999);
    head->addElement(m_lblName);
    head->addElement(m_lblTime);
    body->addElement(head);
    m_lblContent = makeLabel(14, 0x333333);
    m_lblContent->setPercentWidth(100);
    body->addElement(m_lblContent);
    addElement(body);
}

void CommentItemRenderer::dataChanged()
{
    const rt::Value comment = data();
    if (comment.isNullish())
        return;
    m_lblName->setText(text(comment, QStringLiteral("submitterName")));
    // The time may be text or a Date: a string is parsed first, and other values are taken as a
    // Date.
    const rt::Value time = comment.get(QStringLiteral("commentTime"));
    m_lblTime->setText(
        m_df->format(time.isString() ? rt::DateFormatter::parseDateString(time.stringValue()) : time.as<rt::Date>()));
    m_lblContent->setText(text(comment, QStringLiteral("content")));
}

void CommentItemRenderer::updateDisplayList(double width, double height)
{
    ItemRenderer::updateDisplayList(width, height);
    tk::Graphics& g = graphics();
    g.beginFill(SEPARATOR_COLOR, 1);
    // The line lies inside the row: at height 60 it covers y 59 to 60.
    g.drawRect(0, height - 1, width, 1);
    g.endFill();
}

} // namespace qiv::vesk::comment::view
