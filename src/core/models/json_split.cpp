/*
 * Cuts a JSON array or object text into the texts of its top-level parts. Both split functions
 * drive one Scanner, whose position only moves forward: the opening bracket, parts separated by
 * commas, the closing bracket, then nothing but white space. An unclosed container or trailing
 * text makes the whole result absent. The parts are not validated, so a caller still has to parse
 * each one.
 */
#include "models/json_split.h"

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Holds a view and not a copy, so the bytes must outlive the scanner; the parts it returns are
// copies of their own.
class Scanner {
public:
    explicit Scanner(QByteArrayView text) : text_(text) {}

    void skipSpace() {
        while (pos_ < text_.size() && isSpace(text_[pos_]))
            ++pos_;
    }
    // On a mismatch only white space is consumed, so the caller can go on to test for another
    // character.
    bool take(char c) {
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool atEnd() {
        skipSpace();
        return pos_ == text_.size();
    }

    // A string starting at the current position, quotes included.
    std::optional<QByteArray> string() {
        skipSpace();
        if (pos_ >= text_.size() || text_[pos_] != '"')
            return std::nullopt;
        const qsizetype from = pos_++;
        // A backslash shields exactly one following character: in "a\"b" the inner quote does not
        // end the string, while in "a\\" the last quote does.
        bool escaped = false;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"') {
                ++pos_;
                return text_.sliced(from, pos_ - from).toByteArray();
            }
        }
        return std::nullopt;
    }

    // One value up to the next top-level ',' or the container's closing bracket (not taken).
    std::optional<QByteArray> value() {
        skipSpace();
        const qsizetype from = pos_;
        qsizetype depth = 0;
        bool inString = false;
        bool escaped = false;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (inString) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ']' || c == '}') {
                // Depth counts both kinds of bracket together. In {"a":[1,2]},3 the first comma is
                // met at depth 2 and passed over, the second at depth 0 and ends the value. The
                // ending character stays unread for the caller's take().
                if (depth == 0)
                    break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        if (pos_ == text_.size())
            return std::nullopt; // the container never closes
        qsizetype to = pos_;
        while (to > from && isSpace(text_[to - 1]))
            --to;
        return text_.sliced(from, to - from).toByteArray();
    }

private:
    QByteArrayView text_;
    qsizetype pos_ = 0;
};

} // namespace

std::optional<QList<QByteArray>> splitJsonArray(QByteArrayView text) {
    Scanner scanner(text);
    if (!scanner.take('['))
        return std::nullopt;
    QList<QByteArray> elements;
    // The empty array is tested first, because value() would stop at once on ']' and report one
    // empty element.
    if (!scanner.take(']')) {
        do {
            auto element = scanner.value();
            if (!element)
                return std::nullopt;
            elements.append(std::move(*element));
        } while (scanner.take(','));
        if (!scanner.take(']'))
            return std::nullopt;
    }
    if (!scanner.atEnd())
        return std::nullopt;
    return elements;
}

std::optional<QList<JsonMemberText>> splitJsonObject(QByteArrayView text) {
    Scanner scanner(text);
    if (!scanner.take('{'))
        return std::nullopt;
    QList<JsonMemberText> members;
    if (!scanner.take('}')) {
        do {
            auto name = scanner.string();
            if (!name || !scanner.take(':'))
                return std::nullopt;
            auto value = scanner.value();
            if (!value)
                return std::nullopt;
            // Members keep their text order, and a repeated name gives a repeated entry.
            members.append({std::move(*name), std::move(*value)});
        } while (scanner.take(','));
        if (!scanner.take('}'))
            return std::nullopt;
    }
    if (!scanner.atEnd())
        return std::nullopt;
    return members;
}
