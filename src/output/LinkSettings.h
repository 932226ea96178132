#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace glyphwick {

// The addresses the About/Help menu opens, kept in one place.
struct LinkSettings {
    QString home_page;
    QString help_page;
    QString gamespy_page;
    QString mail_address;  // follows "mailto:"; empty opens a message without a recipient

    // The help page is the copy shipped in data_dir, so Help works offline. The program has
    // no web site of its own yet, so the home page is that same page until one is set.
    static LinkSettings Defaults(const QString& data_dir);

    // defaults, with any of GLYPHWICK_HOME_PAGE, GLYPHWICK_HELP_PAGE, GLYPHWICK_GAMESPY_PAGE
    // and GLYPHWICK_MAIL_ADDRESS that environment sets to a non-empty value.
    static LinkSettings FromEnvironment(LinkSettings defaults,
                                        const QProcessEnvironment& environment);
};

}  // namespace glyphwick
