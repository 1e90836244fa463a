// Texts of the screens, dialogs and settings: a row per kind of text, the texts with values,
// and the characters that are easy to get wrong (ellipsis, quotation marks, dashes).
#include "l10n/info_texts.h"
#include "l10n/language_names.h"
#include "l10n/lookup_app_localizations.h"
#include "qstring_printer.h"
#include <gtest/gtest.h>

namespace {

using Entry = QString (*)(const AppLocalizations&);

// One text with its four expected translations. The strings are UTF-8 and are compared whole, so a
// changed space or quotation mark fails the row.
struct Row {
    // A plain function pointer, so an entry cannot capture anything; the value for a placeholder
    // has to be written inside the call itself.
    Entry entry;
    const char* en;
    const char* de;
    const char* es;
    const char* pl;
};

// GoogleTest finds this by argument-dependent lookup and names the row by its English text instead
// of dumping the bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.en;
}

class ScreenTexts : public ::testing::TestWithParam<Row> {};

TEST_P(ScreenTexts, InFourLanguages) {
    const Row& row = GetParam();
    // Row holds texts without their locales, so the pairing is made here. A fifth language needs a
    // field there and a pair in this list.
    const std::pair<const char*, const char*> cases[] = {
        {"en", row.en}, {"de", row.de}, {"es", row.es}, {"pl", row.pl}};
    for (const auto& [locale, text] : cases) {
        // EXPECT rather than ASSERT lets the remaining languages be checked after a mismatch. The
        // locale goes into the message because the row prints just its English text.
        EXPECT_EQ(row.entry(*lookupAppLocalizations(QString::fromLatin1(locale))),
                  QString::fromUtf8(text))
            << locale;
    }
}

// Wraps a call in a lambda without captures, which converts to the Entry pointer:
// ENTRY(latencyMs(42)) yields a function returning l.latencyMs(42). Commas inside the call's own
// parentheses do not split the macro argument.
#define ENTRY(call) [](const AppLocalizations& l) { return l.call; }

