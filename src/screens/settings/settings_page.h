#pragma once

#include "shell_page.h"
#include <QPointer>
#include <QWidget>
#include <memory>

class ActionRow;
class AddServerDialog;
class AppLocalizations;
class FlowGrid;
class LaunchAtLoginRow;
class MonitorEngine;
class NumberSetting;
class QComboBox;
class QLabel;
class QPushButton;
class ReferenceServerList;
class SettingsSection;
class SettingsSwitchRow;
class UpdateCheckRow;
struct ScreenContext;

// The settings destination: language, launch at login, the two numbers of monitoring, the
// reference servers, the Internet-watch switches, and the information section (links to the
// information pages, version, update check, contact). Every change goes to the engine at once;
// there is nothing to save. Sections share rows two by two from a content width of 880.
class SettingsPage : public QWidget, public ShellPage {
    Q_OBJECT
public:
    static constexpr int kMaxContentWidth = 1160;
    static constexpr int kTwoColumnWidth = 880;
    static constexpr int kSectionGap = 20;

    explicit SettingsPage(const ScreenContext& context, QWidget* parent = nullptr);
    ~SettingsPage() override;

    void applyTexts(const AppLocalizations& texts, const QString& language) override;

    // Opens the add-server dialog (the "Add server" button does this); the server it returns is
    // appended.
    void addServer();
    // The dialog open now, or null.
    AddServerDialog* addServerDialog() const;

    QComboBox* languageChoice() const { return language_; }
    LaunchAtLoginRow* launchAtLoginRow() const { return launchAtLogin_; }
    NumberSetting* downRetrySetting() const { return downRetry_; }
    NumberSetting* timeoutSetting() const { return timeout_; }
    ReferenceServerList* serverList() const { return servers_; }
    QPushButton* addServerButton() const { return addServer_; }
    QPushButton* restoreDefaultsButton() const { return restoreDefaults_; }
    SettingsSwitchRow* notifyNoInternetRow() const { return notifyNoInternet_; }
    SettingsSwitchRow* noInternetIncidentsRow() const { return noInternetIncidents_; }
    ActionRow* aboutAppLink() const { return aboutAppLink_; }
    ActionRow* privacyLink() const { return privacyLink_; }
    ActionRow* aboutAuthorLink() const { return aboutAuthorLink_; }
    UpdateCheckRow* updateRow() const { return update_; }
    QLabel* versionLabel() const { return version_; }
    QLabel* contactAddress() const { return contactAddress_; }
    FlowGrid* sections() const { return sections_; }
    QList<SettingsSection*> sectionCards() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void showSettings();
    void commitNumbers();
    void deleteServer(int index);
    void restoreServerDefaults();
    void repaintButtonIcons();
    void openInformationPage(int which);

    MonitorEngine& engine_;
    const ScreenContext& context_;
    std::unique_ptr<AppLocalizations> texts_;
    QString languageCode_;
    QLabel* title_ = nullptr;
    FlowGrid* sections_ = nullptr;
    FlowGrid* infoColumns_ = nullptr;
    SettingsSection* general_ = nullptr;
    SettingsSection* monitoring_ = nullptr;
    SettingsSection* referenceServers_ = nullptr;
    SettingsSection* internet_ = nullptr;
    SettingsSection* information_ = nullptr;
    QLabel* languageLabel_ = nullptr;
    QComboBox* language_ = nullptr;
    LaunchAtLoginRow* launchAtLogin_ = nullptr;
    NumberSetting* downRetry_ = nullptr;
    NumberSetting* timeout_ = nullptr;
    QLabel* serversExplanation_ = nullptr;
    ReferenceServerList* servers_ = nullptr;
    QPushButton* addServer_ = nullptr;
    QPushButton* restoreDefaults_ = nullptr;
    SettingsSwitchRow* notifyNoInternet_ = nullptr;
    SettingsSwitchRow* noInternetIncidents_ = nullptr;
    ActionRow* aboutAppLink_ = nullptr;
    ActionRow* privacyLink_ = nullptr;
    ActionRow* aboutAuthorLink_ = nullptr;
    QLabel* versionTitle_ = nullptr;
    QLabel* version_ = nullptr;
    UpdateCheckRow* update_ = nullptr;
    QLabel* contactTitle_ = nullptr;
    QLabel* contactRequest_ = nullptr;
    QLabel* contactAddress_ = nullptr;
    QPointer<AddServerDialog> dialog_;
    // The information page pushed from here, which follows the interface's language.
    QPointer<QWidget> openPage_;
};
