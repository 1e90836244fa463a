#pragma once

#include "models/service_config.h"
#include "screen_context.h"
#include "service_edit/delete_service_dialog.h"
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class AlertLabel;
class AppLocalizations;
class CenteredPage;
class FormField;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class QScrollArea;
class QToolButton;
class QVariantAnimation;
class SectionCard;
class SwitchRow;
class HostPortRow;

// Adds a service or edits one, as a screen pushed over the shell: the connection (name, host,
// port), monitoring (enabled, interval) and alerts (notification, sound, repeated alarm and its
// interval), saved through the engine's editing operations. The screen pops itself from the
// navigator when it is done (saved, deleted, cancelled or left with Escape).
class ServiceEditScreen : public QWidget {
    Q_OBJECT
public:
    // existing: the service to edit, or none to add a new one. language: "de", "en", "es", "pl".
    ServiceEditScreen(const ScreenContext& context, const QString& language,
                      std::optional<ServiceConfig> existing, QWidget* parent = nullptr);
    ~ServiceEditScreen() override;

    bool isEditing() const { return existing_.has_value(); }
    // A save or a delete is under way (the delete confirmation included): the form is locked
    // and the screen cannot be left.
    bool isBusy() const { return busy_; }
    bool isSaving() const { return saving_; }
    QString errorMessage() const;
    // The last repeat interval of at least 5 seconds that the form held while its field was
    // shown; saved when the field is hidden.
    int lastValidRepeatInterval() const { return lastValidRepeatInterval_; }
    // The open delete confirmation, if any.
    DeleteServiceDialog* deleteDialog() const { return deleteDialog_; }

public slots:
    // Validates every shown field; saves when all are valid, else moves the focus to the first
    // invalid field. Ignored while busy.
    void save();
    // Asks to delete the edited service. Ignored while busy or when adding.
    void requestDelete();
    // The back action: closes the screen without saving, unless busy.
    void goBack();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildAppBar();
    void buildForm();
    void buildBottomBar();
    void applyTexts();
    void applyColors();
    void fillFrom(const ServiceConfig& config);
    void connectFlow();
    void updateAlertControls();
    void validateShown(FormField* field);
    bool validateAll();
    void revealInvalidField();
    void scrollToFocused();
    ServiceConfig buildRecord() const;
    void setBusy(bool busy, bool saving);
    void setErrorMessage(const QString& message);
    void runSave(const ServiceConfig& record);
    void deleteAnswered(bool yes);
    void close();
    bool repeatIntervalShown() const;

    ScreenContext context_;
    std::unique_ptr<AppLocalizations> texts_;
    const std::optional<ServiceConfig> existing_;
    // Whether the engine already holds the new service (an add whose store write failed): a
    // second save then updates it instead of adding it twice.
    bool addedOnce_ = false;
    bool busy_ = false;
    bool saving_ = false;
    bool closed_ = false;
    bool applyingColors_ = false;
    // The id a new service was first saved under.
    QString newId_;
    int lastValidRepeatInterval_ = 60;

    QLabel* title_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* delete_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* form_ = nullptr;
    SectionCard* connection_ = nullptr;
    SectionCard* monitoring_ = nullptr;
    SectionCard* alerts_ = nullptr;
    FormField* name_ = nullptr;
    FormField* host_ = nullptr;
    FormField* port_ = nullptr;
    FormField* interval_ = nullptr;
    FormField* repeatInterval_ = nullptr;
    HostPortRow* hostPort_ = nullptr;
    QLabel* hostNote_ = nullptr;
    SwitchRow* enabled_ = nullptr;
    SwitchRow* notify_ = nullptr;
    SwitchRow* sound_ = nullptr;
    SwitchRow* repeatAlarm_ = nullptr;
    QWidget* bottomBar_ = nullptr;
    AlertLabel* error_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* save_ = nullptr;
    QVariantAnimation* spinner_ = nullptr;
    // Off while busy, so that Escape reaches the delete confirmation.
    QList<QShortcut*> backShortcuts_;
    QPointer<DeleteServiceDialog> deleteDialog_;
    // Where the keyboard focus was when the form locked; it goes back there when it unlocks.
    QPointer<QWidget> focusBeforeBusy_;
};
