/*
 * Builds the settings page and ties its controls to the engine. A change takes one path: a handler
 * copies the engine's current settings, alters the copy and passes it to updateSettings; the
 * settingsChanged signal then runs showSettings, which refreshes the language, the servers and the
 * two Internet switches. Texts arrive separately through applyTexts, and until its first call the
 * add-server dialog and the information pages do not open. A palette change renews the style sheet
 * and the icons later, from the event loop.
 */
#include "settings/settings_page.h"

#include "active_theme.h"
#include "app_bar.h"
#include "centered_layout.h"
#include "engine/monitor_engine.h"
#include "info/about_app_page.h"
#include "info/about_page.h"
#include "info/privacy_page.h"
#include "l10n/app_localizations.h"
#include "l10n/language_names.h"
#include "l10n/lookup_app_localizations.h"
#include "material_icons.h"
#include "screen_context.h"
#include "screen_navigator.h"
#include "settings/action_row.h"
#include "settings/add_server_dialog.h"
#include "settings/flow_grid.h"
#include "settings/icon_label.h"
#include "settings/launch_at_login_row.h"
#include "settings/number_setting.h"
#include "settings/reference_server_list.h"
#include "settings/settings_icons.h"
#include "settings/settings_section.h"
#include "settings/settings_style.h"
#include "settings/settings_switch_row.h"
#include "settings/toggle_switch.h"
#include "settings/update_check_row.h"
#include "update/deployment.h"
#include "update/update_service.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <limits>

namespace {

// The language choice: the system's language, then the four languages under their own names.
const char* const kLanguageCodes[] = {"", "pl", "en", "es", "de"};

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Divider"));
    line->setFixedHeight(1);
    return line;
}

// The restore glyph fills its box, so the label would touch it: the icon carries room after it.
constexpr int kRestoreGlyphGap = 3;

// Draws the glyph at the left of a wider transparent pixmap, once for normal and once for
// double-density screens. With size 18 and gap 3 the pixmaps are 21 by 18 and 42 by 36 device
// pixels.
QIcon glyphWithGapAfter(char32_t glyph, const QColor& color, int size, int gap) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap padded(qRound((size + gap) * ratio), qRound(size * ratio));
        // Set before painting, so the painter works in logical units and the glyph lands at the
        // same place and size in both pixmaps.
        padded.setDevicePixelRatio(ratio);
        padded.fill(Qt::transparent);
        QPainter painter(&padded);
        painter.drawPixmap(0, 0, MaterialIcons::pixmap(glyph, color, size, ratio));
        painter.end();
        icon.addPixmap(padded);
    }
    return icon;
}

QPushButton* iconButton(const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setIconSize({18, 18});
    button->setAutoDefault(false);
    return button;
}

// A row with an icon, a title and, below or beside it, its own content.
QWidget* infoRow(char32_t icon, QLabel* title, QWidget* trailing, QWidget* below, QWidget* parent) {
    // The title and the optional widgets arrive with another parent; adding them to the row's
    // layouts moves them under the row, which then deletes them.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(16);
    layout->addWidget(new IconLabel(icon, 22, IconLabel::Tint::onSurfaceVariant, row), 0,
                      below ? Qt::AlignTop : Qt::AlignVCenter);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    title->setObjectName(QStringLiteral("ListTitle"));
    texts->addWidget(title);
    if (below) {
        texts->addWidget(below);
    }
    layout->addLayout(texts, 1);
    if (trailing) {
        layout->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    return row;
}

} // namespace

SettingsPage::SettingsPage(const ScreenContext& context, QWidget* parent)
    : QWidget(parent), engine_(context.engine), context_(context) {
    // The controls must exist first: showSettings and the lines after it use their pointers
    // unchecked.
    build();
    showSettings();
    // Filled once: afterwards the fields show what the user typed, stored or not.
    downRetry_->field()->setText(QString::number(engine_.settings().downRetryIntervalSeconds));
    // Filling either field fires textChanged and so commitNumbers, which sends nothing because the
    // number equals the one in force.
    timeout_->field()->setText(QString::number(engine_.settings().connectTimeoutSeconds));
    // showSettings leaves the number fields alone, so a settings change from elsewhere does not
    // overwrite half-typed text.
    connect(&engine_, &MonitorEngine::settingsChanged, this, &SettingsPage::showSettings);
}

