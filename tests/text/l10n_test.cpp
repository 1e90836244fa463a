/*
 * Checks how a language is chosen and what its catalogue then says: plural forms, lookup by
 * locale, resolution from a chosen code and the system's preferences, and the texts of frame, tray
 * and notifications. Two behaviours meet here: the plain lookup throws for an unsupported locale,
 * while the resolving functions fall back to English. The last test starts this same program again
 * as a child process with its own locale environment, so it needs a QCoreApplication to exist
 * before the tests run. An environment variable tells parent and child apart, and the child's
 * answers come back on standard output.
 */
#include "l10n/locale_resolution.h"
#include "l10n/lookup_app_localizations.h"
#include "qstring_printer.h"
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Hands the bare count to the catalogue, which picks the plural form itself. An unsupported locale
// would throw out of the calling test.
QString bodyIn(const char* locale, int count) {
    return lookupAppLocalizations(QString::fromLatin1(locale))->foregroundNotifBody(count);
}

TEST(Plural, PolishOneFewMany) {
    EXPECT_EQ(bodyIn("pl", 1), QStringLiteral("1 obserwowana usługa"));
    // This form belongs to counts ending in 2, 3 or 4 unless they end in 12, 13 or 14: 22 and 102
    // are here, while 12 and 112 are in the list below.
    for (const int n : {2, 3, 4, 22, 23, 24, 102}) {
        EXPECT_EQ(bodyIn("pl", n), QString::number(n) + QStringLiteral(" obserwowane usługi")) << n;
    }
    // 21 belongs here because Polish uses the singular for exactly 1, not for every number ending
    // in 1. Zero takes this form as well.
    for (const int n : {0, 5, 11, 12, 13, 14, 21, 25, 112}) {
        EXPECT_EQ(bodyIn("pl", n), QString::number(n) + QStringLiteral(" obserwowanych usług"))
            << n;
    }
}

// These three languages keep the singular for exactly 1, so 0 reads like 2.
TEST(Plural, OneAndOtherInEnglishGermanSpanish) {
    EXPECT_EQ(bodyIn("en", 1), QStringLiteral("Watching 1 service"));
    EXPECT_EQ(bodyIn("en", 0), QStringLiteral("Watching 0 services"));
    EXPECT_EQ(bodyIn("en", 2), QStringLiteral("Watching 2 services"));
    EXPECT_EQ(bodyIn("de", 1), QStringLiteral("1 Dienst wird überwacht"));
    EXPECT_EQ(bodyIn("de", 0), QStringLiteral("0 Dienste werden überwacht"));
    EXPECT_EQ(bodyIn("es", 1), QStringLiteral("Vigilando 1 servicio"));
    EXPECT_EQ(bodyIn("es", 0), QStringLiteral("Vigilando 0 servicios"));
    // No grouping separators.
    EXPECT_EQ(bodyIn("en", 12345), QStringLiteral("Watching 12345 services"));
}

TEST(Plural, SpanishManyFallsBackToOther) {
    // Multiples of a million are "many" in Spanish, which reads like "other".
    EXPECT_EQ(bodyIn("es", 1'000'000), QStringLiteral("Vigilando 1000000 servicios"));
    EXPECT_EQ(bodyIn("es", 2'000'000), QStringLiteral("Vigilando 2000000 servicios"));
    // One past a million is an ordinary "other" again, so the text must not change on either side
    // of the boundary.
    EXPECT_EQ(bodyIn("es", 1'000'001), QStringLiteral("Vigilando 1000001 servicios"));
}

