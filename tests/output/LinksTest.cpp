/*
 * Checks the commands that open web pages and mail, the About text that links to the home page,
 * and the settings they take their addresses from. OutputCommands is given the addresses in its
 * OutputSettings and opens them through FakeServices, which records URLs and messages for the
 * tests to compare instead of starting a browser. The last test stands apart: it reads the help
 * page from the source tree and looks for the captions, colour codes and menu texts that the
 * program uses.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "editor/NameEditor.h"
#include "games/ModeCatalog.h"
#include "output/OutputCommands.h"
#include "support/FakeServices.h"

namespace glyphwick {
namespace {

using testing::FakeServices;

// Services whose browser and mail program cannot be started.
class NoBrowserServices : public FakeServices {
  public:
    // The base class still records the address, so a test can see what was tried; the false result
    // is what makes the command report an error.
    bool OpenUrl(const QString& url) override {
        FakeServices::OpenUrl(url);
        return false;
    }
};

// The addresses all differ, so a command that opens the wrong one is caught.
LinkSettings SomeLinks() {
    LinkSettings links;
    links.home_page = "https://home.test/";
    links.help_page = "https://home.test/HelpMe.html";
    links.gamespy_page = "https://gamespy.test/";
    links.mail_address = "maker@home.test";
    return links;
}

// The order of the members matters: editor is built on services, and commands on both, so they
// must be declared in this order to be constructed before they are used.
class LinksTest : public ::testing::Test {
  protected:
    explicit LinksTest(LinkSettings links = SomeLinks())
        : commands(editor, services, OutputSettings{{}, {}, std::move(links)}) {}

    FakeServices services;
    NameEditor editor{services};
    OutputCommands commands;
};

TEST_F(LinksTest, AboutIsFourLinesJoinedByLoneCarriageReturns) {
    commands.About();
    ASSERT_EQ(services.messages.size(), 1U);
    const MessageRequest& m = services.messages[0];
    // Three separators make four lines; with none at the end, split gives no empty fifth entry.
    EXPECT_EQ(m.text.count('\r'), 3);
    EXPECT_FALSE(m.text.contains('\n'));
    EXPECT_FALSE(m.text.endsWith('\r'));
    EXPECT_TRUE(m.rich_text);
    const QStringList lines = m.text.split('\r');
    EXPECT_TRUE(lines[0].endsWith("<a href=\"https://home.test/\">https://home.test/</a>"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("maker@home.test"));
    EXPECT_TRUE(lines[2].contains("GNU GPL, version 3 or later")) << lines[2].toStdString();
    EXPECT_EQ(m.title, "");
    EXPECT_EQ(m.buttons, MessageButtons::kOk);
    EXPECT_EQ(m.icon, MessageIcon::kNone);
}

// The About box names the home page in a link; a page on this computer (the help page
// shipped with the program, as it is by default) by its file name, not a file:// address.
TEST(AboutLinkTest, TheHomePageIsALinkThatReadsWell) {
    struct Case {
        QString home_page;
        QString link;
    };
    // A local page is shown by its decoded file name: "Help%20&%20news.html" becomes "Help &
    // news.html" and then "Help &amp; news.html" as HTML. The href keeps its percent codes and has
    // just the & escaped. A web address is shown whole, and its quotes must become &quot;, or the
    // first one would end the href attribute early.
    const Case cases[] = {
        {LinkSettings::Defaults(QStringLiteral("/usr/share/glyphwick")).home_page,
         "<a href=\"file:///usr/share/glyphwick/HelpMe.html\">HelpMe.html</a>"},
        {"file:///opt/a%3Cb%3E/Help%20&%20news.html",
         "<a href=\"file:///opt/a%3Cb%3E/Help%20&amp;%20news.html\">Help &amp; news.html</a>"},
        {"https://home.test/?a=1&b=\"2\"",
         "<a href=\"https://home.test/?a=1&amp;b=&quot;2&quot;\">"
         "https://home.test/?a=1&amp;b=&quot;2&quot;</a>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home_page.toStdString());
        FakeServices services;
        NameEditor editor{services};
        LinkSettings links;
        links.home_page = c.home_page;
        OutputCommands commands(editor, services, OutputSettings{{}, {}, links});
        const QString first = commands.AboutText().split('\r').constFirst();
        EXPECT_EQ(first, "For help and news, visit the Glyphwick home page: " + c.link);
    }
}

TEST_F(LinksTest, EachItemOpensItsOwnAddress) {
    struct Case {
        const char* item;
        std::function<void(OutputCommands&)> run;
        QString opened;
    };
    // One OutputCommands serves all rows. Help comes again at the end to show that LinkTarget
    // follows the latest page opened, even one opened before.
    const Case cases[] = {
        {"Help", &OutputCommands::HelpMe, "https://home.test/HelpMe.html"},
        {"Homepage", &OutputCommands::GotoHomepage, "https://home.test/"},
        {"GameSpy", &OutputCommands::GameSpyHomepage, "https://gamespy.test/"},
        {"Help again", &OutputCommands::HelpMe, "https://home.test/HelpMe.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        c.run(commands);
        // Must stop the test here, as back() on an empty vector is undefined.
        ASSERT_FALSE(services.urls.empty());
        EXPECT_EQ(services.urls.back(), c.opened);
        EXPECT_EQ(commands.LinkTarget(), c.opened);
    }
    // Mail goes through the same OpenUrl, but LinkTarget must keep the page from the last row
    // above.
    commands.EmailMe();
    EXPECT_EQ(services.urls.back(), "mailto:maker@home.test");
    EXPECT_EQ(commands.LinkTarget(), "https://home.test/HelpMe.html") << "mail is not a web link";
    EXPECT_TRUE(services.messages.empty());
}

TEST(LinkSettingsTest, DefaultsWorkOfflineAndTheEnvironmentOverridesThem) {
    const LinkSettings defaults = LinkSettings::Defaults("/opt/glyphwick/share");
    EXPECT_EQ(defaults.help_page, "file:///opt/glyphwick/share/HelpMe.html");
    EXPECT_EQ(defaults.home_page, defaults.help_page);
    EXPECT_EQ(defaults.gamespy_page, "https://www.gamespy.com/");
    EXPECT_EQ(defaults.mail_address, "");

    // Starts out empty, so variables set on the machine running the test cannot change the result.
    // The GameSpy variable is left unset and the help page is set to an empty text; both must keep
    // their defaults.
    QProcessEnvironment environment;
    environment.insert("GLYPHWICK_HOME_PAGE", "https://home.test/");
    environment.insert("GLYPHWICK_MAIL_ADDRESS", "maker@home.test");
    environment.insert("GLYPHWICK_HELP_PAGE", "");  // empty keeps the default
    const LinkSettings set = LinkSettings::FromEnvironment(defaults, environment);
    EXPECT_EQ(set.home_page, "https://home.test/");
    EXPECT_EQ(set.mail_address, "maker@home.test");
    EXPECT_EQ(set.help_page, defaults.help_page);
    EXPECT_EQ(set.gamespy_page, defaults.gamespy_page);

    // Without an address the mail program opens a message with no recipient.
    FakeServices services;
    NameEditor editor(services);
    OutputCommands commands(editor, services, OutputSettings{{}, {}, defaults});
    commands.EmailMe();
    EXPECT_EQ(services.urls, std::vector<QString>({"mailto:"}));
}

TEST(LinksFailureTest, AnAddressThatCannotBeOpenedIsReported) {
    // Built by hand without the fixture, whose services member is a plain FakeServices that does
    // not refuse to open an address.
    NoBrowserServices services;
    NameEditor editor(services);
    OutputCommands commands(editor, services, OutputSettings{{}, {}, SomeLinks()});
    commands.GameSpyHomepage();
    EXPECT_EQ(services.MessageTexts(),
              std::vector<QString>({"ERROR - Could not open \"https://gamespy.test/\"."}));
}

TEST(HelpPageTest, ShippedPageExplainsEveryModeAndTheExecOfEachGame) {
    QFile page(QStringLiteral(GLYPHWICK_SOURCE_DATA_DIR "/HelpMe.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The search runs over the raw markup, so a caption must stand in the page letter for letter,
    // not broken up by a tag or an entity. A mode added to kModeItems fails here until the page
    // mentions it.
    for (const ModeItemInfo& info : kModeItems) {
        EXPECT_TRUE(html.contains(
            QString::fromUtf8(info.caption.data(), static_cast<qsizetype>(info.caption.size()))))
            << info.caption;
    }
    // Takes the first two bytes of the code, so an entry of kColorList must have at least that
    // many.
    for (const ColorEntry& colour : kColorList) {
        EXPECT_TRUE(html.contains(QString::fromUtf8(colour.code.data(), 2))) << colour.code;
    }
    for (const char* text : {"exec name.cfg", "Save Name", "Export name as Bitmap",
                             "Open Generated Config in Notepad", "Open GWK Source in Notepad"}) {
        EXPECT_TRUE(html.contains(QLatin1String(text))) << text;
    }
}

}  // namespace
}  // namespace glyphwick
