#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

// The top-level parts of a JSON array or object text, each as its own text, found without
// reading the values: one part that cannot be read (a lone surrogate escape, a number beyond
// the double range, a broken value) does not hide the others. Nesting is followed with a
// counter, not by recursion, so no depth of input can exhaust the stack.

// The elements of an array text, trimmed of white space; absent when the text is not an array.
std::optional<QList<QByteArray>> splitJsonArray(QByteArrayView text);

struct JsonMemberText {
    QByteArray name;  // the member name as JSON string text, quotes included
    QByteArray value; // the value's text, trimmed of white space
};

// The members of an object text; absent when the text is not an object.
std::optional<QList<JsonMemberText>> splitJsonObject(QByteArrayView text);
