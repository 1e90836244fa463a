#pragma once

#include <QAbstractButton>

class BusySpinner;
class IconLabel;
class QLabel;

// A clickable list row: an icon, a title, an optional line below it, and at its end a chevron
// (or a spinner while busy). Rounded when hovered or focused; Space and Enter activate it.
class ActionRow : public QAbstractButton {
    Q_OBJECT
public:
    ActionRow(char32_t icon, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    QString title() const;
    QString subtitle() const;
    // Spinner instead of the chevron; a busy row cannot be clicked.
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }
    // No chevron (the row does nothing when clicked).
    void setChevronVisible(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void updateAccessibleTexts();

    QLabel* title_;
    QLabel* subtitle_;
    IconLabel* chevron_;
    BusySpinner* spinner_;
    bool busy_ = false;
    bool chevronVisible_ = true;
};
