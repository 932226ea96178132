#include "window/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>

namespace glyphwick {

namespace {

// Where the build embeds the compiled translations.
constexpr char kOwnFolder[] = ":/glyphwick/translations";

}  // namespace

Translations::Translations(const QLocale& locale) {
    // English is the source language; its file holds only the plural forms ("1 byte", "2
    // bytes"), for every language without a translation of its own. Installed first, so that
    // a translation installed below takes precedence.
    plurals_loaded_ =
        plurals_.load(QStringLiteral("glyphwick_en"), QString::fromLatin1(kOwnFolder)) &&
        QCoreApplication::installTranslator(&plurals_);
    // Walk the user's languages in order of preference: QTranslator::load alone would skip
    // an English first choice (there is no English file) and take a later German one.
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QLocale wanted(language);
        if (wanted.language() == QLocale::English) {
            return;
        }
        if (wanted.language() == QLocale::C) {
            continue;
        }
        if (own_.load(wanted, QStringLiteral("glyphwick"), QStringLiteral("_"),
                      QString::fromLatin1(kOwnFolder))) {
            own_loaded_ = QCoreApplication::installTranslator(&own_);
            // Qt's own texts (Yes, No, Cancel, the file dialog) where the system has them.
            qt_loaded_ = qt_.load(wanted, QStringLiteral("qtbase"), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                         QCoreApplication::installTranslator(&qt_);
            return;
        }
    }
}

Translations::~Translations() {
    if (qt_loaded_) {
        QCoreApplication::removeTranslator(&qt_);
    }
    if (own_loaded_) {
        QCoreApplication::removeTranslator(&own_);
    }
    if (plurals_loaded_) {
        QCoreApplication::removeTranslator(&plurals_);
    }
}

}  // namespace glyphwick
