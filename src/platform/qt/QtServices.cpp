/*
 * Turns plain request structs into Qt boxes and dialogs, runs them and turns what the user did
 * back into plain answers, with an empty optional for a cancelled dialog. When unattended_ is set,
 * messages and the file, list and colour choices are settled without showing anything. A registry
 * change runs either directly on the caller's thread or through registry_worker_; in the second
 * case wait_dialog_ stands beside the job, can cancel it and is deleted just before the result is
 * handed on.
 */
#include "platform/qt/QtServices.h"

#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include "platform/Registry.h"

namespace glyphwick {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::kInformation:
            return QMessageBox::Information;
        case MessageIcon::kQuestion:
            return QMessageBox::Question;
        case MessageIcon::kWarning:
            return QMessageBox::Warning;
        case MessageIcon::kCritical:
            return QMessageBox::Critical;
        case MessageIcon::kNone:
            // kNone shares the final return with a value outside the enumeration.
            break;
    }
    return QMessageBox::NoIcon;
}

// A folder dialog that also takes one of the files it shows (double-clicked): a game's folder
// or one of its archives.
class FolderOrFileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    // In Directory mode QFileDialog::accept() closes the dialog only for a folder, so a single
    // existing file is accepted through QDialog, past that check. Folders and names that do not
    // exist still take the usual way.
    void accept() override {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && QFileInfo(files.constFirst()).isFile()) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

std::optional<FileChoice> ChooseFolderOrFile(QWidget* parent, const FileDialogRequest& request) {
    FolderOrFileDialog dialog(parent, request.title,
                              QtServices::DialogStartFolder(request.initial_dir));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, false);
    // The systems' own folder pickers show no files; Qt's shows the archives too.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    QStringList name_filters;
    for (const FileFilter& filter : request.filters) {
        name_filters << QtServices::NameFilter(filter);
    }
    if (!name_filters.isEmpty()) {
        dialog.setNameFilters(name_filters);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // The filter index is a constant 1 here: the filter the user had chosen plays no part in a
    // folder result.
    return FileChoice{path, QFileInfo(path).fileName(), 1};
}

}  // namespace

QtServices::QtServices(QWidget* main_window) : main_window_(main_window) {}

// The dialog is a child of the main window and could outlive this object, while its canceled
// signal is connected to a lambda that uses this. Deleting it first cuts that connection; if it is
// already gone, the QPointer is null and the delete does nothing. The worker's own destructor then
// stops and awaits a running job.
QtServices::~QtServices() {
    // Its Cancel reaches the worker, which goes first.
    delete wait_dialog_;
}

