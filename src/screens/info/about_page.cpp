/*
 * Fills the page from a MakerDetails value: the organisation as a large title, the author below it
 * when there is one, then icon rows for e-mail, telephone and country. The value is fixed at
 * construction, while the country is asked for again with the language of each applyTexts call. An
 * empty author or row text is left out together with its spacing or icon.
 */
#include "info/about_page.h"

#include "l10n/app_localizations.h"
#include "settings/icon_label.h"
#include "settings/settings_icons.h"
#include "update/deployment.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AboutPage::AboutPage(ScreenNavigator& navigator, QWidget* parent)
    : AboutPage(navigator, Deployment::ofThisBuild().maker, parent) {}

AboutPage::AboutPage(ScreenNavigator& navigator, MakerDetails maker, QWidget* parent)
    : InfoScreen(navigator, kMaxContentWidth, parent), maker_(std::move(maker)) {}

QString AboutPage::titleFrom(const AppLocalizations& texts) const {
    return texts.aboutAuthor();
}

void AboutPage::fill(QVBoxLayout* column, const AppLocalizations&, const QString& language) {
    auto* organisation = new QLabel(maker_.organisation);
    organisation->setObjectName(QStringLiteral("LargeTitle"));
    organisation->setWordWrap(true);
    column->addWidget(organisation);
    if (!maker_.author.isEmpty()) {
        column->addSpacing(4);
        auto* author = new QLabel(maker_.author);
        author->setObjectName(QStringLiteral("MediumTitle"));
        column->addWidget(author);
    }
    column->addSpacing(16);
    // The third value says whether the text can be selected: the contact details can, the country
    // cannot.
    const std::tuple<char32_t, QString, bool> rows[] = {
        {SettingsIcons::mailOutline, maker_.email, true},
        {SettingsIcons::phone, maker_.phone, true},
        {SettingsIcons::locationOn, maker_.country(language), false},
    };
    for (const auto& [icon, text, selectable] : rows) {
        if (text.isEmpty()) {
            continue;
        }
        // The row is a layout nested one level deep in the column, which is as deep as
        // InfoScreen::applyTexts clears; widgets in a deeper layout would survive that clearing.
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 4, 0, 4);
        row->setSpacing(12);
        row->addWidget(new IconLabel(icon, 20, IconLabel::Tint::onSurfaceVariant));
        auto* label = new QLabel(text);
        label->setObjectName(QStringLiteral("InfoBody"));
        label->setAccessibleName(text);
        if (selectable) {
            // Selectable and copyable, reachable from the keyboard, but not a link.
            label->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
            label->setFocusPolicy(Qt::StrongFocus);
        }
        row->addWidget(label, 1);
        column->addLayout(row);
    }
}
