/*
 * Returns one constant style sheet whose rules select by object name, so widgets must carry
 * exactly these names to be styled.
 */
#include "history_page_style.h"

QString historyPageStyle() {
    return QStringLiteral(R"(
QLabel#EmptyMessage { color: palette(placeholder-text); font-size: 15px; }
QToolButton#IconButton, QToolButton#CsvExportButton { border: none; border-radius: 20px; }
QToolButton#IconButton:hover, QToolButton#CsvExportButton:hover,
QToolButton#IconButton:focus, QToolButton#CsvExportButton:focus { background: palette(alternate-base); }
)");
}
