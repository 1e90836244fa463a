#pragma once

#include <QValidator>

// Keeps only the digits 0-9 of what is typed or pasted: "8a0" becomes "80", a letter typed
// alone changes nothing.
class DigitsOnlyValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
