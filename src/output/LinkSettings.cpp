/*
 * Fills in the menu's addresses: Defaults derives the first set from the data folder, and
 * FromEnvironment lays the environment's values over it.
 */
#include "output/LinkSettings.h"

#include <QUrl>

namespace glyphwick {

namespace {

void Override(QString& value, const QProcessEnvironment& environment, const char* name) {
    const QString set = environment.value(QLatin1String(name));
    // An unset variable reads as an empty string, so it keeps the default just like one set to
    // nothing.
    if (!set.isEmpty()) {
        value = set;
    }
}

}  // namespace

LinkSettings LinkSettings::Defaults(const QString& data_dir) {
    LinkSettings links;
    links.help_page = QUrl::fromLocalFile(data_dir + QStringLiteral("/HelpMe.html")).toString();
    // This is a copy: overriding the help page later leaves the home page on the shipped file.
    links.home_page = links.help_page;
    links.gamespy_page = QStringLiteral("https://www.gamespy.com/");
    return links;
}

LinkSettings LinkSettings::FromEnvironment(LinkSettings defaults,
                                           const QProcessEnvironment& environment) {
    Override(defaults.home_page, environment, "GLYPHWICK_HOME_PAGE");
    Override(defaults.help_page, environment, "GLYPHWICK_HELP_PAGE");
    Override(defaults.gamespy_page, environment, "GLYPHWICK_GAMESPY_PAGE");
    Override(defaults.mail_address, environment, "GLYPHWICK_MAIL_ADDRESS");
    return defaults;
}

}  // namespace glyphwick
