#include "util/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool makePrivateFolder(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir()) {
        return true;
    }
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute && !makePrivateFolder(parent)) {
        return false;
    }
    const QByteArray native = QFile::encodeName(absolute);
    // Created 0700 at once, so there is no moment at which others may enter it; the chmod undoes
    // an umask that takes bits from the owner too.
    if (::mkdir(native.constData(), 0700) != 0) {
        return errno == EEXIST && QFileInfo(absolute).isDir();
    }
    ::chmod(native.constData(), 0700);
    return true;
}

bool isPrivateFolder(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}