// A locale is cut down to its language: separator, region, encoding suffix and letter case make no
// difference, so de_DE.UTF-8 and de-AT both end at de.
TEST(Lookup, EachLanguageAndRegionIgnored) {
    const struct {
        const char* locale;
        // The expected localeName; an empty string marks a locale that the lookup must refuse by
        // throwing.
        const char* language;
    } cases[] = {{"de", "de"},    {"en", "en"},    {"es", "es"},          {"pl", "pl"},
                 {"de-AT", "de"}, {"de_AT", "de"}, {"es-MX", "es"},       {"pl_PL", "pl"},
                 {"en-GB", "en"}, {"EN", "en"},    {"de_DE.UTF-8", "de"}, {"sr-Latn-RS", ""}};
    for (const auto& c : cases) {
        if (*c.language == 0) {
            EXPECT_THROW(lookupAppLocalizations(QString::fromLatin1(c.locale)),
                         UnsupportedLocaleError);
            // The check below calls the lookup again, and for this row the exception would escape
            // and fail the test.
            continue;
        }
        EXPECT_EQ(lookupAppLocalizations(QString::fromLatin1(c.locale))->localeName(),
                  QString::fromLatin1(c.language))
            << c.locale;
    }
    // The catalogue speaks its language, not only carries its name.
    EXPECT_EQ(lookupAppLocalizations(QStringLiteral("de-AT"))->trayQuit(),
              QStringLiteral("Beenden"));
    EXPECT_EQ(lookupAppLocalizations(QStringLiteral("pl_PL"))->trayQuit(),
              QStringLiteral("Zakończ"));
}

TEST(Lookup, UnsupportedLocaleMessage) {
    try {
        lookupAppLocalizations(QStringLiteral("fr"));
        // Reached when nothing was thrown. FAIL also returns from the test, so the checks after
        // the catch block are then skipped.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // Catching the base class means the test passes only if callers can handle the error
        // without knowing UnsupportedLocaleError.
        const std::string message = error.what();
        const std::string prefix = "AppLocalizations.delegate failed to load unsupported locale "
                                   "\"fr\". ";
        // substr clamps the length, so a message shorter than the prefix fails the comparison
        // instead of throwing.
        EXPECT_EQ(message.substr(0, prefix.size()), prefix);
        EXPECT_GT(message.size(), prefix.size() + 10); // the sentence asking for a bug report
    }
    // The same code that made the plain lookup throw gives a usable catalogue here.
    EXPECT_EQ(lookupAppLocalizationsOrEnglish(QStringLiteral("fr"))->localeName(),
              QStringLiteral("en"));
    EXPECT_TRUE(isSupportedLocale(QStringLiteral("pl-PL")));
    EXPECT_FALSE(isSupportedLocale(QStringLiteral("fr")));
    EXPECT_FALSE(isSupportedLocale(QString()));
}

// Inputs and result of the interface rule: the chosen code, empty when the choice is left to the
// system, and the system's languages in order of preference.
struct ResolutionCase {
    const char* localeCode;
    QStringList system;
    const char* expected;
};

// Prints the inputs alone; the expected code already appears in the failed comparison.
void PrintTo(const ResolutionCase& c, std::ostream* os) {
    *os << "code '" << c.localeCode << "' system '" << c.system.join(u',').toStdString() << "'";
}

class UiLanguageTable : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(UiLanguageTable, Resolves) {
    const ResolutionCase& c = GetParam();
    EXPECT_EQ(resolveUiLanguage(QString::fromLatin1(c.localeCode), c.system),
              QString::fromLatin1(c.expected));
}

// A supported code wins over the system. An unsupported one gives English without consulting the
// system, so "fr" with de-DE resolves to "en" and not to "de".
INSTANTIATE_TEST_SUITE_P(
    Rule, UiLanguageTable,
    ::testing::Values(ResolutionCase{"", {"fr-FR"}, "en"},
                      // Only the first system language counts.
                      ResolutionCase{"", {"fr-FR", "de-DE"}, "en"},
                      ResolutionCase{"", {"de-AT"}, "de"}, ResolutionCase{"", {"es-MX"}, "es"},
                      ResolutionCase{"", {"pl-PL", "en"}, "pl"},
                      ResolutionCase{"", {"en-GB"}, "en"}, ResolutionCase{"", {}, "en"},
                      ResolutionCase{"pl", {"en-US"}, "pl"}, ResolutionCase{"de", {}, "de"},
                      // A hand-edited choice other than the four codes.
                      ResolutionCase{"fr", {"de-DE"}, "en"},
                      ResolutionCase{"xx-YY", {"de-DE"}, "en"}));

