/*
 * Joins translated pieces into two long texts: the about text from two halves around a background
 * paragraph, and the privacy policy from its translated body with one extra point worked in.
 */
#include "l10n/info_texts.h"

#include <QStringList>

QString aboutAppText(const AppLocalizations& l10n, const QString& contactEmail) {
    return aboutAppText(l10n, l10n.backgroundOperationText(), contactEmail);
}

QString aboutAppText(const AppLocalizations& l10n, const QString& backgroundParagraph,
                     const QString& contactEmail) {
    return l10n.aboutAppTextBeforeBackground() + backgroundParagraph +
           l10n.aboutAppTextAfterBackground(contactEmail);
}

QString PrivacyPolicy::bodyFor(const AppLocalizations& l10n, const QString& website) {
    return withUpdatePoint(l10n.privacyPolicyText(), l10n.privacyUpdateCheckPoint(website));
}

QString PrivacyPolicy::withUpdatePoint(const QString& policy, const QString& updatePoint) {
    const QString separator = QStringLiteral("\n\n");
    // Blocks are cut at blank lines, so if point 4 itself held a blank line, the new point would
    // land after its first block.
    const QStringList points = policy.split(separator);
    QStringList composed;
    bool inserted = false;
    for (const QString& point : points) {
        composed << point;
        // Matches the literal start of a block: "4. Data" fits, "14. Data" does not. The flag
        // keeps a second match from adding another copy.
        if (!inserted && point.startsWith(QStringLiteral("4."))) {
            composed << updatePoint;
            inserted = true;
        }
    }
    if (!inserted) {
        composed << updatePoint;
    }
    return composed.join(separator);
}
