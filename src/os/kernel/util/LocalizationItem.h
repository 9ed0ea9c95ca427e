#pragma once

#include "rt/collections/IList.h"
#include "rt/core/Object.h"

#include <QStringList>

namespace os::kernel::util {

// One entry of a localized field: a text in one two-letter locale. A field's
// text form is a sequence of units, "{" locale "=" content "}", with white
// space allowed between units and a brace inside a unit written twice:
//
//   {zh=标题}{fr=Titre}        {zh=a{{b}}}  (the content a{b})
//
// English is not stored in a field: it is the field's default text.
//
// Strict reading raises rt::Error on the first fault; lenient reading warns
// under the log category "LocalizationItem", drops the bad unit and goes on.
class LocalizationItem : public rt::Object {
    RT_OBJECT
public:
    explicit LocalizationItem(QString locale = QStringLiteral(""), QString content = QStringLiteral(""));
    static std::shared_ptr<LocalizationItem> create(QString locale = QStringLiteral(""),
                                                    QString content = QStringLiteral(""));

    const QString& locale() const { return m_locale; }
    void setLocale(const QString& locale) { m_locale = locale; }
    const QString& content() const { return m_content; }
    void setContent(const QString& content) { m_content = content; }

    // The locales a field may hold: "fr", "de", "es", "zh" unless replaced.
    static QStringList localeArray();
    static void setLocaleArray(const QStringList& locales);

    // The field's items in the order of its units. A given target is emptied
    // first, then filled and returned (a strict failure leaves in it the items
    // read before); otherwise a new list. A null text gives an empty list.
    static rt::IListPtr stringToLocalizationItems(const QString& text, bool strict = true,
                                                  const rt::IListPtr& target = nullptr);
    // One unit's body ("zh=标题"): split at its first "=", both sides trimmed;
    // null when there is no "=" or the locale is not allowed.
    static std::shared_ptr<LocalizationItem> fieldStringToLocalizationItem(const QString& body, bool strict = true);
    // The field text of the items that have a locale of two or more
    // characters and a content that is not blank; "" for a null list.
    static QString localizationItemsToString(const rt::IListPtr& items);
    // Exactly one of localeArray (case counts).
    static bool localeValid(const QString& locale);
    // "" when no two items share a locale, else the locale of the last item
    // (in list order) that shares its locale, followed by "Duplicated!".
    static QString checkRepeatLocale(const rt::IListPtr& items);
    // Every "{" and "}" written twice.
    static QString aloneBranceToDouble(const QString& text);

private:
    QString m_locale;
    QString m_content;
};

using LocalizationItemPtr = std::shared_ptr<LocalizationItem>;

} // namespace os::kernel::util
