/*
 * Turns the argument list into a CommandLineRequest and supplies the help text; nothing here
 * prints or exits. parseCommandLine runs parseArguments, which registers the program's options
 * beside Qt's, lets QCommandLineParser split the arguments and then checks which combinations make
 * sense. The resulting error text goes through printable on its way out. The first problem found
 * ends the work, and action then still has its default, desktop, so a caller has to look at error
 * before action.
 */
#include "command_line_options.h"

#include <QCommandLineParser>

namespace {

// Options of QGuiApplication; the second list's take a value ("-platform xcb", "-style=Fusion").
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
// A Qt option in neither list is refused as unknown. One that takes a value but stood among the
// flags would leave that value behind as a positional argument, which is refused too.
const char* const kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name",   "qmljsdebugger"};

// QCommandLineOption expects a value only when it has a value name, so leaving valueName empty
// makes a flag.
QCommandLineOption hidden(const QString& name, const QString& valueName = {}) {
    QCommandLineOption option(name, QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// The argument as the user typed it for an unknown option name ("--bogus" for "bogus").
QString typedArgument(const QStringList& arguments, const QString& name) {
    // Index 0 is the program's name and can't be the option.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // What follows "--" is positional, so the unknown option must stand before it.
        if (argument == QLatin1String("--"))
            break;
        QString bare = argument;
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        // For "--bogus=3" bare is "bogus=3" and its part before "=" is "bogus", which matches, so
        // the whole "--bogus=3" is returned. The dash test keeps a plain word "bogus" from
        // matching.
        if (bare.section(QLatin1Char('='), 0, 0) == name && argument.startsWith(QLatin1Char('-')))
            return argument;
    }
    return name;
}

// "Missing value after '-platform'." -> "missing value after '-platform'"
QString asMessage(QString text) {
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // An empty text has no first character to change.
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// An error stays one printable line: control characters of what the user typed are written as
// escapes ("\n", "\x1b").
QString printable(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        // Newline and tab are control characters as well, so they have to be tested before the
        // general case. That one pads to two hex digits: character 7 becomes "\x07", character 27
        // "\x1b".
        if (c == QLatin1Char('\n'))
            shown += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            shown += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// Declared ahead because parseCommandLine calls it; the body follows in the second unnamed
// namespace block, which is the same namespace within this source file.
CommandLineRequest parseArguments(const QStringList& arguments);

} // namespace

// Escaping here, at the single exit, covers each error parseArguments can return, including those
// that quote the parser's own text.
CommandLineRequest parseCommandLine(const QStringList& arguments) {
    CommandLineRequest request = parseArguments(arguments);
    request.error = printable(request.error);
    return request;
}

namespace {

CommandLineRequest parseArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words; "-h" stays the short help.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Only help has a one-letter name; "-v" is not registered and ends as an unknown option.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption round(QStringLiteral("background-round"));
    const QCommandLineOption list(QStringLiteral("list"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption exportCsv(QStringLiteral("export"), QString(),
                                       QStringLiteral("incidents|logs"));
    parser.addOptions({help, version, round, list, json, exportCsv});
    for (const char* flag : kQtFlags)
        parser.addOption(hidden(QString::fromLatin1(flag)));
    for (const char* option : kQtOptionsWithValue)
        parser.addOption(hidden(QString::fromLatin1(option), QStringLiteral("value")));

    CommandLineRequest request;
    // The parser takes the first entry for the program's name, so an empty list gets one and then
    // reads as a call without options.
    const QStringList withName =
        arguments.isEmpty() ? QStringList{QStringLiteral("vigilo")} : arguments;
    // parse() only reports a failure, where process() would print the message and exit by itself.
    if (!parser.parse(withName)) {
        // Of several unknown options the first is named. If there is none, the failure is of
        // another kind, such as "-platform" as the last argument without its value, and the
        // parser's text is used.
        const QStringList unknown = parser.unknownOptionNames();
        request.error = unknown.isEmpty() ? asMessage(parser.errorText())
                                          : QStringLiteral("unknown option '%1'")
                                                .arg(typedArgument(withName, unknown.first()));
        return request;
    }
    // This stands before the help check, so "vigilo --help extra" is an error and not a request
    // for help.
    if (!parser.positionalArguments().isEmpty()) {
        request.error =
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
        return request;
    }
    // Help, then version, win over the checks below: "--help --list --export logs" shows the help
    // although the last two exclude each other.
    if (parser.isSet(help)) {
        request.action = CommandLineRequest::Action::help;
        return request;
    }
    if (parser.isSet(version)) {
        request.action = CommandLineRequest::Action::version;
        return request;
    }
    // isSet is true once however often an option is given: "--list --list" counts 1 and passes,
    // "--list --export logs" counts 2 and is refused.
    const int actions =
        int(parser.isSet(round)) + int(parser.isSet(list)) + int(parser.isSet(exportCsv));
    if (actions > 1) {
        request.error = QStringLiteral("--background-round, --list and --export go alone");
        return request;
    }
    // Reached with at most one action, so this catches --json alone, with --background-round and
    // with --export.
    if (parser.isSet(json) && !parser.isSet(list)) {
        request.error = QStringLiteral("--json goes with --list");
        return request;
    }
    if (parser.isSet(round)) {
        request.action = CommandLineRequest::Action::backgroundRound;
    } else if (parser.isSet(list)) {
        request.action = CommandLineRequest::Action::list;
        request.json = parser.isSet(json);
    } else if (parser.isSet(exportCsv)) {
        // There is one value for each time --export was given and the last wins: "--export
        // incidents --export logs" exports the logs. isSet was true and parse() succeeded, so the
        // list is not empty.
        const QStringList kinds = parser.values(exportCsv);
        const QString kind = kinds.last();
        // The comparison is exact, so "Logs" is refused.
        if (kind != QLatin1String("incidents") && kind != QLatin1String("logs")) {
            request.error =
                QStringLiteral("--export takes 'incidents' or 'logs', not '%1'").arg(kind);
            return request;
        }
        request.action = CommandLineRequest::Action::exportCsv;
        request.exportKind = kind;
    }
    // With no options, or with Qt's alone, the request is still as constructed and means the
    // desktop program.
    return request;
}

} // namespace

// Written by hand and not generated from the parser, so a change to the options in parseArguments
// has to be repeated here.
QString commandLineUsage() {
    return QStringLiteral(
        "Usage: vigilo [--background-round | --list [--json] | --export incidents|logs |\n"
        "               --help | --version]\n"
        "Watches the availability of TCP services and reports outages.\n"
        "\n"
        "Options:\n"
        "  --background-round  Check every enabled service once without a window, record\n"
        "                      outages in the event log, show the usual notifications and\n"
        "                      exit. Meant for a systemd user timer or cron, so services are\n"
        "                      watched while the desktop program is not running. Exits with\n"
        "                      status 0 on success and 1 on failure.\n"
        "  --list              Print every service with its status, latency and last check\n"
        "                      as a table, and exit.\n"
        "  --json              With --list: one JSON object per service and line instead.\n"
        "  --export <kind>     Print the incidents ('incidents') or the event log ('logs')\n"
        "                      as CSV, newest first, and exit.\n"
        "  -h, --help          Show this help and exit.\n"
        "      --version       Show the version and exit.\n"
        "\n"
        "--list and --export only read the stored state: they work without a display and\n"
        "beside a running desktop program or background round.\n"
        "Without options the desktop program starts.\n");
}
