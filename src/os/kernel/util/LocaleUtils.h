#pragma once

#include "rt/core/Function.h"
#include "rt/system/ResourceManager.h"

#include <QString>

#include <memory>

namespace os::kernel::util {

// The application's chosen first language: it sets the resource manager's
// locale chain, keeps whether the language is Chinese or English for display
// code, tells listeners of a change, and picks the text of the chain's
// language out of a localized field ({zh=...}{fr=...}, see LocalizationItem).
//
// The state lives as long as the process and starts with no language and
// both flags false.
class LocaleUtils {
public:
    LocaleUtils() = delete;

    static inline const QString EN = QStringLiteral("en");
    static inline const QString EN_US = QStringLiteral("en_US");
    static inline const QString FR = QStringLiteral("fr");
    static inline const QString DE = QStringLiteral("de");
    static inline const QString ES = QStringLiteral("es");
    static inline const QString ZH = QStringLiteral("zh");
    static inline const QString ZH_CN = QStringLiteral("zh_CN");
    static inline const QString ZH_TW = QStringLiteral("zh_TW");
    static inline const QString KO = QStringLiteral("ko");
    static inline const QString JA = QStringLiteral("ja");

    // The process-wide resource manager.
    static rt::ResourceManagerPtr RM();

    // Makes the locale the first language: the chain becomes the locale
    // followed by "en_US" ("en_US" alone for "en_US"); a language whose two
    // letters are "zh" or "en" (any case) sets its flag and clears the other,
    // any other keeps both; then the listeners are called in order with the
    // locale. A null locale, or the current one, changes nothing.
    static void setLanguage(const QString& locale);
    static void setLanguageToEnglishUs();

    // A listener takes the new first language; one added twice is called twice.
    static void addLocaleListener(const std::shared_ptr<rt::Function>& listener);
    // Removes its first registration; nothing when it has none.
    static void removeLocaleListener(const std::shared_ptr<rt::Function>& listener);

    // The shorter of the two is a non-empty prefix of the other, without
    // regard to case ("EN" and "en_US", "zh" and "zh_TW").
    static bool match(const QString& first, const QString& second);

    // Both raise "Please call LocaleUtils.setLanguage*() to set language. "
    // until a language is set.
    static QString getFirstLanguage();
    static QString getFirstLanguageTwoLetter();

    // "EN": the language of the default texts the server holds.
    static QString getServerDefaultGeneric();

    // The text of the first chain locale that the field serves: the default
    // text for a locale matching "EN", else the content of the field's first
    // unit whose locale matches (an empty content included). The default text
    // when the field is null, or no chain locale is served. The field is read
    // leniently: bad units are logged and skipped.
    static QString getLocalized(const QString& defaultText, const QString& field);

    static bool isEnglish();
    static bool isChinese();

    // "Locale: " and the locale chain joined by ",".
    static QString printLocaleInfo();
};

} // namespace os::kernel::util
