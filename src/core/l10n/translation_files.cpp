/*
 * Finds the built-in translation files and loads them on demand. The language list is read once
 * from the file names in the resource folder. translatorFor checks against that list, then loads a
 * file at its first request and keeps it in a map guarded by a mutex.
 */
#include "l10n/translation_files.h"

#include <QDir>
#include <QMutex>
#include <QTranslator>
#include <map>

namespace {

const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("vigilo_");
const QString kSuffix = QStringLiteral(".qm");

} // namespace

const QStringList& translatedLanguages() {
    static const QStringList languages = [] {
        QStringList codes;
        const QStringList files =
            QDir(kFolder).entryList({kPrefix + u'*' + kSuffix}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            // For "vigilo_de.qm", 12 characters less 7 of prefix and 3 of suffix leave 2, taken
            // from position 7: "de".
            codes << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
        }
        return codes;
    }();
    return languages;
}

std::shared_ptr<const QTranslator> translatorFor(const QString& language) {
    static QMutex mutex;
    static std::map<QString, std::shared_ptr<const QTranslator>> loaded;
    if (!translatedLanguages().contains(language)) {
        return nullptr;
    }
    const QMutexLocker lock(&mutex);
    // A reference to the map's own slot, so the assignment below fills the cache. After a failed
    // load the slot stays null and the next call tries again.
    auto& translator = loaded[language];
    if (!translator) {
        auto file = std::make_shared<QTranslator>();
        if (!file->load(kPrefix + language, kFolder)) {
            return nullptr;
        }
        translator = std::move(file);
    }
    return translator;
}
