/*
 * Compares the Qt Linguist files in the source tree with the languages built into the program.
 * readTs reduces one XML file to its languages and a list of messages, which the completeness test
 * compares across the translations. The other tests compare the folder listing and the display
 * names with what the program reports.
 */
#include "l10n/language_names.h"
#include "l10n/lookup_app_localizations.h"
#include "qstring_printer.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The macro must expand to a string literal, because the compiler joins it with the folder name.
// The tests therefore read the source tree and not the embedded resources.
const QString kFolder = QStringLiteral(VIGILO_SOURCE_DIR "/resources/translations");

struct TsMessage {
    QString key; // entry name and source text
    bool numerus = false;
    bool unfinished = false;
    QStringList forms; // the translation, or its numerus forms
};

struct TsFile {
    QString language;
    QString sourceLanguage;
    QList<TsMessage> messages;
};

// Uses EXPECT because the ASSERT macros return without a value and cannot be used in a function
// that returns one. After a failure it still returns whatever was read up to then.
TsFile readTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    TsFile ts;
    TsMessage message;
    QString source;
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // A message is stored at its end tag, when its child elements have all been read. The
            // key joins both parts because the same source text may occur under several entry
            // names.
            if (xml.isEndElement() && xml.name() == u"message") {
                message.key = comment + u'|' + source;
                ts.messages << message;
            }
            continue;
        }
        if (xml.name() == u"TS") {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
            ts.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (xml.name() == u"message") {
            // Clears what the previous message left behind; one without a comment element would
            // otherwise inherit the last comment and get a wrong key.
            message = TsMessage{};
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            source.clear();
            comment.clear();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Linguist marks unfinished, vanished and obsolete entries in this attribute, and any
            // value counts as not finished.
            message.unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            // A numerus translation holds child elements, on which readElementText reports an
            // error by default. Its texts are picked up at each numerusform instead.
            if (!message.numerus) {
                message.forms << xml.readElementText();
            }
        } else if (xml.name() == u"numerusform") {
            message.forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return ts;
}

// The languages are exactly the translation files: none is missing from the build.
TEST(TranslationFiles, EveryFileIsBuiltIn) {
    QStringList languages;
    for (const QString& name : QDir(kFolder).entryList({QStringLiteral("vigilo_*.ts")})) {
        // Cuts off the 7 characters of "vigilo_" and the 3 of ".ts": vigilo_de.ts has 12
        // characters, so 2 remain from position 7, "de".
        languages << name.mid(7, name.size() - 10);
    }
    languages.sort();
    EXPECT_EQ(supportedLanguages(), languages);
    // The fixed list keeps the first comparison from passing when both sides lack the same
    // language. A new language has to be added here too.
    EXPECT_EQ(supportedLanguages(), (QStringList{"de", "en", "es", "pl"}));
}

// Every language translates every text, with the plural forms its numerus rules ask for.
TEST(TranslationFiles, CompleteAndFinished) {
    QSet<QString> allKeys;
    QList<TsFile> translations;
    for (const QString& language : supportedLanguages()) {
        const TsFile ts =
            readTs(kFolder + QStringLiteral("/vigilo_") + language + QStringLiteral(".ts"));
        EXPECT_EQ(ts.language, language);
        EXPECT_EQ(ts.sourceLanguage, QStringLiteral("en"));
        if (language == QLatin1String("en")) {
            // The source language carries only its plural forms.
            for (const TsMessage& m : ts.messages) {
                EXPECT_TRUE(m.numerus) << m.key.toStdString();
                EXPECT_EQ(m.forms.size(), 2) << m.key.toStdString();
            }
            // English stays out of the comparison below, since it holds only the plural texts and
            // would lack nearly every key.
            continue;
        }
        for (const TsMessage& m : ts.messages) {
            allKeys.insert(m.key);
        }
        translations << ts;
    }
    for (const TsFile& ts : translations) {
        QSet<QString> keys;
        for (const TsMessage& m : ts.messages) {
            keys.insert(m.key);
            EXPECT_FALSE(m.unfinished) << ts.language.toStdString() << " " << m.key.toStdString();
            // Plain texts have one form. Plurals need three in Polish and two in German and
            // Spanish.
            const qsizetype forms = !m.numerus ? 1 : ts.language == QLatin1String("pl") ? 3 : 2;
            EXPECT_EQ(m.forms.size(), forms)
                << ts.language.toStdString() << " " << m.key.toStdString();
            for (const QString& form : m.forms) {
                EXPECT_FALSE(form.isEmpty())
                    << ts.language.toStdString() << " " << m.key.toStdString();
            }
        }
        // allKeys is the union over the translations, so a text found in just one of them is
        // demanded of the others.
        for (const QString& key : allKeys) {
            EXPECT_TRUE(keys.contains(key))
                << ts.language.toStdString() << " lacks " << key.toStdString();
        }
    }
}

TEST(TranslationFiles, LanguageNamesComeFromTheFiles) {
    for (const QString& language : supportedLanguages()) {
        EXPECT_EQ(languageDisplayName(language), lookupAppLocalizations(language)->languageName());
        EXPECT_FALSE(languageDisplayName(language).isEmpty()) << language.toStdString();
    }
}

} // namespace
