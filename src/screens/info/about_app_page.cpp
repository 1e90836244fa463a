/*
 * Turns one long localised text into a page of headed blocks. The text is cut at blank lines, and
 * each block gives a heading label and, if anything follows its first line, a paragraph below it.
 * InfoScreen::applyTexts empties the column before it calls fill, so the labels are built anew on
 * each call.
 */
#include "info/about_app_page.h"

#include "desktop_platform.h"
#include "l10n/app_localizations.h"
#include "l10n/info_texts.h"
#include "update/deployment.h"
#include <QLabel>
#include <QVBoxLayout>

AboutAppPage::AboutAppPage(ScreenNavigator& navigator, QWidget* parent)
    : InfoScreen(navigator, kMaxContentWidth, parent) {}

QString AboutAppPage::titleFrom(const AppLocalizations& texts) const {
    return texts.aboutApp();
}

// Reads the labels back from the widget tree by the object name that fill gives them, so no second
// list has to be kept in step.
QStringList AboutAppPage::headings() const {
    QStringList found;
    for (const QLabel* label : findChildren<QLabel*>(QStringLiteral("InfoHeading"))) {
        found << label->text();
    }
    return found;
}

void AboutAppPage::fill(QVBoxLayout* column, const AppLocalizations& texts, const QString&) {
    const QString text = aboutAppText(texts, DesktopPlatform::backgroundOperationText(texts),
                                      Deployment::ofThisBuild().contactEmail);
    const QStringList blocks = text.split(QStringLiteral("\n\n"));
    for (int i = 0; i < blocks.size(); ++i) {
        // A block "A\nB\nC" gives the heading "A" and the body "B\nC"; without a line break the
        // whole block is the heading and no paragraph is added.
        const qsizetype lineEnd = blocks[i].indexOf(QLatin1Char('\n'));
        const QString heading = lineEnd < 0 ? blocks[i] : blocks[i].left(lineEnd);
        const QString body = lineEnd < 0 ? QString() : blocks[i].mid(lineEnd + 1);
        if (i > 0) {
            column->addSpacing(20);
        }
        auto* title = new QLabel(heading);
        title->setObjectName(QStringLiteral("InfoHeading"));
        title->setWordWrap(true);
        column->addWidget(title);
        if (!body.isEmpty()) {
            column->addSpacing(4);
            auto* paragraph = new QLabel(body);
            paragraph->setObjectName(QStringLiteral("InfoBody"));
            paragraph->setWordWrap(true);
            paragraph->setTextInteractionFlags(Qt::TextSelectableByMouse);
            column->addWidget(paragraph);
        }
    }
}
