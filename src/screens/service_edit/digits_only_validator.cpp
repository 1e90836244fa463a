/*
 * Filters the input in place and accepts whatever remains, even nothing.
 */
#include "service_edit/digits_only_validator.h"

QValidator::State DigitsOnlyValidator::validate(QString& input, int& pos) const {
    QString digits;
    digits.reserve(input.size());
    // Counts the digits kept before the cursor: "8a0" with pos 2 gives 1.
    int newPos = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits.append(c);
            if (i < pos)
                ++newPos;
        }
    }
    input = digits;
    pos = newPos;
    return Acceptable;
}
