#pragma once

#include <QWidget>

class QLabel;
class ToggleSwitch;

// A list row with a title, a line of explanation below it and a switch at its end. The switch
// carries the title as its accessible name and the explanation as its description; clicking the
// texts operates it as well.
class SettingsSwitchRow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsSwitchRow(QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& subtitle);
    ToggleSwitch* toggle() const { return toggle_; }
    QString title() const;
    QString subtitle() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* title_;
    QLabel* subtitle_;
    ToggleSwitch* toggle_;
};
