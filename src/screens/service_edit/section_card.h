#pragma once

#include <QFrame>

class HeadingLabel;
class QLabel;
class QVBoxLayout;

// A card of a form: an icon in the primary colour and the section's title as its heading, the
// section's content below.
class SectionCard : public QFrame {
    Q_OBJECT
public:
    SectionCard(char32_t icon, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    QString title() const;
    QVBoxLayout* body() const { return body_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void repaintIcon();

    char32_t icon_;
    QLabel* iconLabel_;
    HeadingLabel* heading_;
    QVBoxLayout* body_;
};
