#pragma once

#include "settings/action_row.h"
#include <QString>
#include <memory>

class AppLocalizations;
class UpdateService;

// "Check for updates": clicking the row reads the website's version manifest and offers the
// download page in the browser, or says that this is the newest version. One check at a time
// (the row is busy meanwhile); every failure gives the same message. A build without a website
// host says that update checks are not set up and does nothing when clicked.
class UpdateCheckRow : public ActionRow {
    Q_OBJECT
public:
    explicit UpdateCheckRow(QWidget* parent = nullptr);
    ~UpdateCheckRow() override;

    void applyTexts(const AppLocalizations& texts, const QString& language);
    // Replaces the service of this build (tests); before the first check.
    void setService(std::unique_ptr<UpdateService> service);
    UpdateService& service();

signals:
    // A check has finished and its dialog or message is up.
    void checkFinished();

private:
    void checkForUpdates();
    void updateSubtitle();

    std::unique_ptr<UpdateService> service_;
    std::unique_ptr<AppLocalizations> texts_;
    QString language_;
};
