#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>
#include <qcoro/qcorotask.h>

// The platform's file-save dialog: asks the user for a location and writes the given bytes
// there. Implemented by the desktop layer (a real dialog) and by tests (a scripted fake).
class FileSaveDialog {
public:
    virtual ~FileSaveDialog() = default;
    // Resolves to the chosen location once the bytes are written there, or to nothing when the
    // user cancels (then nothing is written). A failure to show the dialog or to write is
    // thrown as an exception.
    virtual QCoro::Task<std::optional<QUrl>> saveFile(QString suggestedName, QString mimeType,
                                                      QByteArray bytes) = 0;
};
