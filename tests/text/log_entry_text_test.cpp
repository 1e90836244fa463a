/*
 * Checks the sentences that logEntryText builds from a LogEntry and a language catalogue, by
 * comparing whole strings. A fixed entry from nasEntry goes through a parameterized test once per
 * row, with one block of rows per language; only type and language change there. The single tests
 * after it vary what the tables hold constant: the name, the duration and the failure reason.
 * Expected texts are spelled out here rather than read from a catalogue, so rewording a
 * translation means changing the matching row as well.
 */
#include "util/log_entry_text.h"

#include "l10n/lookup_app_localizations.h"
#include "qstring_printer.h"
#include <gtest/gtest.h>

namespace {

// One row of the tables: the catalogue to use, the entry type and the full sentence expected. The
// pointers refer to string literals, which live as long as the program, so GoogleTest can copy
// rows freely.
struct SentenceCase {
    const char* locale;
    LogType type;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SentenceCase. Language and type are enough to identify a row; the two sentences are printed by
// the failing comparison itself.
void PrintTo(const SentenceCase& c, std::ostream* os) {
    *os << c.locale << " " << enumName(c.type);
}

// NAS at nas.lan:445, 3 661 s, in every language and for every type.
LogEntry nasEntry(LogType type) {
    // The duration makes every unit non-zero: 3661 = 1 × 3600 + 1 × 60 + 1, which reads "1h 1m
    // 1s". No reason is set, so the member keeps its default, and the sentences in the tables end
    // without one.
    return LogEntry{.timestampMs = 1'700'000'000'000,
                    .type = type,
                    .serviceName = QStringLiteral("NAS"),
                    .target = QStringLiteral("nas.lan:445"),
                    .durationSeconds = 3'661};
}

// Holds no state of its own. Each case looks up its catalogue afresh, so the rows do not depend on
// the order in which they run.
class LogSentenceTable : public ::testing::TestWithParam<SentenceCase> {};

// The texts must be decoded as UTF-8, since they hold characters such as „ and — that take several
// bytes. Read as Latin-1, each of those bytes would become a character of its own and the
// comparison would fail.
TEST_P(LogSentenceTable, WordsEntryInCatalogueLanguage) {
    const SentenceCase& c = GetParam();
    const auto l10n = lookupAppLocalizations(QString::fromUtf8(c.locale));
    EXPECT_EQ(logEntryText(nasEntry(c.type), *l10n), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    English, LogSentenceTable,
    ::testing::Values(
        SentenceCase{"en", LogType::serviceDown,
                     "Service \"NAS\" (nas.lan:445) is DOWN — Internet connection verified OK"},
        SentenceCase{"en", LogType::serviceUp,
                     "Service \"NAS\" (nas.lan:445) is back UP after 1h 1m 1s"},
        SentenceCase{"en", LogType::networkDown,
                     "Network problem on this device's side — no Internet access, an unstable "
                     "connection or a DNS failure (service \"NAS\" (nas.lan:445) not blamed)"},
        SentenceCase{"en", LogType::monitoringStarted, "Monitoring started"},
        SentenceCase{"en", LogType::monitoringStopped, "Monitoring stopped"},
        SentenceCase{"en", LogType::internetDown, "No Internet access"},
        SentenceCase{"en", LogType::internetUp, "Internet access restored after 1h 1m 1s"},
        SentenceCase{"en", LogType::servicePaused,
                     "Monitoring of service \"NAS\" (nas.lan:445) paused — its ongoing incident "
                     "was closed after 1h 1m 1s"}));

// German puts the duration in the middle of the serviceUp and internetUp sentences, where English
// has it at the end. The position of the inserted values therefore belongs to each catalogue, and
// code that simply appended the duration would fail here.
INSTANTIATE_TEST_SUITE_P(
    German, LogSentenceTable,
    ::testing::Values(
        SentenceCase{"de", LogType::serviceDown,
                     "Dienst „NAS“ (nas.lan:445) ist AUSGEFALLEN — Internetverbindung als "
                     "funktionierend verifiziert"},
        SentenceCase{"de", LogType::serviceUp,
                     "Dienst „NAS“ (nas.lan:445) ist nach 1h 1m 1s wieder ERREICHBAR"},
        SentenceCase{"de", LogType::networkDown,
                     "Netzwerkproblem aufseiten dieses Geräts — kein Internet, instabile "
                     "Verbindung oder DNS-Fehler (kein Problem des Dienstes „NAS“ (nas.lan:445))"},
        SentenceCase{"de", LogType::monitoringStarted, "Überwachung gestartet"},
        SentenceCase{"de", LogType::monitoringStopped, "Überwachung gestoppt"},
        SentenceCase{"de", LogType::internetDown, "Kein Internetzugang"},
        SentenceCase{"de", LogType::internetUp, "Internetzugang nach 1h 1m 1s wiederhergestellt"},
        SentenceCase{"de", LogType::servicePaused,
                     "Überwachung des Dienstes „NAS“ (nas.lan:445) pausiert — der laufende "
                     "Vorfall wurde nach 1h 1m 1s geschlossen"}));

// The unit letters h, m and s are the same in all four languages; only the words around them are
// translated. In the networkDown sentence the target's own brackets sit inside the bracketed
// remark, hence the two closing brackets at the end.
INSTANTIATE_TEST_SUITE_P(
    Spanish, LogSentenceTable,
    ::testing::Values(
        SentenceCase{"es", LogType::serviceDown,
                     "El servicio «NAS» (nas.lan:445) está CAÍDO — conexión a Internet "
                     "verificada correcta"},
        SentenceCase{"es", LogType::serviceUp,
                     "El servicio «NAS» (nas.lan:445) vuelve a FUNCIONAR tras 1h 1m 1s"},
        SentenceCase{"es", LogType::networkDown,
                     "Problema de red del lado de este dispositivo — sin acceso a Internet, "
                     "conexión inestable o fallo de DNS (no es culpa del servicio «NAS» "
                     "(nas.lan:445))"},
        SentenceCase{"es", LogType::monitoringStarted, "Supervisión iniciada"},
        SentenceCase{"es", LogType::monitoringStopped, "Supervisión detenida"},
        SentenceCase{"es", LogType::internetDown, "Sin acceso a Internet"},
        SentenceCase{"es", LogType::internetUp, "Acceso a Internet restablecido tras 1h 1m 1s"},
        SentenceCase{"es", LogType::servicePaused,
                     "Supervisión del servicio «NAS» (nas.lan:445) en pausa — el incidente en "
                     "curso se cerró tras 1h 1m 1s"}));

// Long sentences are split into adjacent literals, which the compiler joins without adding
// anything, so the space at the end of a piece is part of the expected text.
INSTANTIATE_TEST_SUITE_P(
    Polish, LogSentenceTable,
    ::testing::Values(
        SentenceCase{"pl", LogType::serviceDown,
                     "Usługa „NAS” (nas.lan:445) NIE DZIAŁA — łączność z internetem "
                     "zweryfikowana jako prawidłowa"},
        SentenceCase{"pl", LogType::serviceUp,
                     "Usługa „NAS” (nas.lan:445) znów DZIAŁA po 1h 1m 1s"},
        SentenceCase{"pl", LogType::networkDown,
                     "Problem z siecią po stronie tego urządzenia — brak internetu, niestabilne "
                     "połączenie lub błąd DNS (to nie problem usługi „NAS” (nas.lan:445))"},
        SentenceCase{"pl", LogType::monitoringStarted, "Monitorowanie uruchomione"},
        SentenceCase{"pl", LogType::monitoringStopped, "Monitorowanie zatrzymane"},
        SentenceCase{"pl", LogType::internetDown, "Brak dostępu do internetu"},
        SentenceCase{"pl", LogType::internetUp, "Dostęp do internetu przywrócony po 1h 1m 1s"},
        SentenceCase{"pl", LogType::servicePaused,
                     "Monitorowanie usługi „NAS” (nas.lan:445) wstrzymane — trwający incydent "
                     "zamknięto po 1h 1m 1s"}));

// The tables compare these marks too, but in an editor „NAS“ and „NAS” are hard to tell apart.
// This test pins the marks by number, so a wrong character copied into both a catalogue and a
// table row would still be caught here.
TEST(LogEntryText, QuotationMarksAreTheLanguagesOwn) {
    // Spelled as code points, so that a look-alike character in the catalogue cannot pass.
    const LogEntry entry = nasEntry(LogType::serviceDown);
    // German and Polish share the opening mark U+201E and differ only in the closing one, U+201C
    // against U+201D. English uses the straight mark U+0022 on both sides.
    const struct {
        const char* locale;
        char16_t open;
        char16_t close;
    } cases[] = {{"en", 0x0022, 0x0022},
                 {"de", 0x201E, 0x201C},
                 {"es", 0x00AB, 0x00BB},
                 {"pl", 0x201E, 0x201D}};
    for (const auto& c : cases) {
        // For "de" this gives U+201E, NAS, U+201C and then " (nas.lan:445)", so the test also
        // fixes that the target follows the quoted name in brackets.
        const QString expected = QChar(c.open) + QStringLiteral("NAS") + QChar(c.close) +
                                 QStringLiteral(" (nas.lan:445)");
        // A substring is enough, because the words around the name differ by language. The
        // looked-up catalogue is a temporary that lasts until the end of the full expression,
        // which covers the call that uses it.
        EXPECT_TRUE(logEntryText(entry, *lookupAppLocalizations(QString::fromLatin1(c.locale)))
                        .contains(expected))
            << c.locale;
    }
}

// A hyphen (U+002D) or an en dash (U+2013) looks much the same in many fonts, so the character is
// checked by its code point.
TEST(LogEntryText, DashesAreEmDashes) {
    const auto l10n = lookupAppLocalizations(QStringLiteral("en"));
    EXPECT_TRUE(logEntryText(nasEntry(LogType::serviceDown), *l10n).contains(QChar(0x2014)));
}

// A name of three spaces is not empty, yet it counts as missing: the quotation marks and the
// brackets go with it, and the target takes the place of the name. The 300 s show how zero units
// are treated: 300 = 5 × 60 + 0 reads "5m 0s", so the zero hours are left out while the zero
// seconds stay.
TEST(LogEntryText, BlankNameUsesTargetAlone) {
    LogEntry entry = nasEntry(LogType::serviceUp);
    entry.serviceName = QStringLiteral("   ");
    entry.durationSeconds = 300;
    EXPECT_EQ(logEntryText(entry, *lookupAppLocalizations(QStringLiteral("en"))),
              QStringLiteral("Service nas.lan:445 is back UP after 5m 0s"));
    EXPECT_EQ(logEntryText(entry, *lookupAppLocalizations(QStringLiteral("de"))),
              QStringLiteral("Dienst nas.lan:445 ist nach 5m 0s wieder ERREICHBAR"));
}

// The blank check must not trim the name that is shown, so both outer spaces survive. The %1
// inside the name must come out literally: with chained QString::arg calls, a marker brought in by
// the name would be taken for the next placeholder and replaced by the target.
TEST(LogEntryText, NameIsKeptAsRecorded) {
    LogEntry entry = nasEntry(LogType::serviceDown);
    entry.serviceName = QStringLiteral(" NAS %1 ");
    EXPECT_EQ(logEntryText(entry, *lookupAppLocalizations(QStringLiteral("en"))),
              QStringLiteral("Service \" NAS %1 \" (nas.lan:445) is DOWN — Internet connection "
                             "verified OK"));
}

// The entry carries a name, a target and 3661 s whatever its type, so an exact match proves that
// these sentences leave the fields out.
TEST(LogEntryText, TypesWithoutServiceIgnoreServiceFieldsAndDuration) {
    const auto l10n = lookupAppLocalizations(QStringLiteral("en"));
    EXPECT_EQ(logEntryText(nasEntry(LogType::monitoringStarted), *l10n),
              QStringLiteral("Monitoring started"));
    EXPECT_EQ(logEntryText(nasEntry(LogType::internetDown), *l10n),
              QStringLiteral("No Internet access"));
    // serviceDown and networkDown ignore the duration.
    EXPECT_FALSE(
        logEntryText(nasEntry(LogType::serviceDown), *l10n).contains(QStringLiteral("1h")));
    EXPECT_FALSE(
        logEntryText(nasEntry(LogType::networkDown), *l10n).contains(QStringLiteral("1h")));
}

// Why the check failed follows the sentences that report a failure, in every language; the
// other types do not mention it.
TEST(LogEntryText, FailureReasonFollowsOutagesAndNetworkProblems) {
    // In the Spanish row the reason follows a sentence that already ends in a bracketed remark,
    // and it gets brackets of its own. The last row sets a reason on a serviceUp entry and expects
    // the same sentence as in the English table.
    const struct {
        const char* language;
        LogType type;
        FailureReason reason;
        const char* text;
    } cases[] = {
        {"en", LogType::serviceDown, FailureReason::refused,
         "Service \"NAS\" (nas.lan:445) is DOWN — Internet connection verified OK (reason: "
         "connection refused)"},
        {"de", LogType::serviceDown, FailureReason::timedOut,
         "Dienst „NAS“ (nas.lan:445) ist AUSGEFALLEN — Internetverbindung als funktionierend "
         "verifiziert (Grund: Zeitüberschreitung)"},
        {"es", LogType::networkDown, FailureReason::nameNotFound,
         "Problema de red del lado de este dispositivo — sin acceso a Internet, conexión "
         "inestable o fallo de DNS (no es culpa del servicio «NAS» (nas.lan:445)) (motivo: "
         "nombre no encontrado)"},
        {"pl", LogType::serviceDown, FailureReason::noRoute,
         "Usługa „NAS” (nas.lan:445) NIE DZIAŁA — łączność z internetem zweryfikowana jako "
         "prawidłowa (przyczyna: brak trasy do hosta)"},
        {"en", LogType::serviceDown, FailureReason::localResources,
         "Service \"NAS\" (nas.lan:445) is DOWN — Internet connection verified OK (reason: out "
         "of resources on this device)"},
        {"en", LogType::serviceUp, FailureReason::refused,
         "Service \"NAS\" (nas.lan:445) is back UP after 1h 1m 1s"},
    };
    for (const auto& c : cases) {
        // A new entry for each row keeps a reason from carrying over to the next one.
        LogEntry entry = nasEntry(c.type);
        entry.reason = c.reason;
        // Two rows share "en" and serviceDown, so the extra output cannot tell them apart; the
        // expected text, which names the reason, does.
        EXPECT_EQ(logEntryText(entry, *lookupAppLocalizations(QString::fromLatin1(c.language))),
                  QString::fromUtf8(c.text))
            << c.language << " " << int(c.type);
    }
}

} // namespace