QString QtServices::MessageLines(const QString& text) {
    QString lines = text;
    // The pairs must go first: "a\r\nb\rc" becomes "a\nb\nc", while replacing lone carriage
    // returns first would turn the pair into two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

MessageAnswer QtServices::ShowMessage(const MessageRequest& request) {
    const QString title = request.title.isEmpty() ? kApplicationTitle : request.title;
    if (unattended_) {
        // Rich text is reduced to plain text for the terminal. RichLines() runs first, because its
        // <br> tags survive the conversion as line feeds, where bare carriage returns would count
        // as white space.
        const QString lines =
            request.rich_text
                ? QTextDocumentFragment::fromHtml(RichLines(request.text)).toPlainText()
                : MessageLines(request.text);
        // Line feeds become spaces, so that each message takes one line of standard error.
        std::fprintf(stderr, "%s: %s\n", qPrintable(title),
                     qPrintable(QString(lines).replace(QLatin1Char('\n'), ' ')));
        return request.DefaultAnswer();
    }
    QMessageBox box(main_window_);
    box.setWindowTitle(title);
    if (request.rich_text) {
        box.setTextFormat(Qt::RichText);
        box.setText(RichLines(request.text));
        // The links open from the keys too; the box opens them in the browser itself.
        box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    } else {
        box.setTextFormat(Qt::PlainText);
        box.setText(MessageLines(request.text));
    }
    box.setIcon(BoxIcon(request.icon));
    // yes stays null for a box with only OK; the code after exec() tells the two kinds of box
    // apart by that.
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    if (request.buttons == MessageButtons::kOk) {
        ok = box.addButton(QMessageBox::Ok);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    } else {
        yes = request.yes_caption.isEmpty()
                  ? box.addButton(QMessageBox::Yes)
                  : box.addButton(request.yes_caption, QMessageBox::YesRole);
        no = request.no_caption.isEmpty() ? box.addButton(QMessageBox::No)
                                          : box.addButton(request.no_caption, QMessageBox::NoRole);
        // default_button counts from 0: 1 makes No the default and any other value makes it Yes.
        box.setDefaultButton(request.default_button == 1 ? no : yes);
        // Escape and closing the window mean No, even when Yes is the default. It is set by hand
        // because the buttons may carry captions of the caller's.
        box.setEscapeButton(no);
    }
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    // The null test matters: in a box with only OK, yes is null, and a null clicked button would
    // otherwise compare equal to it and answer Yes.
    if (clicked != nullptr && clicked == yes) {
        return MessageAnswer::kYes;
    }
    // Whatever else ended a two-button box counts as No.
    if (yes != nullptr) {
        return MessageAnswer::kNo;
    }
    return MessageAnswer::kOk;
}

// HTML shows a carriage return as mere white space, so each one has to become a tag. A line feed
// on its own is left as it is and gives no line break.
QString QtServices::RichLines(const QString& html) {
    QString lines = html;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    lines.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return lines;
}

// Qt reads the patterns back out of the parentheses. A description "Images" with the patterns
// *.png and *.jpg gives "Images (*.png *.jpg)".
QString QtServices::NameFilter(const FileFilter& filter) {
    return filter.description + QStringLiteral(" (") + filter.Patterns().join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

QString QtServices::DialogStartFolder(const QString& requested) {
    if (!requested.isEmpty() && QDir::isAbsolutePath(requested) && QFileInfo(requested).isDir()) {
        return requested;
    }
    return QDir::homePath();
}

std::optional<FileChoice> QtServices::ChooseFile(const FileDialogRequest& request) {
    if (unattended_) {
        return std::nullopt;
    }
    // A folder request uses only the title, the start folder and the filters; the suffix, sidebar,
    // start name and existence checks below do not apply to it.
    if (request.kind == FileDialogKind::kFolder) {
        return ChooseFolderOrFile(main_window_, request);
    }
    const bool saving = request.kind == FileDialogKind::kSave;
    QFileDialog dialog(main_window_, request.title, DialogStartFolder(request.initial_dir));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.file_must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirm_overwrite);
    // The descriptions carry their own pattern text, as on Windows.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);

    QStringList name_filters;
    for (const FileFilter& filter : request.filters) {
        name_filters << NameFilter(filter);
    }
    // The dialog names a filter by its full text or, with the details hidden, by the text
    // the user sees.
    const auto index_of = [&](const QString& shown) {
        // The answer counts from 1, as filter_index does, so a match on the second filter gives 2.
        // If two filters share a description, the first one wins, and a text that matches none
        // counts as the first filter.
        for (qsizetype i = 0; i < name_filters.size(); ++i) {
            if (shown == name_filters[i] ||
                shown == request.filters[static_cast<std::size_t>(i)].description.simplified()) {
                return static_cast<int>(i) + 1;
            }
        }
        return 1;
    };
    // Only a save takes the extension of the chosen filter; when opening, or when the filter has
    // none, default_suffix is used. One leading dot is dropped, so ".cfg" becomes "cfg". The range
    // check also covers a request without filters, for which index_of answers 1.
    const auto suffix_of = [&](int index) {
        QString suffix;
        if (saving && index >= 1 && index <= static_cast<int>(request.filters.size())) {
            suffix = request.filters[static_cast<std::size_t>(index - 1)].Extension();
        }
        if (suffix.isEmpty()) {
            suffix = request.default_suffix;
        }
        return suffix.startsWith(QLatin1Char('.')) ? suffix.mid(1) : suffix;
    };
    if (!name_filters.isEmpty()) {
        dialog.setNameFilters(name_filters);
        // The requested index counts from 1 and the list from 0. With three filters, 3 selects
        // entry 2, while 0 or 4 fall back to entry 0.
        const int index = request.filter_index >= 1 && request.filter_index <= name_filters.size()
                              ? request.filter_index
                              : 1;
        dialog.selectNameFilter(name_filters.at(index - 1));
    }
    // The connection below reports only later choices, so the suffix for the filter already
    // selected is set here, after selectNameFilter().
    dialog.setDefaultSuffix(suffix_of(index_of(dialog.selectedNameFilter())));
    // A name typed without an extension gets the one of the filter the user has chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& name_filter) {
                         dialog.setDefaultSuffix(suffix_of(index_of(name_filter)));
                     });
    if (!request.sidebar_dirs.isEmpty()) {
        // setSidebarUrls() replaces the whole list, so it is built from the present places, with
        // the requested folders added behind them and duplicates left out.
        QList<QUrl> places = dialog.sidebarUrls();
        for (const QString& dir : request.sidebar_dirs) {
            const QUrl url = QUrl::fromLocalFile(dir);
            if (!places.contains(url)) {
                places << url;
            }
        }
        dialog.setSidebarUrls(places);
    }
    if (!request.start_name.isEmpty()) {
        dialog.selectFile(request.start_name);
    }

    // A refused choice brings the same dialog back after a warning, so the user can correct it.
    // The loop ends only with an accepted path or a cancel.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        const QString path = dialog.selectedFiles().constFirst();
        const QFileInfo info(path);
        QString refusal;
        // absoluteDir() is the folder that holds the path, so the name of a new file passes as
        // long as its folder exists. This test comes first, so a missing folder is named as such
        // and not as a missing file.
        if (request.path_must_exist && !info.absoluteDir().exists()) {
            refusal = QCoreApplication::translate("QtServices", "The folder \"%1\" does not exist.")
                          .arg(QDir::toNativeSeparators(info.absolutePath()));
        } else if (request.file_must_exist && !info.exists()) {
            refusal = QCoreApplication::translate("QtServices", "The file \"%1\" does not exist.")
                          .arg(QDir::toNativeSeparators(path));
        }
        if (refusal.isEmpty()) {
            return FileChoice{path, info.fileName(), index_of(dialog.selectedNameFilter())};
        }
        QMessageBox::warning(&dialog, request.title, refusal);
    }
}

