/*
 * Lays out a strip of two fixed pictures and two labels over a coloured ground. The constructor
 * does all the building; afterwards `setData` and `show` change only the label texts, so the
 * pictures do not depend on the post. No mouse listener is added here, which leaves taps to the
 * row that contains the strip.
 */
#include "qiv/vesk/selfmedia/view/SelfMediaInformationRendererTitle.h"

#include "qiv/vesk/core/view/InformationRendererTitle.h"
#include "rt/core/Class.h"
#include "rt/dates/DateFormatter.h"
#include "tk/containers/HGroup.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(SelfMediaInformationRendererTitle, "qiv.vesk.selfmedia.view::SelfMediaInformationRendererTitle", b)
{
    using C = SelfMediaInformationRendererTitle;
    b.base<tk::Group>()
        .property("data", &C::data, &C::setData)
        .property("aliasLabel", &C::aliasLabel)
        .property("dateLabel", &C::dateLabel);
}

namespace {

const QString AVATAR = QStringLiteral(":/qiv/vesk/images/default_avatar.png");

// Matches the helper of the same name in the row body. Both show `createTime` with the same
// pattern, so a change to the accepted forms belongs in both, or strip and body may show different
// dates.
rt::DatePtr dateOf(const rt::Value& value)
{
    if (const auto date = value.as<rt::Date>())
        return date;
    return value.isString() ? rt::DateFormatter::parseDateString(value.stringValue()) : nullptr;
}

} // namespace

SelfMediaInformationRendererTitle::SelfMediaInformationRendererTitle()
    : m_df(rt::DateFormatter::create(QStringLiteral("YYYY-MM-DD JJ:NN"))),
      m_avatar(rt::make<tk::BitmapImage>()),
      m_projectIcon(rt::make<tk::BitmapImage>()),
      m_aliasLabel(rt::make<tk::Label>()),
      m_dateLabel(rt::make<tk::Label>())
{
    setPercentWidth(100);
    // The row adds the same constant to the body's height, so strip and row stay consistent when
    // it changes.
    setHeight(STRIP_HEIGHT);
    const auto ground = rt::make<tk::Rect>();
    ground->setPercentWidth(100);
    ground->setPercentHeight(100);
    ground->setFill(rt::make<tk::SolidColor>(0xF4F1F8));
    // Added before the line so that it is drawn behind the pictures and labels.
    addElement(ground);

    const auto line = rt::make<tk::HGroup>();
    line->setLeft(10);
    line->setRight(10);
    // Centres the line in the strip: the avatar, 28 high in a strip of 44, has 8 above and 8
    // below.
    line->setVerticalCenter(0);
    line->setGap(8);
    line->setVerticalAlign(QStringLiteral("middle"));
    m_avatar->setSource(rt::Value(AVATAR));
    m_avatar->setWidth(28);
    m_avatar->setHeight(28);
    m_avatar->setSmooth(true);
    line->addElement(m_avatar);
    // Takes the width the other elements leave over, which pushes the date and the project icon to
    // the right edge. The limit of one line keeps a long alias from wrapping beyond the strip.
    m_aliasLabel->setPercentWidth(100);
    m_aliasLabel->setMaxDisplayedLines(1);
    m_aliasLabel->setStyle(QStringLiteral("fontSize"), 14.0);
    m_aliasLabel->setStyle(QStringLiteral("color"), 0x333333);
    line->addElement(m_aliasLabel);
    m_dateLabel->setStyle(QStringLiteral("fontSize"), 11.0);
    m_dateLabel->setStyle(QStringLiteral("color"), 0x8A8A8A);
    line->addElement(m_dateLabel);
    m_projectIcon->setSource(rt::Value(core::view::InformationRendererTitle::PROJECT_ICON));
    m_projectIcon->setWidth(22);
    m_projectIcon->setHeight(22);
    m_projectIcon->setSmooth(true);
    line->addElement(m_projectIcon);
    addElement(line);
}

SelfMediaInformationRendererTitle::~SelfMediaInformationRendererTitle() = default;

// Strict equality makes the same post object count as unchanged, so editing its `alias` in place
// and setting it again does not refresh the label.
void SelfMediaInformationRendererTitle::setData(const rt::Value& data)
{
    if (assign(m_data, data, QStringLiteral("data"), {}, tk::Equality::Strict))
        show();
}

// Both labels are written on each run: a nullish alias blanks its label instead of leaving the
// previous author's, and a post that is not an object sends a null date to the formatter.
void SelfMediaInformationRendererTitle::show()
{
    const rt::Value alias = m_data.isObject() ? m_data.get(QStringLiteral("alias")) : rt::Value::null();
    m_aliasLabel->setText(alias.isNullish() ? QString() : alias.toString());
    m_dateLabel->setText(
        m_df->format(dateOf(m_data.isObject() ? m_data.get(QStringLiteral("createTime")) : rt::Value::null())));
}

} // namespace qiv::vesk::selfmedia::view