// Defined here because the header just forward-declares AppLocalizations, and deleting the
// unique_ptr's object needs the complete type.
SettingsPage::~SettingsPage() = default;

void SettingsPage::build() {
    setStyleSheet(settingsStyleSheet());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* appBar = new AppBar(this);
    title_ = appBar->addTitle();
    layout->addWidget(appBar);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget(scroll);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(kSectionGap);
    // The sections' own width is the content width W.
    sections_ = new FlowGrid(kSectionGap, kTwoColumnWidth, column);
    columnLayout->addWidget(sections_);
    columnLayout->addStretch(1);
    scroll->setWidget(column);
    auto* body = new CenteredPage(
        scroll,
        [columnLayout](const QMargins& insets) { columnLayout->setContentsMargins(insets); },
        kMaxContentWidth, 16, 24, this);
    layout->addWidget(body, 1);

    // General: language and launch at login.
    general_ = new SettingsSection(SettingsIcons::tune, this);
    languageLabel_ = new QLabel(general_);
    language_ = new QComboBox(general_);
    // The styled delegate lets the list take the theme's item rules (the default one draws menu
    // items in the platform's highlight).
    language_->setItemDelegate(new QStyledItemDelegate(language_));
    languageLabel_->setBuddy(language_);
    // The code travels as item data: the handler below stores it and showSettings searches for it,
    // so labels can change freely, as applyTexts does for entry 0.
    for (const char* code : kLanguageCodes) {
        language_->addItem(languageDisplayName(QString::fromLatin1(code)),
                           QString::fromLatin1(code));
    }
    general_->content()->addWidget(languageLabel_);
    general_->content()->addWidget(language_);
    launchAtLogin_ = new LaunchAtLoginRow(context_.launchAtLogin, general_);
    general_->content()->addWidget(launchAtLogin_);
    // activated reports a choice by the user, not setCurrentIndex, so showSettings can select an
    // entry without coming back here. Picking the entry already in force sends nothing.
    connect(language_, &QComboBox::activated, this, [this](int index) {
        AppSettings settings = engine_.settings();
        settings.localeCode = language_->itemData(index).toString();
        if (settings != engine_.settings()) {
            engine_.updateSettings(settings);
        }
    });

    // Monitoring: the two numbers, side by side from 360 wide.
    monitoring_ = new SettingsSection(SettingsIcons::monitorHeart, this);
    auto* numbers = new FlowGrid(20, 360, monitoring_);
    numbers->setBottomAligned(true);
    downRetry_ = new NumberSetting(numbers);
    timeout_ = new NumberSetting(numbers);
    numbers->addItem(downRetry_);
    numbers->addItem(timeout_);
    monitoring_->content()->addWidget(numbers);
    for (NumberSetting* setting : {downRetry_, timeout_}) {
        // Runs on every change of the text, with no wait for Enter. Typing 15 as the retry
        // interval passes through 1, which is below the minimum of 5 and ignored, and then takes
        // 15; typing 60 passes through 6, which is sent first if it differs from the interval in
        // force.
        connect(setting->field(), &QLineEdit::textChanged, this, &SettingsPage::commitNumbers);
    }

    // Reference servers.
    referenceServers_ = new SettingsSection(SettingsIcons::dns, this);
    serversExplanation_ = new QLabel(referenceServers_);
    serversExplanation_->setObjectName(QStringLiteral("Subdued"));
    serversExplanation_->setWordWrap(true);
    servers_ = new ReferenceServerList(referenceServers_);
    addServer_ = iconButton(QStringLiteral("Tonal"), referenceServers_);
    restoreDefaults_ = iconButton(QStringLiteral("TextButton"), referenceServers_);
    // The padded icon is 21 wide; the square size from iconButton would scale it down.
    restoreDefaults_->setIconSize({18 + kRestoreGlyphGap, 18});
    auto* serverButtons = new QHBoxLayout();
    serverButtons->setSpacing(8);
    serverButtons->addWidget(addServer_);
    serverButtons->addWidget(restoreDefaults_);
    serverButtons->addStretch(1);
    referenceServers_->content()->addWidget(serversExplanation_);
    referenceServers_->content()->addWidget(servers_);
    referenceServers_->content()->addLayout(serverButtons);
    connect(servers_, &ReferenceServerList::deleteRequested, this, &SettingsPage::deleteServer);
    connect(addServer_, &QPushButton::clicked, this, &SettingsPage::addServer);
    connect(restoreDefaults_, &QPushButton::clicked, this, &SettingsPage::restoreServerDefaults);

    // Internet connection: two independent switches.
    internet_ = new SettingsSection(SettingsIcons::wifi, this);
    notifyNoInternet_ = new SettingsSwitchRow(internet_);
    noInternetIncidents_ = new SettingsSwitchRow(internet_);
    internet_->content()->addWidget(notifyNoInternet_);
    internet_->content()->addWidget(divider(internet_));
    internet_->content()->addWidget(noInternetIncidents_);
    // The settings are copied at click time, not when the page is built, so the other fields keep
    // their latest values.
    connect(notifyNoInternet_->toggle(), &ToggleSwitch::clicked, this, [this](bool on) {
        AppSettings settings = engine_.settings();
        settings.notifyNoInternet = on;
        engine_.updateSettings(settings);
    });
    connect(noInternetIncidents_->toggle(), &ToggleSwitch::clicked, this, [this](bool on) {
        AppSettings settings = engine_.settings();
        settings.noInternetIncidents = on;
        engine_.updateSettings(settings);
    });

    // Information & help: links on the left; version, update check and contact on the right.
    information_ = new SettingsSection(SettingsIcons::helpOutline, this);
    infoColumns_ = new FlowGrid(32, 0, information_);
    auto* links = new QWidget(infoColumns_);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    linksLayout->setSpacing(2);
    aboutAppLink_ = new ActionRow(SettingsIcons::infoOutline, links);
    privacyLink_ = new ActionRow(SettingsIcons::shield, links);
    aboutAuthorLink_ = new ActionRow(SettingsIcons::person, links);
    int which = 0;
    for (ActionRow* link : {aboutAppLink_, privacyLink_, aboutAuthorLink_}) {
        linksLayout->addWidget(link);
        // which is captured by value, so each link keeps its own number: 0, 1 and 2 in list order.
        // openInformationPage switches on them, so the order of this list and its cases must
        // change together.
        connect(link, &ActionRow::clicked, this, [this, which] { openInformationPage(which); });
        ++which;
    }
    linksLayout->addStretch(1);
    auto* about = new QWidget(infoColumns_);
    auto* aboutLayout = new QVBoxLayout(about);
    aboutLayout->setContentsMargins(0, 0, 0, 0);
    aboutLayout->setSpacing(2);
    versionTitle_ = new QLabel(about);
    version_ = new QLabel(about);
    version_->setObjectName(QStringLiteral("Subdued"));
    version_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    aboutLayout->addWidget(infoRow(SettingsIcons::sell, versionTitle_, version_, nullptr, about));
    update_ = new UpdateCheckRow(about);
    aboutLayout->addWidget(update_);
    aboutLayout->addWidget(divider(about));
    contactTitle_ = new QLabel(about);
    auto* contactBody = new QWidget(about);
    auto* contactLayout = new QVBoxLayout(contactBody);
    contactLayout->setContentsMargins(0, 0, 0, 0);
    contactLayout->setSpacing(2);
    contactRequest_ = new QLabel(contactBody);
    contactRequest_->setObjectName(QStringLiteral("Subdued"));
    contactRequest_->setWordWrap(true);
    contactAddress_ = new QLabel(Deployment::ofThisBuild().contactEmail, contactBody);
    // Selectable and copyable, reachable from the keyboard, but not a link.
    contactAddress_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
    contactAddress_->setFocusPolicy(Qt::StrongFocus);
    contactLayout->addWidget(contactRequest_);
    contactLayout->addWidget(contactAddress_);
    aboutLayout->addWidget(
        infoRow(SettingsIcons::mailOutline, contactTitle_, nullptr, contactBody, about));
    aboutLayout->addStretch(1);
    infoColumns_->addItem(links);
    infoColumns_->addItem(about);
    information_->content()->addWidget(infoColumns_);
    connect(sections_, &FlowGrid::twoColumnsChanged, infoColumns_, &FlowGrid::setTwoColumns);

    sections_->addItem(general_);
    sections_->addItem(monitoring_);
    sections_->addItem(referenceServers_);
    sections_->addItem(internet_);
    sections_->addItem(information_, true);

    repaintButtonIcons();
    // The version as the platform reports it (set by the program before the window is built).
    const QString version = QCoreApplication::applicationVersion();
    // An application that reports no version falls back to the one compiled in.
    version_->setText(version.isEmpty() ? QStringLiteral(VIGILO_VERSION) : version);
}