// Callers outside the interface pass a single system locale name instead of a list, yet must
// arrive at the same language for the same choice.
TEST(CatalogueOutsideUi, AgreesWithUiRule) {
    EXPECT_EQ(catalogueLanguage(QString(), QStringLiteral("fr_FR")), QStringLiteral("en"));
    EXPECT_EQ(catalogueLanguage(QString(), QStringLiteral("de_AT")), QStringLiteral("de"));
    // "C" is the POSIX default locale and carries no language, so it ends at English just like an
    // empty name.
    EXPECT_EQ(catalogueLanguage(QString(), QStringLiteral("C")), QStringLiteral("en"));
    EXPECT_EQ(catalogueLanguage(QString(), QString()), QStringLiteral("en"));
    EXPECT_EQ(catalogueLanguage(QStringLiteral("pl"), QStringLiteral("en_US")),
              QStringLiteral("pl"));
    EXPECT_EQ(catalogueLanguage(QStringLiteral("fr"), QStringLiteral("de_DE")),
              QStringLiteral("en"));
    // A forced language does not depend on the machine.
    EXPECT_EQ(catalogueOutsideUi(QStringLiteral("es"))->localeName(), QStringLiteral("es"));
    EXPECT_EQ(catalogueOutsideUi(QStringLiteral("zz"))->localeName(), QStringLiteral("en"));
}

// Texts whose four translations the screens, notifications and tray rely on.
struct TextRow {
    QString (*entry)(const AppLocalizations&);
    const char* en;
    const char* de;
    const char* es;
    const char* pl;
};

// Failures are reported from the line inside this helper, not from the row. The compared strings
// and the locale tell which row it was.
void expectRow(const TextRow& row) {
    // Texts and locales are paired by index, in an order that differs from the fields of TextRow.
    // Both arrays and the loop bound of 4 must change together.
    const char* texts[] = {row.de, row.en, row.es, row.pl};
    const char* locales[] = {"de", "en", "es", "pl"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(row.entry(*lookupAppLocalizations(QString::fromLatin1(locales[i]))),
                  QString::fromUtf8(texts[i]))
            << locales[i];
    }
}

TEST(Catalogue, FrameTrayAndDestinations) {
    // The braces fill TextRow in the order entry, English, German, Spanish, Polish. Two swapped
    // strings still compile and show up only as failed comparisons.
    const TextRow rows[] = {
        {[](const AppLocalizations& l) { return l.appTitle(); }, "Vigilo", "Vigilo", "Vigilo",
         "Vigilo"},
        {[](const AppLocalizations& l) { return l.trayShowWindow(); }, "Show window",
         "Fenster anzeigen", "Mostrar ventana", "Pokaż okno"},
        {[](const AppLocalizations& l) { return l.trayQuit(); }, "Quit", "Beenden", "Salir",
         "Zakończ"},
        {[](const AppLocalizations& l) { return l.foregroundNotifTitle(); }, "Vigilo is monitoring",
         "Vigilo überwacht", "Vigilo está supervisando", "Vigilo monitoruje"},
        {[](const AppLocalizations& l) { return l.navServices(); }, "Services", "Dienste",
         "Servicios", "Usługi"},
        {[](const AppLocalizations& l) { return l.navIncidents(); }, "Incidents", "Vorfälle",
         "Incidentes", "Incydenty"},
        {[](const AppLocalizations& l) { return l.navLogs(); }, "Logs", "Protokolle", "Registros",
         "Logi"},
        {[](const AppLocalizations& l) { return l.navSettings(); }, "Settings", "Einstellungen",
         "Ajustes", "Ustawienia"},
    };
    for (const TextRow& row : rows) {
        expectRow(row);
    }
}