// Texts with a value use a fixed sample, so the rows also show where each language puts it:
// "1.5.0" stands mid-sentence in English and at the end in Polish.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenTexts,
    ::testing::Values(
        Row{ENTRY(statusDown()), "DOWN", "AUSGEFALLEN", "CAÍDO", "AWARIA"},
        Row{ENTRY(statusNetworkDown()), "No network", "Kein Netz", "Sin red", "Brak sieci"},
        Row{ENTRY(sortLastIncident()), "Last incident", "Letzter Vorfall", "Último incidente",
            "Ostatni incydent"},
        Row{ENTRY(lastCheck(QStringLiteral("1/31/2024 09:05:03"))),
            "Last check: 1/31/2024 09:05:03", "Letzte Prüfung: 1/31/2024 09:05:03",
            "Última comprobación: 1/31/2024 09:05:03", "Ostatnie sprawdzenie: 1/31/2024 09:05:03"},
        Row{ENTRY(latencyMs(42)), "42 ms", "42 ms", "42 ms", "42 ms"},
        Row{ENTRY(deleteServiceConfirm(QStringLiteral("NAS"))),
            "\"NAS\" and its incident history will be removed.",
            "„NAS“ und der Vorfallsverlauf werden gelöscht.",
            "«NAS» y su historial de incidentes se eliminarán.",
            "„NAS” oraz historia incydentów zostaną usunięte."},
        Row{ENTRY(validationPort()), "Enter a port between 1 and 65535",
            "Gib einen Port zwischen 1 und 65535 ein", "Introduce un puerto entre 1 y 65535",
            "Podaj port z zakresu 1–65535"},
        Row{ENTRY(saveServiceFailed()), "Could not save the service. Please try again.",
            "Der Dienst konnte nicht gespeichert werden. Bitte versuchen Sie es erneut.",
            "No se pudo guardar el servicio. Inténtelo de nuevo.",
            "Nie udało się zapisać usługi. Spróbuj ponownie."},
        Row{ENTRY(incidentAcknowledged()), "Acknowledged", "Kenntnisnahme bestätigt", "Revisado",
            "Zapoznanie potwierdzone"},
        Row{ENTRY(incidentDuration(QStringLiteral("1h 5m 0s"))), "Duration: 1h 5m 0s",
            "Dauer: 1h 5m 0s", "Duración: 1h 5m 0s", "Czas trwania: 1h 5m 0s"},
        Row{ENTRY(exportSaved(QStringLiteral("/tmp/a.csv"))), "Saved to /tmp/a.csv",
            "Gespeichert: /tmp/a.csv", "Guardado en /tmp/a.csv", "Zapisano: /tmp/a.csv"},
        Row{ENTRY(exportFailed()), "The CSV file could not be saved.",
            "Die CSV-Datei konnte nicht gespeichert werden.",
            "No se ha podido guardar el archivo CSV.", "Nie udało się zapisać pliku CSV."},
        Row{ENTRY(noLogEntries()), "No log entries.", "Keine Protokolleinträge.",
            "No hay entradas de registro.", "Brak wpisów w logu."},
        // The two "Monitoring" sections differ in Spanish.
        Row{ENTRY(sectionServiceMonitoring()), "Monitoring", "Überwachung", "Supervisión",
            "Monitorowanie"},
        Row{ENTRY(sectionSettingsMonitoring()), "Monitoring", "Überwachung", "Monitorización",
            "Monitorowanie"},
        Row{ENTRY(systemDefault()), "System default", "Systemstandard",
            "Predeterminado del sistema", "Domyślny systemowy"},
        Row{ENTRY(contactRequest()),
            "To request a new feature or to report bugs or problems with the app, write to:",
            "Um eine neue Funktion vorzuschlagen oder Fehler bzw. Probleme mit der App zu melden, "
            "schreibe an:",
            "Para solicitar una nueva funcionalidad o informar de errores o problemas con la "
            "aplicación, escribe a:",
            "W sprawie aplikacji — zgłoszenia nowej funkcjonalności, błędu lub problemu — napisz "
            "na adres e-mail:"},
        Row{ENTRY(serverAlreadyListed()), "This server is already on the list",
            "Dieser Server ist bereits in der Liste", "Este servidor ya está en la lista",
            "Ten serwer jest już na liście"},
        Row{ENTRY(autoStartError()), "The automatic startup setting could not be changed.",
            "Die Autostart-Einstellung konnte nicht geändert werden.",
            "No se pudo cambiar la configuración de inicio automático.",
            "Nie udało się zmienić ustawienia automatycznego uruchamiania."},
        Row{ENTRY(updateAvailableTitle(QStringLiteral("1.5.0"))), "Version 1.5.0 is available",
            "Version 1.5.0 ist verfügbar", "La versión 1.5.0 está disponible",
            "Dostępna jest wersja 1.5.0"},
        Row{ENTRY(updateReleasedOn(QStringLiteral("D"))), "Released on D.", "Veröffentlicht am D.",
            "Publicada el D.", "Data wydania: D."},
        Row{ENTRY(updateBrowserFailed(QStringLiteral("U"))),
            "Could not open the web browser. The download page is U",
            "Der Webbrowser konnte nicht geöffnet werden. Download-Seite: U",
            "No se ha podido abrir el navegador. Página de descarga: U",
            "Nie udało się otworzyć przeglądarki. Strona pobierania: U"},
        Row{ENTRY(updateLatestContent(QStringLiteral("1.4.2"))),
            "Vigilo 1.4.2 is the newest version available.",
            "Vigilo 1.4.2 ist die neueste verfügbare Version.",
            "Vigilo 1.4.2 es la versión más reciente disponible.",
            "Vigilo 1.4.2 to najnowsza dostępna wersja."},
        Row{ENTRY(dialogOk()), "OK", "OK", "Aceptar", "OK"}));

// A filter of ScreenTexts.* reaches the plain tests but not the table, whose cases run under the
// name Table/ScreenTexts.
TEST(ScreenTexts, EllipsesAreSingleCharacters) {
    for (const char* locale : {"de", "en", "es", "pl"}) {
        const auto l = lookupAppLocalizations(QString::fromLatin1(locale));
        for (const QString& text : {l->statusChecking(), l->saving(), l->updateCheckBusy()}) {
            // The first check demands the single character at the end; the second catches three
            // separate dots anywhere else in the text.
            EXPECT_TRUE(text.endsWith(QChar(0x2026))) << locale;
            EXPECT_FALSE(text.contains(QStringLiteral("..."))) << locale;
        }
    }
}

TEST(ScreenTexts, IdleUpdateNoteNamesTheHost) {
    for (const char* locale : {"de", "en", "es", "pl"}) {
        const auto l = lookupAppLocalizations(QString::fromLatin1(locale));
        // A made-up host shows that the note takes the name from its caller. The wording around it
        // is left to each translation.
        EXPECT_TRUE(l->updateCheckIdle(QStringLiteral("host.example")).contains(u"host.example"))
            << locale;
    }
}

} // namespace

