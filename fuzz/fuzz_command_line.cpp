// Arguments as main() receives them (separated by NUL bytes here): reading them never crashes,
// gives either one request or one error, and gives the same answer every time.

#include "command_line_options.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool sameRequest(const CommandLineRequest& a, const CommandLineRequest& b) {
    return a.action == b.action && a.json == b.json && a.exportKind == b.exportKind &&
           a.error == b.error;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList arguments{QStringLiteral("vigilo")};
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QByteArray& argument : bytes.split('\0'))
        arguments.append(QString::fromLocal8Bit(argument));

    const CommandLineRequest request = parseCommandLine(arguments);
    using Action = CommandLineRequest::Action;
    if (!request.error.isEmpty()) {
        if (request.action != Action::desktop || request.error.contains(QLatin1Char('\n')))
            std::abort(); // an error is one line and asks for nothing else
    } else {
        if (request.json && request.action != Action::list)
            std::abort();
        if ((request.action == Action::exportCsv) !=
            (request.exportKind == QLatin1String("incidents") ||
             request.exportKind == QLatin1String("logs")))
            std::abort();
    }
    if (!sameRequest(request, parseCommandLine(arguments)))
        std::abort();
    return 0;
}