TEST(Catalogue, Notifications) {
    // The address goes in as one finished string such as "h:1"; joining host and port is left to
    // the caller.
    const TextRow rows[] = {
        {[](const AppLocalizations& l) { return l.notifServiceDownTitle(QStringLiteral("NAS")); },
         "⚠️ NAS is down", "⚠️ NAS ist ausgefallen", "⚠️ NAS está caído",
         "⚠️ NAS nie działa"},
        {[](const AppLocalizations& l) { return l.notifServiceDownBody(QStringLiteral("h:1")); },
         "Cannot connect to h:1. Internet connection is working.",
         "Keine Verbindung zu h:1 möglich. Die Internetverbindung funktioniert.",
         "No se puede conectar con h:1. La conexión a Internet funciona.",
         "Nie można połączyć się z h:1. Połączenie z internetem działa."},
        {[](const AppLocalizations& l) { return l.notifServiceUpTitle(QStringLiteral("NAS")); },
         "✅ NAS is back online", "✅ NAS ist wieder online", "✅ NAS vuelve a estar en línea",
         "✅ NAS znów działa"},
        {[](const AppLocalizations& l) { return l.notifServiceUpBody(QStringLiteral("h:1")); },
         "Connection to h:1 restored.", "Verbindung zu h:1 wiederhergestellt.",
         "Conexión con h:1 restablecida.", "Połączenie z h:1 przywrócone."},
        {[](const AppLocalizations& l) { return l.notifInternetLostTitle(); },
         "📡 No Internet access", "📡 Kein Internetzugang", "📡 Sin acceso a Internet",
         "📡 Brak dostępu do internetu"},
        {[](const AppLocalizations& l) { return l.notifInternetLostBody(); },
         "This device has no Internet connection — the monitored services are not blamed for an "
         "outage meanwhile.",
         "Dieses Gerät hat keine Internetverbindung – die überwachten Dienste werden "
         "währenddessen nicht als ausgefallen gewertet.",
         "Este dispositivo no tiene conexión a Internet; mientras tanto no se culpa de la caída a "
         "los servicios supervisados.",
         "To urządzenie nie ma połączenia z internetem — monitorowane usługi nie są w tym czasie "
         "obwiniane za awarię."},
        {[](const AppLocalizations& l) { return l.notifInternetBackTitle(); }, "✅ Internet is back",
         "✅ Internet ist wieder da", "✅ Internet vuelve a funcionar", "✅ Internet znów działa"},
        {[](const AppLocalizations& l) { return l.notifInternetBackBody(); },
         "The Internet connection has been restored.",
         "Die Internetverbindung wurde wiederhergestellt.",
         "La conexión a Internet se ha restablecido.",
         "Połączenie z internetem zostało przywrócone."},
        {[](const AppLocalizations& l) { return l.notifActionAcknowledge(); }, "Acknowledge",
         "Bestätigen", "Confirmar", "Potwierdź"},
    };
    for (const TextRow& row : rows) {
        expectRow(row);
    }
    // The warning sign is U+26A0 U+FE0F, the check mark U+2705.
    const auto en = lookupAppLocalizations(QStringLiteral("en"));
    // An empty name leaves the symbol and its space at the start. They are spelled as code points
    // because the variation selector U+FE0F is hard to see in the literals above.
    EXPECT_TRUE(en->notifServiceDownTitle(QString()).startsWith(QStringView(u"\u26A0\uFE0F ")));
    EXPECT_TRUE(en->notifServiceUpTitle(QString()).startsWith(QStringView(u"\u2705 ")));
}

TEST(Catalogue, PlaceholderValuesAreInsertedUnchanged) {
    const auto en = lookupAppLocalizations(QStringLiteral("en"));
    // The value itself contains what QString::arg looks for, and it must come out exactly as
    // typed.
    EXPECT_EQ(en->notifServiceDownTitle(QStringLiteral("%1 & %2")),
              QStringLiteral("⚠️ %1 & %2 is down"));
    // Both values go in at once: a name that looks like a placeholder is not filled in turn.
    EXPECT_EQ(en->logServiceUp(QStringLiteral("\"%1 %2\""), QStringLiteral("5s")),
              QStringLiteral("Service \"%1 %2\" is back UP after 5s"));
    // The values are crossed on purpose. With chained arg calls the name "%2" would become a
    // second %2 in the text, and the duration would then fill both places, giving "Dienstes %1".
    EXPECT_EQ(lookupAppLocalizations(QStringLiteral("de"))
                  ->logServicePaused(QStringLiteral("%2"), QStringLiteral("%1")),
              QStringLiteral("Überwachung des Dienstes %2 pausiert — der laufende Vorfall wurde "
                             "nach %1 geschlossen"));
}

} // namespace

