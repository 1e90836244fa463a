#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

// The bar at the top of a page: 56 high, the surface colour with a hairline below (the style
// sheet's "AppBar"), and a row the page fills: a title, a leading back button, trailing actions.
class AppBar : public QWidget {
    Q_OBJECT
public:
    // Margins of the row: 16 at both ends; 8 beside a round button, whose own padding makes
    // up the rest.
    explicit AppBar(QWidget* parent, int leftMargin = 16, int rightMargin = 16);

    QHBoxLayout* row() const { return row_; }
    // Adds the page's title (the style sheet's "AppBarTitle") to the row.
    QLabel* addTitle(int stretch = 0);

private:
    QHBoxLayout* row_;
};