bool QtServices::SetClipboardText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return false;
    }
    clipboard->setText(text);
    return true;
}

bool QtServices::OpenUrl(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url));
}

bool QtServices::OpenInTextEditor(const QString& path) {
#ifdef Q_OS_WIN
    // The program and the path go to the system as separate arguments; no shell is involved.
    return QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(path)});
#else
    // fromLocalFile() keeps characters such as # and % as part of the path, where parsing the path
    // as a URL would give them a meaning of their own. The desktop decides which program opens the
    // file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

// Runs on the calling thread and returns only with the result. It passes no cancel flag and does
// not go through registry_worker_, so neither Busy() nor the wait dialog knows of it.
RegistryResult QtServices::CreateRegistryKey(RegistryRoot root, const std::string& path) {
    return CreateSystemRegistryKey(root, path);
}

QString QtServices::ClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? clipboard->text() : QString();
}

std::optional<std::uint32_t> QtServices::ChooseColour(const QString& title, std::uint32_t initial) {
    if (unattended_) {
        // The initial colour is the answer here, unlike ChooseFile(), which reports a cancel.
        return initial;
    }
    const QColor colour =
        QColorDialog::getColor(QColor::fromRgb(static_cast<QRgb>(initial)), main_window_,
                               title.isEmpty() ? kApplicationTitle : title);
    // A cancelled colour dialog returns an invalid colour.
    if (!colour.isValid()) {
        return std::nullopt;
    }
    // rgb() carries the alpha in its top byte, so opaque red comes as 0xFFFF0000 and leaves as
    // 0xFF0000.
    return static_cast<std::uint32_t>(colour.rgb() & 0xFFFFFFu);
}

