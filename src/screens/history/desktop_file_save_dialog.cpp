/*
 * Asks for a target path and writes the bytes there. saveFile leads the way: it proposes a path,
 * asks through the chooser or else the QFileDialog, completes the extension and writes. A
 * cancelled question gives nullopt, whereas a failed write throws, and the exception reaches
 * whoever awaits the task.
 */
#include "desktop_file_save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <qcoro/qcorosignal.h>
#include <stdexcept>

DesktopFileSaveDialog::DesktopFileSaveDialog(QWidget* parent, LocationChooser chooser)
    : parent_(parent), chooser_(std::move(chooser)) {}

QString DesktopFileSaveDialog::proposedPath(const QString& suggestedName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(suggestedName);
}

// Case is ignored: "a.CSV" stays as it is, "a" becomes "a.csv" and "a.txt" becomes "a.txt.csv".
QString DesktopFileSaveDialog::withCsvExtension(const QString& path) {
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
               ? path
               : path + QStringLiteral(".csv");
}

void DesktopFileSaveDialog::writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error(file.errorString().toStdString());
    }
    if (file.write(bytes) != bytes.size()) {
        // Copied before cancelWriting, which sets an error of its own.
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        throw std::runtime_error(reason);
    }
    // Only commit puts the new content in place of the target. Buffered data may also fail to
    // reach the disk here, so its result matters as much as that of write.
    if (!file.commit()) {
        throw std::runtime_error(file.errorString().toStdString());
    }
}

QCoro::Task<std::optional<QUrl>>
DesktopFileSaveDialog::saveFile(QString suggestedName, QString mimeType, QByteArray bytes) {
    const QString proposed = proposedPath(suggestedName);
    // One co_await per statement: GCC miscompiles co_await inside a conditional expression.
    std::optional<QString> chosen;
    if (chooser_) {
        chosen = co_await chooser_(proposed, mimeType);
    } else {
        chosen = co_await askWithFileDialog(proposed, mimeType);
    }
    // An empty path counts as cancelled; otherwise the extension step would turn it into a file
    // called ".csv".
    if (!chosen || chosen->isEmpty()) {
        co_return std::nullopt;
    }
    const QString path = withCsvExtension(*chosen);
    writeAtomically(path, bytes);
    co_return QUrl::fromLocalFile(path);
}

QCoro::Task<std::optional<QString>> DesktopFileSaveDialog::askWithFileDialog(QString proposedPath,
                                                                             QString mimeType) {
    QPointer<QFileDialog> dialog = new QFileDialog(parent_);
    dialog->setObjectName(QString::fromLatin1(kDialogName));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setMimeTypeFilters({mimeType});
    // The dialog's own overwrite question then sees the name that will be written.
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setDirectory(QFileInfo(proposedPath).absolutePath());
    dialog->selectFile(QFileInfo(proposedPath).fileName());
    dialog->open();
    // Awaiting the signal instead of calling exec() avoids a nested event loop.
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    // A parent window owns the dialog and deletes it with itself; a null pointer counts as
    // cancelled.
    if (!dialog) {
        co_return std::nullopt;
    }
    const QStringList files = dialog->selectedFiles();
    // Deferred because the dialog may still be emitting finished at this point; the selection has
    // been read already.
    dialog->deleteLater();
    if (result != QDialog::Accepted || files.isEmpty()) {
        co_return std::nullopt;
    }
    co_return files.first();
}
