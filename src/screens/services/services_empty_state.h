#pragma once

#include <QWidget>

class AppLocalizations;
class QLabel;
class QPushButton;

// Shown instead of the services while there are none: a server-rack icon, "No services yet",
// the hint, and a button that adds the first service. Centred, at most 420 wide.
class ServicesEmptyState : public QWidget {
    Q_OBJECT
public:
    explicit ServicesEmptyState(QWidget* parent = nullptr);
    void applyTexts(const AppLocalizations& texts);
    void restyle();
    QPushButton* addButton() const { return add_; }
    QLabel* title() const { return title_; }

signals:
    void addRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* icon_;
    QLabel* title_;
    QLabel* text_;
    QPushButton* add_;
    bool restyling_ = false;
};