std::optional<int> QtServices::ChooseItem(const ItemChoiceRequest& request) {
    // This comes before the default is worked out, because the fallback to entry 0 needs at least
    // one entry, unattended or not.
    if (request.items.isEmpty()) {
        return std::nullopt;
    }
    const int current = request.default_item >= 0 && request.default_item < request.items.size()
                            ? request.default_item
                            : 0;
    if (unattended_) {
        return current;
    }
    QInputDialog dialog(main_window_);
    dialog.setWindowTitle(request.title.isEmpty() ? kApplicationTitle : request.title);
    dialog.setLabelText(request.label);
    // A list rather than a drop-down: every entry is seen at once.
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxEditable(false);
    dialog.setComboBoxItems(request.items);
    dialog.setTextValue(request.items.at(current));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The dialog gives back the text and not the row, so the entry is looked up again. For equal
    // entries the index of the first is returned.
    const qsizetype index = request.items.indexOf(dialog.textValue());
    return index >= 0 ? std::optional<int>(static_cast<int>(index)) : std::nullopt;
}

void QtServices::CreateRegistryKeyInBackground(RegistryRoot root, const std::string& path,
                                               const WaitRequest& wait,
                                               std::function<void(RegistryResult)> done) {
    // None while another change runs: that one is refused at once.
    QPointer<QProgressDialog> dialog;
    // Start() refuses a second change while one runs, so no dialog is made for it and wait_dialog_
    // keeps pointing to the one of the running change.
    if (!registry_worker_.Busy() && !unattended_) {
        // Not modal: the window stays usable meanwhile.
        dialog = new QProgressDialog(main_window_);
        wait_dialog_ = dialog;
        wait_dialog_->setWindowTitle(wait.title.isEmpty() ? kApplicationTitle : wait.title);
        wait_dialog_->setLabelText(wait.text);
        wait_dialog_->setRange(0, 0);  // no steps to show, only that it runs
        wait_dialog_->setAutoReset(false);
        wait_dialog_->setMinimumDuration(kWaitShownAfterMs);
        // Cancelling only raises the worker's flag. The job ends when it notices, and its result
        // still arrives through done.
        QObject::connect(wait_dialog_, &QProgressDialog::canceled, wait_dialog_,
                         [this] { registry_worker_.Cancel(); });
        // The dialog is the timer's context object: if the change ends within the 400 ms and the
        // dialog is deleted, the pending call is dropped, so the lambda needs no null test. A
        // dialog cancelled in the meantime stays hidden.
        QTimer::singleShot(kWaitShownAfterMs, wait_dialog_, [dialog = wait_dialog_] {
            if (!dialog->wasCanceled()) {
                dialog->show();
            }
        });
    }
    // The job holds copies of root and path, because it runs on another thread and may outlast
    // this call and the caller's string.
    registry_worker_.Start(
        [root, path](const std::atomic<bool>& cancel) {
            return CreateSystemRegistryKey(root, path, &cancel);
        },
        [dialog, done = std::move(done)](RegistryResult result) {
            // The wait dialog goes before done runs, so that nothing done shows has to share the
            // screen with it. For a refused change the pointer is null and the delete does
            // nothing.
            delete dialog.data();
            done(std::move(result));
        });
}

}  // namespace glyphwick
