#pragma once

#include "shell_page.h"
#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;
class ScreenNavigator;

// Frame of a read-only page pushed over the shell: a title bar whose back arrow (or Escape, or
// Alt+Left) returns to the page below, and a scrolling column centred at the page's maximum
// width. Subclasses fill the column in applyTexts, which the settings page calls again when the
// interface's language changes.
class InfoScreen : public QWidget, public ShellPage {
    Q_OBJECT
public:
    InfoScreen(ScreenNavigator& navigator, int maxContentWidth, QWidget* parent = nullptr);

    void applyTexts(const AppLocalizations& texts, const QString& language) override;
    QString title() const;
    QToolButton* backButton() const { return back_; }

protected:
    // The page's own title and content in texts' language.
    virtual QString titleFrom(const AppLocalizations& texts) const = 0;
    virtual void fill(QVBoxLayout* column, const AppLocalizations& texts,
                      const QString& language) = 0;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void goBack();
    void repaintBackIcon();

    ScreenNavigator& navigator_;
    QLabel* title_ = nullptr;
    QToolButton* back_;
    QWidget* column_;
    QVBoxLayout* columnLayout_;
};
