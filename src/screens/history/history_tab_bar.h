#pragma once

#include <QTabBar>

// The "Current" / "Archive" tabs: each tab takes an equal share of the width and shows its
// symbol beside its label, centred, with the selected tab underlined in the primary colour.
class HistoryTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit HistoryTabBar(QWidget* parent = nullptr);
    void setGlyphs(QList<char32_t> glyphs);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<char32_t> glyphs_;
};
