#pragma once

#include <QList>
#include <QToolButton>
#include <functional>

class QMenu;

// A toolbar button that shows an icon, the current option's label and a drop-down arrow, and
// opens a menu of the options; each entry carries a check mark, visible for the current option
// only, so that the labels line up. Choosing an entry calls the chosen action with its value.
class ToolbarMenuButton : public QToolButton {
    Q_OBJECT
public:
    struct Option {
        int value;
        QString label;
    };

    ToolbarMenuButton(char32_t icon, QWidget* parent = nullptr);

    void setOptions(const QList<Option>& options, int current);
    void setOnSelected(std::function<void(int)> onSelected) { onSelected_ = std::move(onSelected); }
    void setToolTipText(const QString& text);
    int current() const { return current_; }
    QMenu* optionsMenu() const { return menu_; }
    // Icons follow the theme's colours.
    void restyle();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildMenu();

    char32_t icon_;
    QMenu* menu_;
    QList<Option> options_;
    int current_ = 0;
    std::function<void(int)> onSelected_;
};