QList<SettingsSection*> SettingsPage::sectionCards() const {
    return {general_, monitoring_, referenceServers_, internet_, information_};
}

// The icons are pixmaps with the colour painted in, so they do not follow the style sheet and are
// redrawn after a scheme change.
void SettingsPage::repaintButtonIcons() {
    const ColorScheme& scheme = activeColorScheme();
    addServer_->setIcon(MaterialIcons::icon(SettingsIcons::add, scheme.onSecondaryContainer, 18));
    restoreDefaults_->setIcon(
        glyphWithGapAfter(SettingsIcons::restore, scheme.primary, 18, kRestoreGlyphGap));
}

void SettingsPage::applyTexts(const AppLocalizations& texts, const QString& language) {
    // A set of texts the page owns, since the dialog and the information pages open later, when
    // the reference passed in may be gone.
    texts_ = lookupAppLocalizationsOrEnglish(language);
    languageCode_ = language;
    title_->setText(texts.navSettings());
    general_->setTitle(texts.sectionGeneral());
    languageLabel_->setText(texts.language());
    language_->setAccessibleName(texts.language());
    // The one entry whose label is translated; the others keep the names given in build.
    language_->setItemText(0, texts.systemDefault());
    launchAtLogin_->applyTexts(texts);
    monitoring_->setTitle(texts.sectionSettingsMonitoring());
    downRetry_->setLabel(texts.downRetryLabel());
    timeout_->setLabel(texts.timeoutLabel());
    referenceServers_->setTitle(texts.sectionReferenceServers());
    serversExplanation_->setText(texts.referenceServersExplanation());
    servers_->setDeleteText(texts.deleteAction());
    addServer_->setText(texts.addServer());
    restoreDefaults_->setText(texts.restoreDefaults());
    internet_->setTitle(texts.sectionInternet());
    notifyNoInternet_->setTexts(texts.notifyNoInternet(), texts.notifyNoInternetExplanation());
    noInternetIncidents_->setTexts(texts.noInternetIncidents(),
                                   texts.noInternetIncidentsExplanation());
    information_->setTitle(texts.sectionInfo());
    aboutAppLink_->setTitle(texts.aboutApp());
    privacyLink_->setTitle(texts.privacy());
    aboutAuthorLink_->setTitle(texts.aboutAuthor());
    versionTitle_->setText(texts.appVersion());
    version_->setAccessibleName(texts.appVersion());
    update_->applyTexts(texts, language);
    contactTitle_->setText(texts.contact());
    contactRequest_->setText(texts.contactRequest());
    contactAddress_->setAccessibleName(texts.contact());
    // openPage_ turns null when the page is deleted, and the cast of null gives null, so a closed
    // page is skipped. The cast goes sideways from QWidget to ShellPage, which needs dynamic_cast.
    if (auto* page = dynamic_cast<ShellPage*>(openPage_.data())) {
        page->applyTexts(texts, language);
    }
}

