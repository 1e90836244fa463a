#pragma once

#include "export/file_save_dialog.h"
#include <QPointer>
#include <QWidget>
#include <functional>

// The desktop's file-save dialog: the toolkit's QFileDialog (the desktop's native one where it
// offers one), proposing the suggested name in the user's documents folder. The bytes are
// written through QSaveFile, so a failed or cancelled write never leaves a half file and never
// touches a file that is already there. A name chosen without the ".csv" extension gets it.
class DesktopFileSaveDialog : public FileSaveDialog {
public:
    // Asks the user where to save, starting from a proposed path; nothing when cancelled.
    using LocationChooser =
        std::function<QCoro::Task<std::optional<QString>>(QString proposedPath, QString mimeType)>;

    // parent: the window the dialog belongs to. chooser replaces the dialog (tests); by default
    // the QFileDialog asks.
    explicit DesktopFileSaveDialog(QWidget* parent, LocationChooser chooser = {});

    QCoro::Task<std::optional<QUrl>> saveFile(QString suggestedName, QString mimeType,
                                              QByteArray bytes) override;

    // The suggested name in the documents folder (the home folder when there is none).
    static QString proposedPath(const QString& suggestedName);
    static QString withCsvExtension(const QString& path);
    // Writes all bytes or nothing; throws std::runtime_error with the reason on failure.
    static void writeAtomically(const QString& path, const QByteArray& bytes);
    // Object name of the QFileDialog while it is open.
    static constexpr const char* kDialogName = "CsvSaveDialog";

private:
    QCoro::Task<std::optional<QString>> askWithFileDialog(QString proposedPath, QString mimeType);

    QPointer<QWidget> parent_;
    LocationChooser chooser_;
};
