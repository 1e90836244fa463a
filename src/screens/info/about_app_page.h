#pragma once

#include "info/info_screen.h"

// About the app: the about-the-app text, each block a heading and its body.
class AboutAppPage : public InfoScreen {
    Q_OBJECT
public:
    static constexpr int kMaxContentWidth = 880;
    explicit AboutAppPage(ScreenNavigator& navigator, QWidget* parent = nullptr);

    // The headings shown now, in order.
    QStringList headings() const;

protected:
    QString titleFrom(const AppLocalizations& texts) const override;
    void fill(QVBoxLayout* column, const AppLocalizations& texts, const QString& language) override;
};
