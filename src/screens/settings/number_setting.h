#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// A label above a field that takes digits only; the label is also the field's accessible name.
class NumberSetting : public QWidget {
    Q_OBJECT
public:
    explicit NumberSetting(QWidget* parent = nullptr);

    void setLabel(const QString& label);
    QLineEdit* field() const { return field_; }

private:
    QLabel* label_;
    QLineEdit* field_;
};