namespace {

// Blocks are separated by one empty line, and each consists of a first line and a single body
// line. A stray line break inside a translation therefore changes one of the counts.
TEST(InfoTexts, AboutAppHasTenBlocksWithBodies) {
    for (const char* locale : {"de", "en", "es", "pl"}) {
        const auto l = lookupAppLocalizations(QString::fromLatin1(locale));
        const QString text = aboutAppText(*l, QStringLiteral("someone@example.invalid"));
        const QStringList blocks = text.split(QStringLiteral("\n\n"));
        // Has to stop the test on a wrong count, because blocks[5] below would be out of range in
        // a list that is too short.
        ASSERT_EQ(blocks.size(), 10) << locale;
        for (const QString& block : blocks) {
            const QStringList lines = block.split(u'\n');
            EXPECT_EQ(lines.size(), 2) << locale << ": " << block.toStdString();
            // A first line of nothing but spaces would still satisfy the line count, hence the
            // trimmed check.
            EXPECT_FALSE(lines.first().trimmed().isEmpty());
        }
        // section with start 1 returns everything after the first line break, so the sixth block
        // is compared without its first line.
        EXPECT_EQ(blocks[5].section(u'\n', 1), l->backgroundOperationText()) << locale;
        // The space before the address rules out one that is glued to the preceding word or set on
        // a line of its own.
        EXPECT_TRUE(text.endsWith(QStringLiteral(" someone@example.invalid"))) << locale;
    }
    // Fixes the wording itself. The loop above compares the block with the same catalogue entry
    // and would accept any text there.
    EXPECT_EQ(
        lookupAppLocalizations(QStringLiteral("en"))->backgroundOperationText(),
        QStringLiteral("On macOS, closing the window hides the app in the menu bar, where it keeps "
                       "monitoring."));
}

TEST(InfoTexts, PrivacyPointsInOrderWithUpdateCheckAfterFour) {
    for (const char* locale : {"de", "en", "es", "pl"}) {
        const auto l = lookupAppLocalizations(QString::fromLatin1(locale));
        const QString body = PrivacyPolicy::bodyFor(*l, QStringLiteral("www.example.invalid"));
        const QStringList points = body.split(QStringLiteral("\n\n"));
        // The policy's own six points with 4a slotted in after 4. The space added in the check
        // below insists that the number is followed by a blank.
        const QStringList numbers = {"1.", "2.", "3.", "4.", "4a.", "5.", "6."};
        // The loop uses one index for both lists and points[4] is read after it, so the sizes must
        // agree before going on.
        ASSERT_EQ(points.size(), numbers.size()) << locale;
        for (qsizetype i = 0; i < points.size(); ++i) {
            EXPECT_TRUE(points[i].startsWith(numbers[i] + u' ')) << locale << " " << i;
        }
        EXPECT_TRUE(points[4].contains(QStringLiteral("(www.example.invalid)"))) << locale;
        // A build without a website leaves the parenthesis out.
        const QString unnamed = l->privacyUpdateCheckPoint(QString());
        // An empty website has to take its whole parenthesis along. Rejected are an unfilled
        // placeholder, an empty pair of brackets, and the space before a comma that stays behind
        // when just the brackets are cut out.
        EXPECT_FALSE(unnamed.contains(u'%') || unnamed.contains(QStringLiteral("()")) ||
                     unnamed.contains(QStringLiteral(" ,")))
            << locale << ": " << unnamed.toStdString();
        // Equal lengths would mean that the website is ignored, since even "w" adds a letter to
        // the text.
        EXPECT_LT(unnamed.size(), l->privacyUpdateCheckPoint(QStringLiteral("w")).size()) << locale;
    }
}

// A policy that lacks point 4 gets point 4a at the end.
TEST(InfoTexts, UpdatePointAtEndWithoutPointFour) {
    const auto en = lookupAppLocalizations(QStringLiteral("en"));
    // Starts from the catalogue's raw policy instead of bodyFor, whose result already contains
    // point 4a.
    QStringList withoutFour = en->privacyPolicyText().split(QStringLiteral("\n\n"));
    // Index 3 is point 4, which leaves 1, 2, 3, 5, 6. With the new point appended, 5 lands at
    // index 3 and 4a at index 5.
    withoutFour.removeAt(3);
    const QStringList points =
        PrivacyPolicy::withUpdatePoint(withoutFour.join(QStringLiteral("\n\n")),
                                       en->privacyUpdateCheckPoint(QStringLiteral("w")))
            .split(QStringLiteral("\n\n"));
    ASSERT_EQ(points.size(), 6);
    EXPECT_TRUE(points[3].startsWith(QStringLiteral("5. ")));
    EXPECT_TRUE(points[5].startsWith(QStringLiteral("4a. ")));
}

} // namespace

namespace {

// Names are given in their own language, not translated, and a code outside the four yields an
// empty string instead of being echoed back.
TEST(LanguageNames, EndonymsOfTheFourLanguages) {
    EXPECT_EQ(languageDisplayName(QStringLiteral("pl")), QStringLiteral("Polski"));
    EXPECT_EQ(languageDisplayName(QStringLiteral("en")), QStringLiteral("English"));
    EXPECT_EQ(languageDisplayName(QStringLiteral("es")), QStringLiteral("Español"));
    EXPECT_EQ(languageDisplayName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    EXPECT_TRUE(languageDisplayName(QStringLiteral("fr")).isEmpty());
}

} // namespace
