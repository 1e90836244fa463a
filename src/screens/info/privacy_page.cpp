/*
 * Shows the policy as a single selectable label, built from the localised texts and this build's
 * website host. The same string is kept in policy_, so policyText returns what the label was last
 * given and is empty until the first applyTexts.
 */
#include "info/privacy_page.h"

#include "l10n/app_localizations.h"
#include "l10n/info_texts.h"
#include "update/deployment.h"
#include <QLabel>
#include <QVBoxLayout>

PrivacyPage::PrivacyPage(ScreenNavigator& navigator, QWidget* parent)
    : InfoScreen(navigator, kMaxContentWidth, parent) {}

QString PrivacyPage::titleFrom(const AppLocalizations& texts) const {
    return texts.privacy();
}

QString PrivacyPage::policyText() const {
    return policy_;
}

void PrivacyPage::fill(QVBoxLayout* column, const AppLocalizations& texts, const QString&) {
    // A build without a website names none; the point still says what the check would do.
    policy_ = PrivacyPolicy::bodyFor(texts, Deployment::ofThisBuild().websiteHost);
    auto* body = new QLabel(policy_);
    body->setObjectName(QStringLiteral("InfoBody"));
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(body);
}