namespace {

// The machine's language is read when the process starts, so each case runs this test program
// again in a child process with the locale environment of the case; the child only reports.
TEST(SystemLanguage, FollowedByInterfaceAndOutsideCallers) {
    // The child's role. The presence of the variable decides, not its value, since an empty code
    // is a valid case. Without this branch each child would start further children.
    if (qEnvironmentVariableIsSet("VIGILO_LANGUAGE_PROBE")) {
        const QString code = qEnvironmentVariable("VIGILO_LANGUAGE_PROBE");
        // The interface, the tray and the background round (given systemPrimaryLocaleName).
        std::printf("probe:%s:%s:%s\n", qPrintable(resolveUiLanguageForSystem(code)),
                    qPrintable(catalogueOutsideUi(code)->localeName()),
                    qPrintable(catalogueLanguage(code, systemPrimaryLocaleName())));
        // The child checks nothing and passes; judging its answers is up to the parent.
        return;
    }
    const struct {
        const char* language; // LANGUAGE, the preferred-language list; empty: not set
        const char* lcAll;
        // Reaches the child as the value of VIGILO_LANGUAGE_PROBE; empty means that the system
        // decides.
        const char* localeCode;
        const char* expected;
    } cases[] = {
        {"", "de_AT.UTF-8", "", "de"},
        {"", "es_MX.UTF-8", "", "es"},
        {"", "pl_PL.UTF-8", "", "pl"},
        {"", "en_GB.UTF-8", "", "en"},
        {"", "fr_FR.UTF-8", "", "en"},
        {"fr:de", "fr_FR.UTF-8", "", "en"},
        // Desktops set LANGUAGE apart from the locale: the list's first language wins.
        {"es:de", "pl_PL.UTF-8", "", "es"},
        {"de", "en_US.UTF-8", "", "de"},
        {"", "C", "", "en"},
        {"", "en_US.UTF-8", "pl", "pl"},
        {"", "de_DE.UTF-8", "xx", "en"},
    };
    for (const auto& c : cases) {
        // Begins with the full environment so that the child keeps whatever it needs to start,
        // such as library paths, and changes just the variables that matter here.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A LANGUAGE list inherited from the desktop would outrank LC_ALL, as the es:de row shows,
        // so rows with an empty list must run without it.
        env.remove(QStringLiteral("LANGUAGE"));
        if (*c.language) {
            env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
        }
        // LC_ALL overrides LANG and the other LC_ variables, which keeps the locale of the machine
        // running the test out of the result.
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.lcAll));
        env.insert(QStringLiteral("VIGILO_LANGUAGE_PROBE"), QString::fromLatin1(c.localeCode));
        QProcess child;
        child.setProcessEnvironment(env);
        // The filter has to match this suite's name. If the suite is renamed without it, the child
        // runs no probe and every case fails.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SystemLanguage.*")});
        // Allows 30 seconds per case. A child that does not start or finish in time ends the whole
        // test, leaving later cases unrun.
        ASSERT_TRUE(child.waitForFinished(30'000));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString expected = QString::fromLatin1(c.expected);
        // Standard output also holds GoogleTest's own report, so the probe is searched for, not
        // compared whole. All three routes must agree: for es:de with pl_PL.UTF-8 the child prints
        // probe:es:es:es.
        EXPECT_TRUE(output.contains(QStringLiteral("probe:") + expected + u':' + expected + u':' +
                                    expected))
            << c.language << " " << c.lcAll << " '" << c.localeCode
            << "': " << output.toStdString();
    }
}

} // namespace
