#pragma once

#include "info/info_screen.h"
#include "update/maker_details.h"

// About the author: the maker's organisation, the author's name, and rows with the address, the
// telephone number (both selectable, not links) and the country in the interface language.
class AboutPage : public InfoScreen {
    Q_OBJECT
public:
    static constexpr int kMaxContentWidth = 720;
    // maker: this build's details unless a test gives others.
    explicit AboutPage(ScreenNavigator& navigator, QWidget* parent = nullptr);
    AboutPage(ScreenNavigator& navigator, MakerDetails maker, QWidget* parent = nullptr);

protected:
    QString titleFrom(const AppLocalizations& texts) const override;
    void fill(QVBoxLayout* column, const AppLocalizations& texts, const QString& language) override;

private:
    MakerDetails maker_;
};
