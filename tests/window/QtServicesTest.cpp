/*
 * Real Qt dialogs are opened through QtServices and answered from timers, because ShowMessage,
 * ChooseFile and ChooseItem hold the test in an event loop until their window closes. A test
 * therefore queues its steps on a ModalScript, starts it, and only then makes the blocking call.
 * Checks inside a step see the open dialog; checks after the call see the answer, and Finished
 * shows that the expected windows came up. The registry tests work differently: their call returns
 * at once, so they run the event loop with qWaitFor and put a shell script named wine first on
 * PATH.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "platform/qt/QtServices.h"
#include "support/ScopedEnvironment.h"

namespace glyphwick {
namespace {

// Plays the user's part in modal windows: each step waits for a modal window of its class to
// be on top, then acts on it. What is left undone after a few seconds is closed, so a broken
// dialog fails the test instead of hanging it.
class ModalScript {
  public:
    // Steps are taken in the order they are added. W also matches classes derived from it, so two
    // neighbouring steps of the same class could both act on one window; the scripts here
    // alternate the classes instead.
    template <typename W>
    void Then(std::function<void(W*)> act) {
        // The second lambda gets the same widget that the first one matched, so its cast gives act
        // a non-null pointer.
        steps_.push_back({[](QWidget* top) { return qobject_cast<W*>(top) != nullptr; },
                          [act](QWidget* top) { act(qobject_cast<W*>(top)); }});
    }

    // Must run before the blocking dialog call, since nothing after that call executes until the
    // dialog closes. The handler captures this, which is sound because the timer is a member and
    // its connection ends with the script.
    void Start() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }

    // True once the last step has been handed out, and at once for a script without steps. It does
    // not say that the step's action ran to its end or that its checks held, since next_ moves on
    // before the action runs.
    bool Finished() const { return next_ == steps_.size(); }

  private:
    // The window class is hidden behind two plain QWidget functions, so one vector can hold steps
    // for message boxes, file dialogs and input dialogs together.
    struct Step {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };

    // A step may open the next modal window from inside its own action (a nested event
    // loop), and a timer does not fire again while its own handler runs; so the action runs
    // from a timer of its own and the step counts as taken before it acts.
    void Tick() {
        // Null while no modal window is open, which is the normal state before the tested call has
        // shown its dialog. A non-modal window is not found this way.
        QWidget* top = QApplication::activeModalWidget();
        // The count covers the whole script, not a single step. Past the limit, each tick rejects
        // the window on top, so nested dialogs close from the innermost outwards, and no further
        // steps are taken.
        if (++ticks_ > 3000) {  // 30 s: generous for sanitizer builds on a busy machine
            if (auto* dialog = qobject_cast<QDialog*>(top)) {
                dialog->reject();
            }
            return;
        }
        // The bounds check has to come before steps_ is indexed, because the timer keeps ticking
        // after the last step is taken. A window of another class leaves next_ alone, so the step
        // simply waits for the next tick.
        if (top != nullptr && top->isVisible() && next_ < steps_.size() &&
            steps_[next_].matches(top)) {
            // The action is copied and next_ advanced while the lambda is being built: with next_
            // at 0, step 0 is queued and next_ is already 1 before it acts, so a later tick cannot
            // queue it twice. Passing top as the context drops the call if the window is destroyed
            // first.
            QTimer::singleShot(0, top, [act = steps_[next_++].act, widget = QPointer(top)] {
                if (widget != nullptr) {
                    act(widget);
                }
            });
        }
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int ticks_ = 0;
    QTimer timer_;
};

class QtServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can build paths
        // from dir_ without checking it again.
        ASSERT_TRUE(dir_.isValid());
        main_window_.resize(200, 100);
        main_window_.show();
    }

    FileDialogRequest SaveNameRequest() const {
        FileDialogRequest request;
        request.kind = FileDialogKind::kSave;
        request.title = QStringLiteral("Save As...");
        request.filters = {{QStringLiteral("Glyphwick (*.gwk)"), QStringLiteral("*.gwk")},
                           {QStringLiteral("Configuration File (*.Cfg)"), QStringLiteral("*.cfg")},
                           {QStringLiteral("Q3Test Configuration (q3config.Cfg)"),
                            QStringLiteral("q3config.cfg")}};
        // Counts from 1: the value 2 selects the Configuration File filter with the pattern *.cfg,
        // as the save dialog test confirms.
        request.filter_index = 2;
        request.initial_dir = dir_.path();
        // Deliberately differs from the selected filter's extension. The save dialog is expected
        // to start with the suffix cfg, so the filter wins over this value.
        request.default_suffix = QStringLiteral("GWK");
        request.path_must_exist = true;
        request.confirm_overwrite = true;
        request.sidebar_dirs = {dir_.path()};
        return request;
    }

    // Types name into the dialog's file name box and presses Enter.
    static void EnterName(QFileDialog* dialog, const QString& name) {
        // This is the object name inside Qt's own file dialog; a native platform dialog would have
        // no such child. The assertion leaves only this function, not the calling test, so the
        // dialog would then stay open until the script's time limit rejects it.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QTemporaryDir dir_;
    QWidget main_window_;
    // Takes the address of main_window_, so it must stay declared after it: members are built in
    // this order and destroyed in reverse, and the parent window outlives the services.
    QtServices services_{&main_window_};
};

TEST_F(QtServicesTest, MessageBoxesShowTheTitleTextButtonsAndDefaultAsked) {
    struct Case {
        MessageRequest request;
        QString title;
        QString text;
        QMessageBox::Icon icon;
        std::vector<QMessageBox::StandardButton> buttons;
        QMessageBox::StandardButton default_button;
        Qt::Key key;
        MessageAnswer answer;
    };
    // The default button counts from 0, so 1 with Yes and No means No, and Enter answers kNo. The
    // first case leaves the title empty and expects the application's own, and its carriage return
    // becomes a line feed. The last case has Yes as default but presses Escape, which must still
    // answer kNo.
    const Case cases[] = {
        {{QStringLiteral("File Saved!\rTo use this file"),
          {},
          MessageButtons::kOk,
          MessageIcon::kNone,
          0,
          {},
          {}},
         "Glyphwick G2",
         "File Saved!\nTo use this file",
         QMessageBox::NoIcon,
         {QMessageBox::Ok},
         QMessageBox::Ok,
         Qt::Key_Return,
         MessageAnswer::kOk},
        {{QStringLiteral("Are you sure you want to exit?"),
          QStringLiteral("Exit?"),
          MessageButtons::kYesNo,
          MessageIcon::kQuestion,
          1,
          {},
          {}},
         "Exit?",
         "Are you sure you want to exit?",
         QMessageBox::Question,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::No,
         Qt::Key_Return,
         MessageAnswer::kNo},
        {{QStringLiteral("Replace?"),
          QStringLiteral("Q"),
          MessageButtons::kYesNo,
          MessageIcon::kWarning,
          0,
          {},
          {}},
         "Q",
         "Replace?",
         QMessageBox::Warning,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::Yes,
         Qt::Key_Return,
         MessageAnswer::kYes},
        {{QStringLiteral("Replace?"),
          QStringLiteral("Q"),
          MessageButtons::kYesNo,
          MessageIcon::kCritical,
          0,
          {},
          {}},
         "Q",
         "Replace?",
         QMessageBox::Critical,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::Yes,
         Qt::Key_Escape,
         MessageAnswer::kNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ModalScript user;
        // Capturing the locals by reference is sound because ShowMessage does not return before
        // the box is closed, so c and the fixture are still alive when the step runs.
        user.Then<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->parentWidget(), &main_window_);
            EXPECT_TRUE(box->isModal());
            EXPECT_EQ(box->windowTitle(), c.title);
            EXPECT_EQ(box->text(), c.text);
            EXPECT_EQ(box->icon(), c.icon);
            // Stops the step, not the test, when the count is wrong. Together with the lookups
            // below it proves that the box has exactly the expected buttons and no extra one.
            ASSERT_EQ(box->buttons().size(), static_cast<qsizetype>(c.buttons.size()));
            for (QMessageBox::StandardButton button : c.buttons) {
                EXPECT_NE(box->button(button), nullptr);
            }
            EXPECT_EQ(box->defaultButton(), box->button(c.default_button));
            QTest::keyClick(box, c.key);
        });
        user.Start();
        EXPECT_EQ(services_.ShowMessage(c.request), c.answer);
        EXPECT_TRUE(user.Finished());
    }
}

// A rich text shows its links by their text, with the address behind them, and its lines
// broken where the carriage returns are; a plain text shows markup as it is.
TEST_F(QtServicesTest, ARichTextShowsItsLinksAndAPlainTextItsMarkup) {
    struct Case {
        bool rich;
        QString text;
        QString shown;  // the box's text as the reader sees it
        int links;
    };
    // In the first case the carriage return must become a visible line break and &amp; a plain
    // ampersand, while the link keeps its text. In the second the tags must stay readable as
    // typed, and only the carriage return changes.
    const Case cases[] = {
        {true,
         QStringLiteral("Visit <a href=\"file:///usr/share/glyphwick/HelpMe.html\">HelpMe.html"
                        "</a>\rE-mail: a &amp; b"),
         QStringLiteral("Visit HelpMe.html\nE-mail: a & b"), 1},
        {false, QStringLiteral("<b>x</b>\ry"), QStringLiteral("<b>x</b>\ny"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        MessageRequest request;
        request.text = c.text;
        request.rich_text = c.rich;
        ModalScript user;
        user.Then<QMessageBox>([&](QMessageBox* box) {
            // The text is checked on the label inside the box, found by Qt's internal object name,
            // because the link and interaction settings belong to the label.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            QString shown = label->text();
            if (c.rich) {
                EXPECT_EQ(label->textFormat(), Qt::RichText);
                // The label holds HTML, so its raw text cannot be compared with what a reader
                // sees. A QTextDocument turns it into plain text, with tags removed, entities
                // decoded and breaks as line feeds.
                QTextDocument document;
                document.setHtml(label->text());
                shown = document.toPlainText();
                EXPECT_TRUE(label->openExternalLinks());
                EXPECT_TRUE(label->textInteractionFlags().testFlag(Qt::LinksAccessibleByMouse));
                EXPECT_TRUE(label->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
            } else {
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
            }
            EXPECT_EQ(shown, c.shown);
            // Counts in the label's raw text, not in the converted one, where the anchor tags are
            // already gone.
            EXPECT_EQ(label->text().count(QStringLiteral("<a href=")), c.links);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        user.Start();
        services_.ShowMessage(request);
        EXPECT_TRUE(user.Finished());
    }
}

TEST_F(QtServicesTest, AQuestionCanNameItsButtons) {
    MessageRequest request;
    request.text = QStringLiteral("Save anyway?");
    request.buttons = MessageButtons::kYesNo;
    request.icon = MessageIcon::kWarning;
    request.default_button = 1;
    request.yes_caption = QStringLiteral("Save anyway");
    request.no_caption = QStringLiteral("Cancel");
    // Enter takes the default, Escape the second button, a click the first.
    const std::pair<int, MessageAnswer> cases[] = {
        {Qt::Key_Return, MessageAnswer::kNo},
        {Qt::Key_Escape, MessageAnswer::kNo},
        {0, MessageAnswer::kYes},
    };
    // Key 0 is no real key here; it marks the case that clicks the first button instead of typing.
    for (const auto& [key, answer] : cases) {
        SCOPED_TRACE(key);
        ModalScript user;
        // The explicit key = key makes a copy, because C++17 does not let a lambda capture a
        // structured binding directly.
        user.Then<QMessageBox>([&, key = key](QMessageBox* box) {
            ASSERT_EQ(box->buttons().size(), 2);
            QAbstractButton* save = nullptr;
            QAbstractButton* cancel = nullptr;
            // Sorts the buttons by caption, whatever order the platform puts them in. A button
            // with any other caption lands in cancel, which is why the caption of cancel is
            // checked as well.
            for (QAbstractButton* button : box->buttons()) {
                (button->text() == "Save anyway" ? save : cancel) = button;
            }
            ASSERT_NE(save, nullptr);
            ASSERT_NE(cancel, nullptr);
            EXPECT_EQ(cancel->text(), "Cancel");
            EXPECT_EQ(box->defaultButton(), cancel);
            if (key == 0) {
                save->click();
            } else {
                QTest::keyClick(box, static_cast<Qt::Key>(key));
            }
        });
        user.Start();
        EXPECT_EQ(services_.ShowMessage(request), answer);
        EXPECT_TRUE(user.Finished());
    }
}

TEST_F(QtServicesTest, SaveDialogOpensAsAskedAndTheSuffixFollowsTheChosenFilter) {
    ModalScript user;
    user.Then<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->parentWidget(), &main_window_);
        EXPECT_EQ(dialog->windowTitle(), "Save As...");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // Both sides are made canonical, since the temporary folder may be reached through a
        // symbolic link and the dialog may report the other spelling.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir_.path()).canonicalPath());
        EXPECT_EQ(dialog->nameFilters().size(), 3);
        EXPECT_TRUE(dialog->sidebarUrls().contains(QUrl::fromLocalFile(dir_.path())));
        // Filter 2 selected: a bare name would become .cfg.
        EXPECT_EQ(dialog->defaultSuffix(), "cfg");
        // The user picks the first filter in the list and types a name without extension.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(types->currentText(), "Configuration File (*.Cfg)");
        types->setFocus();
        // One step up moves from the second filter to the first. The suffix must follow at once,
        // before the name is entered, so that fresh becomes fresh.gwk and not fresh.cfg.
        QTest::keyClick(types, Qt::Key_Up);
        EXPECT_EQ(dialog->defaultSuffix(), "gwk");
        EnterName(dialog, QStringLiteral("fresh"));
    });
    user.Start();
    const std::optional<FileChoice> choice = services_.ChooseFile(SaveNameRequest());
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->path, dir_.filePath(QStringLiteral("fresh.gwk")));
    EXPECT_EQ(choice->title, "fresh.gwk");
    // The answer counts from 1 like the request, so the first filter in the list is 1.
    EXPECT_EQ(choice->filter_index, 1);
    EXPECT_TRUE(user.Finished());
}

TEST_F(QtServicesTest, AnExistingFileIsQuestionedOnlyWhenAsked) {
    const QString existing = dir_.filePath(QStringLiteral("old.gwk"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Runs the same choice twice on the same existing file. Without confirmation the script has no
    // step for a question, so an unexpected one would be rejected at the time limit and the choice
    // would come back empty.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        FileDialogRequest request = SaveNameRequest();
        request.confirm_overwrite = confirm;
        ModalScript user;
        user.Then<QFileDialog>([&](QFileDialog* dialog) { EnterName(dialog, existing); });
        // This step is queued only when a question is due. If the question then failed to appear,
        // the choice could still succeed, and Finished would be what reports it.
        if (confirm) {
            user.Then<QMessageBox>(
                [](QMessageBox* question) { question->button(QMessageBox::Yes)->click(); });
        }
        user.Start();
        const std::optional<FileChoice> choice = services_.ChooseFile(request);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->path, existing);
        EXPECT_TRUE(user.Finished());
    }
}

TEST_F(QtServicesTest, AFolderThatDoesNotExistIsRefusedAndTheDialogComesBack) {
    ModalScript user;
    // The name points into a folder that was not created. The refusal must come up over the file
    // dialog, so the next step waits for a QMessageBox while this dialog is still on top.
    user.Then<QFileDialog>([&](QFileDialog* dialog) {
        EnterName(dialog, dir_.filePath(QStringLiteral("missing/name.gwk")));
    });
    user.Then<QMessageBox>([](QMessageBox* refusal) {
        EXPECT_TRUE(refusal->text().contains(QStringLiteral("does not exist")));
        refusal->accept();
    });
    // Has the same class as the first step, but is reached only after the refusal was handled. It
    // thus proves that the dialog is open again, and its rejection is what makes ChooseFile return
    // no value.
    user.Then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    user.Start();
    EXPECT_FALSE(services_.ChooseFile(SaveNameRequest()).has_value());
    EXPECT_TRUE(user.Finished());
}

TEST_F(QtServicesTest, OpenDialogWantsAnExistingFileAndMatchesPatternsInAnyCase) {
    FileDialogRequest request;
    request.kind = FileDialogKind::kOpen;
    request.title = QStringLiteral("Open");
    request.filters = {{QStringLiteral("Bitmaps"), QStringLiteral("*.bmp")}};
    request.initial_dir = dir_.path();
    request.start_name = QStringLiteral("*.bmp");
    request.file_must_exist = true;
    request.path_must_exist = true;
    const QString upper = dir_.filePath(QStringLiteral("MOD.BMP"));
    // The files only need to exist, so they are left empty; each QFile closes itself at the end of
    // its round.
    for (const QString& path : {upper, dir_.filePath(QStringLiteral("notes.txt"))}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    ModalScript user;
    user.Then<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Open");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        // The upper-case file is offered under the lower-case pattern; the text file is not.
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        const auto offered = [list] {
            QStringList names;
            const QAbstractItemModel* model = list->model();
            // Rows are counted below the view's root index because the file model is a tree and
            // the view shows one folder of it.
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, 0, list->rootIndex());
                // A file model may show filtered files greyed out instead of hiding them, so a row
                // counts as offered only when it is enabled.
                if (model->flags(index).testFlag(Qt::ItemIsEnabled)) {
                    names << index.data().toString();
                }
            }
            return names;
        };
        // Qt reads the folder in the background, so the list can be empty when the dialog appears.
        // The 20 s wait is shorter than the script's 30 s limit, so a missing row is reported here
        // before the script closes the dialog.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !offered().isEmpty(); }, 20000));
        EXPECT_EQ(offered(), QStringList{QStringLiteral("MOD.BMP")});
        EnterName(dialog, upper);
    });
    user.Start();
    const std::optional<FileChoice> choice = services_.ChooseFile(request);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->path, upper);
    EXPECT_TRUE(user.Finished());

    // A second dialog needs a fresh script, as the first has used up its steps. The first one's
    // timer still ticks, but it has nothing left to do before its time limit.
    ModalScript cancel;
    cancel.Then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    cancel.Start();
    EXPECT_FALSE(services_.ChooseFile(request).has_value());
}

TEST_F(QtServicesTest, AFolderDialogTakesAFolderOrADoubleClickedArchive) {
    FileDialogRequest request;
    request.kind = FileDialogKind::kFolder;
    request.title = QStringLiteral("Game folder");
    request.filters = {{QStringLiteral("Game archives"), QStringLiteral("*.pk3")}};
    request.initial_dir = dir_.path();
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("baseq3")));
    const QString archive = dir_.filePath(QStringLiteral("pak0.pk3"));
    for (const QString& path : {archive, dir_.filePath(QStringLiteral("notes.txt"))}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    ModalScript folder;
    folder.Then<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Game folder");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        // Folders alone would hide the archives, and the double click further down needs one in
        // the list.
        EXPECT_FALSE(dialog->testOption(QFileDialog::ShowDirsOnly));
        EXPECT_EQ(dialog->directory().path(), dir_.path());
        EnterName(dialog, dir_.filePath(QStringLiteral("baseq3")));
    });
    folder.Start();
    std::optional<FileChoice> choice = services_.ChooseFile(request);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->path, dir_.filePath(QStringLiteral("baseq3")));
    EXPECT_TRUE(folder.Finished());

    // A double click on a file accepts the dialog with that file.
    ModalScript file;
    file.Then<QFileDialog>([&](QFileDialog* dialog) {
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        // Returns an invalid index until the archive's row has been loaded, which the wait below
        // treats as not ready.
        const auto item = [list] {
            const QAbstractItemModel* model = list->model();
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, 0, list->rootIndex());
                if (index.data().toString() == QLatin1String("pak0.pk3")) {
                    return index;
                }
            }
            return QModelIndex();
        };
        // The view lays its items out a little after the folder is read.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The row must exist, be enabled and be laid out. The last is checked by a round
                // trip: the centre of the item's rectangle has to lead back to the same item,
                // otherwise the click would miss it.
                const QModelIndex index = item();
                return index.isValid() && index.model()->flags(index).testFlag(Qt::ItemIsEnabled) &&
                       list->indexAt(list->visualRect(index).center()) == index;
            },
            20000));
        // The index is looked up again because the model may have changed while the wait ran the
        // event loop.
        const QPoint centre = list->visualRect(item()).center();
        // The single click makes the archive the pressed and current item before the double click
        // arrives. Both go to the viewport, which receives an item view's mouse events and whose
        // coordinates visualRect uses.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    });
    file.Start();
    choice = services_.ChooseFile(request);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->path, archive);
    EXPECT_EQ(choice->title, "pak0.pk3");
    EXPECT_TRUE(file.Finished());

    // Without a user to answer, a file request must end with no choice. The services object
    // belongs to this test's fixture, so the setting does not reach other tests.
    services_.SetUnattended(true);
    EXPECT_FALSE(services_.ChooseFile(request).has_value());
}

// A dialog asked to start nowhere usable opens in the home folder, never in the process's
// current folder (which holds a folder of the relative name asked for).
TEST_F(QtServicesTest, DialogsStartInTheHomeFolderWhenTheAskedFolderIsNotUsable) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("home")));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("cwd/relative")));
    const QString home = dir_.filePath(QStringLiteral("home"));
    const testing::ScopedEnvironment home_variable("HOME", QFile::encodeName(home));
    const QString old_current = QDir::currentPath();
    // Makes the relative case meaningful: the name relative would resolve to a real folder from
    // here, so opening in it would show that the current folder was used. The current folder is
    // shared by the whole process; the checks after this one are not fatal, so the restore at the
    // end is reached.
    ASSERT_TRUE(QDir::setCurrent(dir_.filePath(QStringLiteral("cwd"))));
    struct Case {
        FileDialogKind kind;
        QString asked;
    };
    const Case cases[] = {
        {FileDialogKind::kSave, QString()},
        {FileDialogKind::kSave, QStringLiteral("relative")},
        {FileDialogKind::kOpen, dir_.filePath(QStringLiteral("gone"))},
        {FileDialogKind::kFolder, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.toStdString());
        ModalScript user;
        QString shown;
        user.Then<QFileDialog>([&](QFileDialog* dialog) {
            // Copied out because the dialog may be gone once ChooseFile has returned, when the
            // comparison is made.
            shown = dialog->directory().absolutePath();
            dialog->reject();
        });
        user.Start();
        FileDialogRequest request = SaveNameRequest();
        request.kind = c.kind;
        request.initial_dir = c.asked;
        EXPECT_FALSE(services_.ChooseFile(request).has_value());
        EXPECT_TRUE(user.Finished());
        EXPECT_EQ(QDir(shown).canonicalPath(), QDir(home).canonicalPath());
    }
    QDir::setCurrent(old_current);
}

TEST(QtServicesFilterTest, FiltersAndTheirSuffixes) {
    struct Case {
        FileFilter filter;
        QString name_filter;
        QString suffix;
    };
    // The pattern is added even when the caption already ends in brackets, since Qt reads the
    // patterns from the last pair. Several patterns change from semicolons to spaces, and the
    // first gives the suffix: *.png;*.bmp gives png. The suffix keeps its case, as with BMP, and a
    // wildcard extension gives none.
    const Case cases[] = {
        {{"Glyphwick (*.gwk)", "*.gwk"}, "Glyphwick (*.gwk) (*.gwk)", "gwk"},
        {{"Bitmaps (*.Bmp)", "*.BMP"}, "Bitmaps (*.Bmp) (*.BMP)", "BMP"},
        {{"Q3Test Configuration (q3config.Cfg)", "q3config.cfg"},
         "Q3Test Configuration (q3config.Cfg) (q3config.cfg)",
         "cfg"},
        {{"Pictures", "*.png;*.bmp"}, "Pictures (*.png *.bmp)", "png"},
        {{"All files", "*.*"}, "All files (*.*)", ""},
        {{"All", "*"}, "All (*)", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtServices::NameFilter(c.filter), c.name_filter);
        EXPECT_EQ(c.filter.Extension(), c.suffix);
    }
    // A carriage return followed by a line feed counts as one break, so b and c end up on
    // neighbouring lines with no empty line between.
    EXPECT_EQ(QtServices::MessageLines(QStringLiteral("a\rb\r\nc\nd")), "a\nb\nc\nd");
}

TEST_F(QtServicesTest, AListOfNamesOpensOnTheDefaultEntryAndAnswersThePick) {
    ItemChoiceRequest request;
    request.title = QStringLiteral("Open Name");
    request.label = QStringLiteral("Which one?");
    request.items = {QStringLiteral("Line 1: name \"a\""), QStringLiteral("Line 4: name \"b\"")};
    request.default_item = 1;

    QString offered;
    QString title;
    ModalScript pick_first;
    pick_first.Then<QInputDialog>([&](QInputDialog* dialog) {
        title = dialog->windowTitle();
        auto* list = dialog->findChild<QListView*>();
        ASSERT_NE(list, nullptr);
        offered = list->currentIndex().data().toString();
        list->setCurrentIndex(list->model()->index(0, 0));
        dialog->accept();
    });
    pick_first.Start();
    EXPECT_EQ(services_.ChooseItem(request), std::optional<int>(0));
    EXPECT_TRUE(pick_first.Finished());
    EXPECT_EQ(title, "Open Name");
    EXPECT_EQ(offered, request.items[1]);

    ModalScript cancel;
    cancel.Then<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
    cancel.Start();
    // A cancelled list gives no value, which callers must keep apart from 0, the valid index of
    // the first entry.
    EXPECT_EQ(services_.ChooseItem(request), std::nullopt);

    services_.SetUnattended(true);
    // Unlike a file request, a list has a default to fall back on, so an unattended run answers
    // index 1 without a window.
    EXPECT_EQ(services_.ChooseItem(request), std::optional<int>(1));
}

TEST_F(QtServicesTest, ClipboardTextIsReadBack) {
    QGuiApplication::clipboard()->setText(QStringLiteral("^1Big \u00E9"));
    EXPECT_EQ(services_.ClipboardText(), QStringLiteral("^1Big \u00E9"));
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(services_.ClipboardText(), QString());
}

// A shell script as wine in dir, and a Wine prefix beside it.
bool MakeWineStub(const QTemporaryDir& dir, const QByteArray& script) {
    QFile wine(dir.filePath(QStringLiteral("wine")));
    if (!wine.open(QIODevice::WriteOnly) || wine.write("#!/bin/sh\n" + script) < 0) {
        return false;
    }
    // Closing writes the script out and releases it; Linux refuses to execute a file that is still
    // open for writing.
    wine.close();
    QFile hive(dir.filePath(QStringLiteral("prefix/user.reg")));
    // The order matters: the prefix folder must be made before user.reg can be opened inside it.
    // The hive stays empty, as the stub does not read it.
    return wine.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner) &&
           QDir().mkpath(dir.filePath(QStringLiteral("prefix"))) && hive.open(QIODevice::WriteOnly);
}

// The real services run the key through wine off the GUI thread; here wine is a stub that
// fails with a message, found through PATH as the program finds it.
TEST(QtServicesRegistryTest, TheKeyIsMadeInTheBackgroundAndTheResultComesThroughTheEventLoop) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(MakeWineStub(dir, "echo \"reg: stub for $3\"\nexit 1\n"));
    // The stub's folder comes first so that its wine is found before an installed one; /bin stays
    // on the path for the commands that the scripts call.
    const testing::ScopedEnvironment path("PATH", QFile::encodeName(dir.path()) + ":/bin");
    const testing::ScopedEnvironment prefix("WINEPREFIX",
                                            QFile::encodeName(dir.filePath("prefix")));

    QtServices services;
    std::optional<RegistryResult> result;
    // The callback writes to a local of the test, so result has to live until the callback has
    // run.
    services.CreateRegistryKeyInBackground(RegistryRoot::kCurrentUser, "Software\\x", {},
                                           [&](RegistryResult r) { result = std::move(r); });
    EXPECT_FALSE(result.has_value()) << "handed back through the event loop, not at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    EXPECT_FALSE(result->ok);
    // The stub prints its third argument, so the message shows that the root and the key arrived
    // joined as one path. Only the end is compared, which leaves room for words in front.
    EXPECT_TRUE(result->error.endsWith("reg: stub for HKEY_CURRENT_USER\\Software\\x"))
        << result->error.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A wine that hangs, with a process of its own started: the wait window shows while it runs,
// and its Cancel stops wine and what it started.
TEST(QtServicesRegistryTest, TheWaitWindowsCancelStopsWineAndWhatItStarted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString started = dir.filePath(QStringLiteral("started"));
    // The script starts a long sleep, writes that process's id into the file started, and then
    // loops for ever. The id lets the test check later that the child was stopped too, not just
    // the shell.
    ASSERT_TRUE(MakeWineStub(dir, "sleep 1000 &\necho $! > \"" + QFile::encodeName(started) +
                                      "\"\nwhile :; do sleep 0.05; done\n"));
    const testing::ScopedEnvironment path("PATH", QFile::encodeName(dir.path()) + ":/bin");
    const testing::ScopedEnvironment prefix("WINEPREFIX",
                                            QFile::encodeName(dir.filePath("prefix")));

    QtServices services;
    std::optional<RegistryResult> result;
    services.CreateRegistryKeyInBackground(RegistryRoot::kCurrentUser, "Software\\x",
                                           {QStringLiteral("Saving the name..."), QString()},
                                           [&](RegistryResult r) { result = std::move(r); });
    // A QPointer turns null when its object is destroyed, which is how the test later sees that
    // the wait window was deleted and not merely hidden.
    QPointer<QProgressDialog> wait;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The wait window is not modal, so it has to be searched for among the top-level
            // widgets.
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QProgressDialog*>(top);
                    dialog != nullptr && dialog->isVisible()) {
                    wait = dialog;
                }
            }
            // Both are needed before going on: the window, to press Cancel, and the file, to know
            // that the child process has been started.
            return wait != nullptr && QFile::exists(started);
        },
        20000));
    QProgressDialog* const shown = wait.data();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), kApplicationTitle);
    EXPECT_EQ(shown->labelText(), QStringLiteral("Saving the name..."));
    EXPECT_EQ(shown->windowModality(), Qt::NonModal) << "the window stays usable";
    EXPECT_FALSE(result.has_value());

    QFile pid_file(started);
    ASSERT_TRUE(pid_file.open(QIODevice::ReadOnly));
    const QByteArray child = pid_file.readAll().trimmed();
    ASSERT_FALSE(child.isEmpty());
    QPushButton* cancel = shown->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);

    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    EXPECT_FALSE(result->ok);
    // A cancelled run is not ok either, so this separate flag is what tells it from a failure of
    // wine itself.
    EXPECT_TRUE(result->cancelled);
    EXPECT_TRUE(result->error.startsWith("Wine was stopped")) << result->error.toStdString();
    EXPECT_TRUE(wait.isNull()) << "the wait window is gone";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Killed with wine: gone, or a zombie waiting for init.
    const auto gone = [&] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(child)));
        // On Linux the state letter follows the command name in brackets, as in 1234 (sleep) Z 1.
        // A zombie no longer runs but keeps its entry until its parent collects it, so it counts
        // as stopped; a file that cannot be opened means the process has gone.
        return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
    };
    // Polls for up to 5 s, since a killed process may take a moment to disappear after the result
    // has been delivered.
    EXPECT_TRUE(QTest::qWaitFor(gone, 5000)) << "process " << child.toStdString();
}

}  // namespace
}  // namespace glyphwick
