/*
 * Checks the catalogue against a table of recorded texts. The table is read into one map per
 * language, then each catalogue call is run in four languages and compared with the text stored
 * under its key.
 */
#include "catalogue_calls.h"
#include "l10n/lookup_app_localizations.h"
#include "qstring_printer.h"
#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

namespace {

QString unescaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping past the escaped character keeps an escaped backslash from starting a new
        // escape: \\n gives a backslash and the letter n. A lone backslash at the end is kept.
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

// language → "entry|values" → text, as the catalogue gave it before the texts moved into the
// translation files.
QHash<QString, QHash<QString, QString>> goldenTable() {
    QFile file(QStringLiteral(VIGILO_SOURCE_DIR "/tests/text/catalogue_golden.tsv"));
    // EXPECT and not ASSERT, which can't be used in a function that returns a value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QHash<QString, QHash<QString, QString>> table;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.startsWith(u'#')) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        EXPECT_EQ(fields.size(), 3) << line.toStdString();
        if (fields.size() == 3) {
            table[fields[0]].insert(fields[1], unescaped(fields[2]));
        }
    }
    return table;
}

TEST(CatalogueGolden, EveryTextInEveryLanguageAsBefore) {
    const auto table = goldenTable();
    const auto calls = catalogueCalls();
    for (const char* language : {"de", "en", "es", "pl"}) {
        const QHash<QString, QString>& expected = table.value(QString::fromLatin1(language));
        // Also catches duplicate keys, rows without a call, and a language missing from the table,
        // which gives an empty map.
        ASSERT_EQ(expected.size(), qsizetype(calls.size())) << language;
        const auto texts = lookupAppLocalizations(QString::fromLatin1(language));
        for (const CatalogueCall& call : calls) {
            const QString key = QString::fromStdString(call.key);
            ASSERT_TRUE(expected.contains(key)) << language << " " << call.key;
            EXPECT_EQ(call.call(*texts), expected.value(key)) << language << " " << call.key;
        }
    }
}

} // namespace
