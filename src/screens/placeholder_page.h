#pragma once

#include <QWidget>

class QLabel;
class CenteredPage;

// Stands for a destination whose page is not built yet: an app bar with the destination's
// label and its icon in a card of the centred column.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    PlaceholderPage(char32_t icon, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    QString title() const;
    CenteredPage* body() const { return body_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void repaintIcon();

    char32_t icon_;
    QLabel* title_ = nullptr;
    QLabel* iconLabel_;
    QLabel* cardTitle_;
    CenteredPage* body_;
};
