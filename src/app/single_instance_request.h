#pragma once

#include <QByteArray>

// What a second launch sends the running program: the line "show". The running program answers
// each request with the line "shown".
inline const QByteArray kSingleInstanceShowRequest = QByteArrayLiteral("show\n");
inline const QByteArray kSingleInstanceShowAnswer = QByteArrayLiteral("shown\n");

// What a connection sent so far. Complete lines are taken off the front of buffer: each "show"
// line counts as one request; any other line, or more than a short line's worth of bytes without
// a line end, makes the request malformed and the connection is dropped.
struct SingleInstanceRequests {
    int showRequests = 0;
    bool malformed = false;
};
SingleInstanceRequests takeSingleInstanceRequests(QByteArray& buffer);

// The longest a request line may grow before its end has come.
constexpr qsizetype kMaxSingleInstanceRequestLine = 64;
