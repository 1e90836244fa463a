#pragma once

#include <QFrame>
#include <QLabel>

class QVBoxLayout;

// A heading that assistive technology reads as a heading (role Heading, named by its text).
class SectionHeading : public QLabel {
    Q_OBJECT
public:
    explicit SectionHeading(QWidget* parent = nullptr);
};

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
    SectionHeading* heading_;
    QVBoxLayout* body_;
};
