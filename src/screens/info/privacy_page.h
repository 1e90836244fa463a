#pragma once

#include "info/info_screen.h"

class QLabel;

// The privacy policy: points 1 to 6 with point 4a (the update check) after point 4.
class PrivacyPage : public InfoScreen {
    Q_OBJECT
public:
    static constexpr int kMaxContentWidth = 880;
    explicit PrivacyPage(ScreenNavigator& navigator, QWidget* parent = nullptr);

    QString policyText() const;

protected:
    QString titleFrom(const AppLocalizations& texts) const override;
    void fill(QVBoxLayout* column, const AppLocalizations& texts, const QString& language) override;

private:
    QString policy_;
};