void SettingsPage::showSettings() {
    const AppSettings& settings = engine_.settings();
    // A stored code that matches no entry shows entry 0; the setting itself is not changed.
    int choice = 0;
    for (int i = 0; i < language_->count(); ++i) {
        if (language_->itemData(i).toString() == settings.localeCode) {
            choice = i;
        }
    }
    language_->setCurrentIndex(choice);
    servers_->setServers(settings.reliableServers);
    notifyNoInternet_->toggle()->setChecked(settings.notifyNoInternet);
    noInternetIncidents_->toggle()->setChecked(settings.noInternetIncidents);
}

// Checks both fields whichever one changed, and gathers what qualifies into one update.
void SettingsPage::commitNumbers() {
    // A value qualifies when it is a whole number in range and differs from the one in force;
    // anything else is ignored silently and the field keeps what the user typed.
    const auto parse = [](const QLineEdit* field, int minimum) -> std::optional<int> {
        bool ok = false;
        // Empty text, 5.5 and 12a fail to parse, while surrounding spaces are dropped.
        const qint64 value = field->text().trimmed().toLongLong(&ok);
        // Parsing in 64 bits lets the range check see a large number whole: 3000000000 exceeds
        // 2147483647 and is refused before the narrowing to int. Beyond 64 bits ok is false.
        if (!ok || value < minimum || value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return int(value);
    };
    AppSettings settings = engine_.settings();
    bool taken = false;
    if (const auto retry = parse(downRetry_->field(), 5);
        retry && *retry != settings.downRetryIntervalSeconds) {
        settings.downRetryIntervalSeconds = *retry;
        taken = true;
    }
    if (const auto timeout = parse(timeout_->field(), 1);
        timeout && *timeout != settings.connectTimeoutSeconds) {
        settings.connectTimeoutSeconds = *timeout;
        taken = true;
    }
    if (taken) {
        engine_.updateSettings(settings);
    }
}

// Removes one server by its position in the list. The rows are not touched here; they follow
// through settingsChanged and showSettings.
void SettingsPage::deleteServer(int index) {
    AppSettings settings = engine_.settings();
    // Keeps the last server from being deleted, whatever the button's state, and drops an index
    // outside the list: with three servers 0 to 2 pass, with one server none does.
    if (settings.reliableServers.size() <= 1 || index < 0 ||
        index >= settings.reliableServers.size()) {
        return;
    }
    settings.reliableServers.removeAt(index);
    engine_.updateSettings(settings);
}

// Replaces the whole list, so servers the user added go too; the other settings stay.
void SettingsPage::restoreServerDefaults() {
    AppSettings settings = engine_.settings();
    settings.reliableServers = ReliableServer::defaults();
    engine_.updateSettings(settings);
}

AddServerDialog* SettingsPage::addServerDialog() const {
    return dialog_;
}

void SettingsPage::addServer() {
    // dialog_ clears itself when the dialog is deleted, so this allows one dialog at a time;
    // without texts there is nothing to label it with.
    if (dialog_ || !texts_) {
        return;
    }
    dialog_ = new AddServerDialog(*texts_, engine_.settings().reliableServers, window());
    // Deletion is deferred to the event loop, so the handlers below can still read the dialog
    // after it closes.
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &QDialog::accepted, this, [this] {
        // The current settings are read again here, because they may have changed while the dialog
        // was open. No result means nothing is added.
        if (const auto server = dialog_->result()) {
            AppSettings settings = engine_.settings();
            settings.reliableServers.append(*server);
            engine_.updateSettings(settings);
        }
    });
    // finished follows both acceptance and cancelling, so the keyboard focus returns to the button
    // either way. The button as context drops the connection if it is deleted first.
    connect(dialog_, &QDialog::finished, addServer_, [this] { addServer_->setFocus(); });
    dialog_->open();
}

void SettingsPage::openInformationPage(int which) {
    if (!texts_) {
        return;
    }
    QWidget* page = nullptr;
    switch (which) {
    case 0:
        page = new AboutAppPage(context_.navigator);
        break;
    case 1:
        page = new PrivacyPage(context_.navigator);
        break;
    // Stands for 2, the author link, and for any other number.
    default:
        page = new AboutPage(context_.navigator);
        break;
    }
    // Texts come before the push, so the page is not shown unlabelled. The cast is used unchecked:
    // every page made above must be a ShellPage.
    dynamic_cast<ShellPage*>(page)->applyTexts(*texts_, languageCode_);
    // A weak pointer that does not keep the page alive; a later applyTexts reaches the page last
    // opened.
    openPage_ = page;
    context_.navigator.push(page);
}

void SettingsPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The lambda runs later, from the event loop, and for palette changes alone; other events stop
    // inside the helper.
    restyleOnPaletteChange(this, event, [this] {
        servers_->repaintIcons();
        repaintButtonIcons();
    });
}
