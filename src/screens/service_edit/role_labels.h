#pragma once

#include <QLabel>

// Labels that assistive technology reads for what they are, named by their text: a heading,
// and a message that alerts the user (announced when it appears).
class HeadingLabel : public QLabel {
    Q_OBJECT
public:
    explicit HeadingLabel(QWidget* parent = nullptr);
};

class AlertLabel : public QLabel {
    Q_OBJECT
public:
    explicit AlertLabel(QWidget* parent = nullptr);
    // Shows the message and announces it; an empty message hides the label.
    void setMessage(const QString& message);
};
