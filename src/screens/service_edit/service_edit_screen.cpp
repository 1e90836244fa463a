/*
 * Edits one service, new or existing, in a scrolling form between an app bar and a bottom bar.
 * Saving validates the fields, collects a record, locks the form and hands the record to the
 * engine on the next turn of the event loop; deleting asks in a dialog first. Both then unlock the
 * form and either show an error or pop the screen. Two flags guard these paths: busy_ while a save
 * or the delete question is pending, and closed_ once the screen has asked to be popped.
 */
#include "service_edit/service_edit_screen.h"

#include "active_theme.h"
#include "centered_layout.h"
#include "engine/monitor_engine.h"
#include "l10n/app_localizations.h"
#include "l10n/lookup_app_localizations.h"
#include "material_icons.h"
#include "screen_navigator.h"
#include "service_edit/delete_service_dialog.h"
#include "service_edit/digits_only_validator.h"
#include "service_edit/form_field.h"
#include "service_edit/host_port_row.h"
#include "service_edit/role_labels.h"
#include "service_edit/section_card.h"
#include "service_edit/service_form_rules.h"
#include "service_edit/switch_row.h"
#include "util/host_input.h"
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace ServiceFormRules;

namespace {

namespace Icons {
constexpr char32_t arrowBack = 0xe5c4;
constexpr char32_t check = 0xe5ca;
constexpr char32_t deleteBin = 0xe872;
constexpr char32_t dns = 0xe875;
constexpr char32_t monitorHeart = 0xeaa2;
constexpr char32_t notifications = 0xe7f4;
} // namespace Icons

// The example in the host field: a name under the domain kept for documentation.
const QString kHostHint = QStringLiteral("server.example.com");
const QString kPortHint = QStringLiteral("443");
constexpr int kScrollDurationMs = 200;
constexpr int kIconPx = 18;

// Keeps the alpha channel, which the translucent hover and disabled colours need and
// QColor::name() drops by default.
QString css(const QColor& color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// A small ring with a gap, turned by angle degrees: the progress indicator of the save button.
QIcon spinnerIcon(const QColor& color, int angle, qreal devicePixelRatio) {
    const int size = kIconPx;
    // The pixmap is sized in physical pixels while the drawing uses logical ones: at a ratio of 2
    // it holds 36 by 36 pixels and is still painted as 18 by 18.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, 2.2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // drawArc() counts in sixteenths of a degree, counter-clockwise. The span of 270 leaves a
    // quarter of the ring open, and the negated start turns it clockwise as angle grows.
    painter.drawArc(QRectF(2.5, 2.5, size - 5, size - 5), -angle * 16, 270 * 16);
    return QIcon(pixmap);
}

} // namespace

ServiceEditScreen::ServiceEditScreen(const ScreenContext& context, const QString& language,
                                     std::optional<ServiceConfig> existing, QWidget* parent)
    : QWidget(parent), context_(context), texts_(lookupAppLocalizationsOrEnglish(language)),
      existing_(std::move(existing)) {
    setObjectName(QStringLiteral("ServiceEditScreen"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildAppBar();
    buildForm();
    buildBottomBar();
    connectFlow();
    // Filling comes after connecting, so the handlers for switches and the repeat interval see the
    // initial values. No field shows an error yet, because setText() does not emit textEdited.
    fillFrom(existing_.value_or(ServiceConfig{}));
    if (!existing_) {
        // A new service starts with an empty port that shows the hint, instead of the default
        // record's number.
        port_->edit()->clear();
    }
    applyTexts();
    applyColors();
    // Needed even after filling: toggled is not emitted for a switch whose filled value equals the
    // state it already had.
    updateAlertControls();

    // The shortcuts act only while the focus is inside this screen. The back shortcuts are kept in
    // a list so that setBusy() can switch them off; the save shortcut is not, and save() itself
    // returns while busy.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Back)})
        backShortcuts_.append(new QShortcut(keys, this, this, &ServiceEditScreen::goBack,
                                            Qt::WidgetWithChildrenShortcut));
    new QShortcut(QKeySequence::Save, this, this, &ServiceEditScreen::save,
                  Qt::WidgetWithChildrenShortcut);
    // ScreenNavigator::push() gives the focus to the screen, and the proxy passes it on to the
    // name field.
    setFocusProxy(name_->edit());
}

ServiceEditScreen::~ServiceEditScreen() = default;

void ServiceEditScreen::buildAppBar() {
    auto* appBar = new QWidget(this);
    appBar->setObjectName(QStringLiteral("AppBar"));
    appBar->setAttribute(Qt::WA_StyledBackground);
    appBar->setFixedHeight(56);
    auto* bar = new QHBoxLayout(appBar);
    bar->setContentsMargins(8, 0, 8, 0);
    bar->setSpacing(8);
    back_ = new QToolButton(appBar);
    back_->setObjectName(QStringLiteral("BackButton"));
    back_->setAutoRaise(true);
    back_->setIconSize(QSize(22, 22));
    back_->setFixedSize(40, 40);
    back_->setFocusPolicy(Qt::StrongFocus);
    connect(back_, &QToolButton::clicked, this, &ServiceEditScreen::goBack);
    title_ = new QLabel(appBar);
    title_->setObjectName(QStringLiteral("AppBarTitle"));
    bar->addWidget(back_);
    bar->addWidget(title_, 1);
    delete_ = new QToolButton(appBar);
    delete_->setObjectName(QStringLiteral("DeleteButton"));
    delete_->setAutoRaise(true);
    delete_->setIconSize(QSize(22, 22));
    delete_->setFixedSize(40, 40);
    delete_->setFocusPolicy(Qt::StrongFocus);
    // The button is created in either case and only hidden when adding, so applyTexts(),
    // applyColors() and setBusy() can use it without a null check.
    delete_->setVisible(isEditing());
    connect(delete_, &QToolButton::clicked, this, &ServiceEditScreen::requestDelete);
    bar->addWidget(delete_);
    layout()->addWidget(appBar);
}

void ServiceEditScreen::buildForm() {
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("ServiceForm"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The keyboard moves between the fields, and the area follows the focus.
    scroll_->setFocusPolicy(Qt::NoFocus);
    form_ = new QWidget(scroll_);
    auto* column = new QVBoxLayout(form_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    connection_ = new SectionCard(Icons::dns, form_);
    name_ = new FormField(QStringLiteral("service-name"), connection_);
    // Host and port are created without a parent here, and the HostPortRow constructor adopts
    // both.
    host_ = new FormField(QStringLiteral("service-host"));
    port_ = new FormField(QStringLiteral("service-port"));
    hostPort_ = new HostPortRow(host_, port_, connection_);
    hostNote_ = new QLabel(connection_);
    hostNote_->setObjectName(QStringLiteral("FieldNote"));
    hostNote_->setWordWrap(true);
    connection_->body()->addWidget(name_);
    connection_->body()->addWidget(hostPort_);
    connection_->body()->addWidget(hostNote_);
    host_->edit()->setPlaceholderText(kHostHint);
    host_->edit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText |
                                       Qt::ImhUrlCharactersOnly);
    port_->edit()->setPlaceholderText(kPortHint);

    monitoring_ = new SectionCard(Icons::monitorHeart, form_);
    enabled_ = new SwitchRow(monitoring_);
    enabled_->setObjectName(QStringLiteral("service-enabled"));
    interval_ = new FormField(QStringLiteral("service-interval"), monitoring_);
    monitoring_->body()->addWidget(enabled_);
    monitoring_->body()->addWidget(interval_);

    alerts_ = new SectionCard(Icons::notifications, form_);
    notify_ = new SwitchRow(alerts_);
    notify_->setObjectName(QStringLiteral("service-notify"));
    auto* divider = new QFrame(alerts_);
    divider->setObjectName(QStringLiteral("Divider"));
    divider->setFixedHeight(1);
    sound_ = new SwitchRow(alerts_);
    sound_->setObjectName(QStringLiteral("service-sound"));
    repeatAlarm_ = new SwitchRow(alerts_);
    repeatAlarm_->setObjectName(QStringLiteral("service-repeat-alarm"));
    repeatInterval_ = new FormField(QStringLiteral("service-repeat-interval"), alerts_);
    alerts_->body()->addWidget(notify_);
    alerts_->body()->addWidget(divider);
    alerts_->body()->addWidget(sound_);
    alerts_->body()->addWidget(repeatAlarm_);
    alerts_->body()->addWidget(repeatInterval_);

    // The check interval is left out because its Enter key depends on whether the repeat interval
    // is shown; updateAlertControls() sets it.
    for (FormField* field : {name_, host_, port_})
        field->edit()->setEnterKeyType(Qt::EnterKeyNext);
    repeatInterval_->edit()->setEnterKeyType(Qt::EnterKeyDone);
    for (FormField* field : {port_, interval_, repeatInterval_}) {
        // The validator only strips characters that are not digits. Empty text still passes it, so
        // emptiness and range are left to validateShown().
        field->edit()->setValidator(new DigitsOnlyValidator(field->edit()));
        field->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    }
    column->addWidget(connection_);
    column->addWidget(monitoring_);
    column->addWidget(alerts_);
    column->addStretch(1);
    // The scroll area takes ownership of the form. The form's layout must be installed before this
    // call, or its content would not show.
    scroll_->setWidget(form_);
    auto* body =
        new CenteredPage(scroll_, CenteredPage::viewportInsets(scroll_), 720, 16, 24, this);
    // QLayout::addWidget() takes no stretch factor, hence the cast to the layout type the
    // constructor installed. The stretch gives the form the height that the two bars leave.
    static_cast<QVBoxLayout*>(layout())->addWidget(body, 1);

    // Keyboard order follows the form from top to bottom, the bottom bar last.
    QWidget* order[] = {name_->edit(), host_->edit(),     port_->edit(),
                        enabled_,      interval_->edit(), notify_,
                        sound_,        repeatAlarm_,      repeatInterval_->edit()};
    // setTabOrder() links one pair at a time, so each pair starts with the widget that ended the
    // one before.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Must run after buildForm(), because the tab order continues from the repeat interval created
// there.
void ServiceEditScreen::buildBottomBar() {
    bottomBar_ = new QWidget(this);
    bottomBar_->setObjectName(QStringLiteral("BottomBar"));
    auto* outer = new QVBoxLayout(bottomBar_);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* line = new QFrame(bottomBar_);
    line->setObjectName(QStringLiteral("Divider"));
    line->setFixedHeight(1);
    outer->addWidget(line);

    auto* content = new QWidget(bottomBar_);
    auto* rows = new QVBoxLayout(content);
    rows->setSpacing(8);
    error_ = new AlertLabel(content);
    error_->setObjectName(QStringLiteral("SaveError"));
    rows->addWidget(error_);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(8);
    buttons->addStretch(1);
    cancel_ = new QPushButton(content);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->setFlat(true);
    save_ = new QPushButton(content);
    save_->setObjectName(QStringLiteral("SaveButton"));
    save_->setIconSize(QSize(kIconPx, kIconPx));
    buttons->addWidget(cancel_);
    buttons->addWidget(save_);
    rows->addLayout(buttons);
    // The insets become the margins of the rows alone; the divider lies outside this content and
    // keeps the full width of the bar.
    auto* centred = new CenteredPage(
        content, [rows](const QMargins& insets) { rows->setContentsMargins(insets); }, 720, 12, 12,
        bottomBar_);
    outer->addWidget(centred);
    layout()->addWidget(bottomBar_);

    connect(cancel_, &QPushButton::clicked, this, &ServiceEditScreen::goBack);
    connect(save_, &QPushButton::clicked, this, &ServiceEditScreen::save);
    setTabOrder(repeatInterval_->edit(), cancel_);
    setTabOrder(cancel_, save_);

    spinner_ = new QVariantAnimation(this);
    spinner_->setStartValue(0);
    spinner_->setEndValue(360);
    spinner_->setDuration(900);
    // Loops until setBusy() stops it; each new angle replaces the save button's icon.
    spinner_->setLoopCount(-1);
    connect(spinner_, &QVariantAnimation::valueChanged, this, [this](const QVariant& angle) {
        save_->setIcon(
            spinnerIcon(activeColorScheme().onSurface, angle.toInt(), devicePixelRatioF()));
    });
}

void ServiceEditScreen::connectFlow() {
    // Enter moves on: name -> host -> port -> interval -> repeat interval (when shown) -> save.
    connect(name_->edit(), &QLineEdit::returnPressed, host_->edit(),
            [this] { host_->edit()->setFocus(); });
    connect(host_->edit(), &QLineEdit::returnPressed, port_->edit(),
            [this] { port_->edit()->setFocus(); });
    connect(port_->edit(), &QLineEdit::returnPressed, interval_->edit(),
            [this] { interval_->edit()->setFocus(); });
    // The switches are read when Enter is pressed, so the step follows their current state.
    connect(interval_->edit(), &QLineEdit::returnPressed, this, [this] {
        if (repeatIntervalShown())
            repeatInterval_->edit()->setFocus();
        else
            save();
    });
    connect(repeatInterval_->edit(), &QLineEdit::returnPressed, this, &ServiceEditScreen::save);

    // A field validates itself on every change the user makes.
    for (FormField* field : {host_, port_, interval_, repeatInterval_}) {
        // textEdited is emitted for the user's changes only, so text set by the program does not
        // raise a message.
        connect(field->edit(), &QLineEdit::textEdited, this,
                [this, field] { validateShown(field); });
    }
    // Remembers the newest valid repeat interval while its field is shown. An invalid text leaves
    // the earlier value in place, and buildRecord() falls back on it when the field is hidden.
    connect(repeatInterval_->edit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!repeatIntervalShown())
            return;
        if (validateInterval(text) == FieldError::none)
            lastValidRepeatInterval_ = clampedWholeNumber(text);
    });
    connect(notify_, &QCheckBox::toggled, this, &ServiceEditScreen::updateAlertControls);
    connect(repeatAlarm_, &QCheckBox::toggled, this, &ServiceEditScreen::updateAlertControls);
}

void ServiceEditScreen::fillFrom(const ServiceConfig& config) {
    name_->edit()->setText(config.name);
    host_->edit()->setText(config.host);
    port_->edit()->setText(QString::number(config.port));
    interval_->edit()->setText(QString::number(config.intervalSeconds));
    // A stored repeat interval below the minimum is replaced by the default, so the form neither
    // shows it nor writes it back.
    lastValidRepeatInterval_ = config.repeatIntervalSeconds >= kMinimumIntervalSeconds
                                   ? config.repeatIntervalSeconds
                                   : kDefaultRepeatIntervalSeconds;
    repeatInterval_->edit()->setText(QString::number(lastValidRepeatInterval_));
    enabled_->setChecked(config.enabled);
    notify_->setChecked(config.notify);
    sound_->setChecked(config.sound);
    repeatAlarm_->setChecked(config.repeatAlarm);
}

void ServiceEditScreen::applyTexts() {
    const AppLocalizations& t = *texts_;
    title_->setText(isEditing() ? t.editService() : t.addService());
    back_->setToolTip(t.backAction());
    back_->setAccessibleName(t.backAction());
    delete_->setToolTip(t.deleteAction());
    delete_->setAccessibleName(t.deleteAction());
    connection_->setTitle(t.sectionConnection());
    name_->setLabel(t.nameOptionalLabel());
    host_->setLabel(t.hostLabel());
    port_->setLabel(t.portLabel());
    hostNote_->setText(t.hostUrlNote());
    monitoring_->setTitle(t.sectionServiceMonitoring());
    enabled_->setText(t.monitoringEnabled());
    interval_->setLabel(t.checkIntervalLabel());
    interval_->setNote(t.minimumFiveSeconds());
    alerts_->setTitle(t.sectionAlerts());
    notify_->setText(t.showNotification());
    sound_->setText(t.playSound());
    repeatAlarm_->setText(t.repeatAlarm());
    repeatInterval_->setLabel(t.repeatIntervalLabel());
    repeatInterval_->setNote(t.minimumFiveSeconds());
    cancel_->setText(t.cancel());
    save_->setText(saving_ ? t.saving() : t.save());
    save_->setAccessibleName(save_->text());
}

void ServiceEditScreen::applyColors() {
    const ColorScheme& s = activeColorScheme();
    QColor disabled = s.onSurface;
    disabled.setAlphaF(0.38);
    QColor disabledBorder = s.onSurface;
    disabledBorder.setAlphaF(0.12);
    // On the child that holds everything, so that setting it never re-enters this screen.
    const QString sheet =
        QStringLiteral(
            "QLabel#FieldNote { color: %1; font-size: 12px; }"
            "QLabel#FieldError { color: %2; font-size: 12px; }"
            "QLabel#FieldLabel { color: %1; }"
            "QLabel#SaveError { color: %2; }"
            "QLineEdit[invalid=\"true\"] { border: 2px solid %2; }"
            "QToolButton { border: none; border-radius: 20px; background: transparent; }"
            "QToolButton:hover { background: %3; }"
            "QToolButton:focus { background: %3; border: 2px solid %4; }"
            "QWidget#BottomBar { background: %5; }"
            "QLabel:disabled, QLineEdit:disabled, QLabel#FieldLabel:disabled,"
            " QLabel#FieldNote:disabled { color: %6; }"
            "QLineEdit:disabled { border-color: %7; }"
            "QPushButton[flat=\"true\"]:disabled { color: %6; background: transparent; }")
            .arg(css(s.onSurfaceVariant), css(s.error),
                 css(QColor(s.onSurface.red(), s.onSurface.green(), s.onSurface.blue(), 20)),
                 css(s.primary), css(s.surface), css(disabled), css(disabledBorder));
    // A widget's style sheet also applies to its descendants, so setting it on the direct children
    // reaches the form and both bars.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setStyleSheet(sheet);
    back_->setIcon(MaterialIcons::icon(Icons::arrowBack, s.onSurface, 22));
    QIcon bin = MaterialIcons::icon(Icons::deleteBin, s.error, 22);
    delete_->setIcon(bin);
    // While saving, the icon belongs to the spinner; setBusy() restores the check mark afterwards.
    if (!saving_)
        save_->setIcon(MaterialIcons::icon(Icons::check, s.onPrimary, kIconPx));
}

void ServiceEditScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // applyColors() sets style sheets itself, and the flag keeps a style change that arrives
    // during that call from starting it again.
    if (event->type() == QEvent::StyleChange && !applyingColors_) {
        applyingColors_ = true;
        applyColors();
        applyingColors_ = false;
    }
}

// The one rule for whether the repeat interval takes part: visibility, the Enter order, validation
// and the saved record all ask here. It reads the switches and not the widget's visibility, so it
// also holds before the screen is on display.
bool ServiceEditScreen::repeatIntervalShown() const {
    return notify_->isChecked() && repeatAlarm_->isChecked();
}

void ServiceEditScreen::updateAlertControls() {
    const bool notify = notify_->isChecked();
    // Depends on busy_ as well as on the notification switch, which is why setBusy() calls this
    // method after updating busy_.
    sound_->setEnabled(notify && !busy_);
    repeatAlarm_->setEnabled(notify && !busy_);
    const bool shown = repeatIntervalShown();
    // isHidden() looks at the field's own state; isVisible() would also be false while the screen
    // itself is not shown.
    if (shown && repeatInterval_->isHidden()) {
        // Shown again with the text it held, and without a message until it is changed.
        repeatInterval_->setError({});
    }
    repeatInterval_->setVisible(shown);
    // An on-screen keyboard's Enter key: on to the repeat interval, or done (saves).
    interval_->edit()->setEnterKeyType(shown ? Qt::EnterKeyNext : Qt::EnterKeyDone);
}

// Both interval fields share the last branch. The message doubles as the verdict: validateAll()
// and revealInvalidField() take an empty error as valid, so errorText() has to return an empty
// string for FieldError::none and a non-empty one for the rest.
void ServiceEditScreen::validateShown(FormField* field) {
    const QString text = field->edit()->text();
    FieldError error = FieldError::none;
    if (field == host_)
        error = validateHost(text);
    else if (field == port_)
        error = validatePort(text);
    else
        error = validateInterval(text);
    field->setError(errorText(error, *texts_));
}

bool ServiceEditScreen::validateAll() {
    QList<FormField*> fields = {host_, port_, interval_};
    // A hidden repeat interval must not block saving with an error nobody can see; buildRecord()
    // does not use its text then.
    if (repeatIntervalShown())
        fields.append(repeatInterval_);
    bool valid = true;
    for (FormField* field : fields) {
        // Called for each field, even after one has failed, so that all messages appear at once.
        validateShown(field);
        valid = valid && field->error().isEmpty();
    }
    return valid;
}

// Expects a failed validateAll(). The first field with an error wins, in form order: with port and
// check interval both invalid, the port gets the focus. The repeat interval is the answer when the
// other three have no error.
void ServiceEditScreen::revealInvalidField() {
    FormField* first = repeatInterval_;
    for (FormField* field : {host_, port_, interval_}) {
        if (!field->error().isEmpty()) {
            first = field;
            break;
        }
    }
    first->edit()->setFocus(Qt::OtherFocusReason);
    // After the next frame, when the messages have been laid out.
    QTimer::singleShot(0, this, &ServiceEditScreen::scrollToFocused);
}

void ServiceEditScreen::scrollToFocused() {
    // Looked up again because the focus may have moved since the timer was set. A widget outside
    // the form, such as a bottom bar button, has no place to scroll to.
    QWidget* focused = focusWidget();
    if (!focused || !form_->isAncestorOf(focused))
        return;
    QScrollBar* bar = scroll_->verticalScrollBar();
    const int fieldTop = focused->mapTo(form_, QPoint(0, 0)).y();
    // Aims to put the field a quarter of the way down the viewport. A field at 900 in a viewport
    // 600 high gives 750; if the scroll bar ends at 500, the target is 500.
    const int target =
        std::clamp(fieldTop - scroll_->viewport()->height() / 4, bar->minimum(), bar->maximum());
    if (target == bar->value())
        return;
    auto* animation = new QPropertyAnimation(bar, "value", this);
    animation->setObjectName(QStringLiteral("RevealAnimation"));
    animation->setDuration(kScrollDurationMs);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    animation->setStartValue(bar->value());
    animation->setEndValue(target);
    // The animation deletes itself when it ends, and as a child of the screen it also goes away if
    // the screen is destroyed first.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Expects fields that passed validateAll(); a host that cannot be normalized would become an empty
// string here. The record starts from defaults and not from the existing service, so a member
// added to ServiceConfig needs a line here, or an edit would reset it.
ServiceConfig ServiceEditScreen::buildRecord() const {
    ServiceConfig record;
    record.id = existing_ ? existing_->id : newServiceId();
    record.name = name_->edit()->text().trimmed();
    record.host = normalizeHostInput(host_->edit()->text()).value_or(QString());
    record.port = clampedWholeNumber(port_->edit()->text());
    record.intervalSeconds = clampedWholeNumber(interval_->edit()->text());
    record.enabled = enabled_->isChecked();
    record.notify = notify_->isChecked();
    record.sound = sound_->isChecked();
    record.repeatAlarm = repeatAlarm_->isChecked();
    // The hidden field is not validated and may hold unusable text, so the last valid value is
    // stored in its place.
    record.repeatIntervalSeconds = repeatIntervalShown()
                                       ? clampedWholeNumber(repeatInterval_->edit()->text())
                                       : lastValidRepeatInterval_;
    return record;
}

void ServiceEditScreen::save() {
    // The button, the shortcut and the Enter key all lead here, so this check keeps a second
    // request from starting while one is pending.
    if (busy_ || closed_)
        return;
    if (!validateAll()) {
        revealInvalidField();
        return;
    }
    ServiceConfig record = buildRecord();
    if (!existing_ && !newId_.isEmpty())
        record.id = newId_; // a retry after a failed write keeps the id it was added with
    // Suppose the first attempt adds the service under id A and the write fails. On the next
    // attempt buildRecord() asks for another id, the lines above put A back, and runSave() updates
    // A because addedOnce_ is set.
    newId_ = record.id;
    // Clears the message of an earlier attempt, so a second failure appears and is announced anew.
    setErrorMessage({});
    setBusy(true, true);
    // The engine's operation runs on the next turn of the event loop, once the saving state has
    // been painted; if the screen is gone by then, nothing runs.
    QTimer::singleShot(0, this, [this, record] { runSave(record); });
}

void ServiceEditScreen::runSave(const ServiceConfig& record) {
    MonitorEngine& engine = context_.engine;
    if (existing_ || addedOnce_) {
        if (!engine.serviceById(record.id)) {
            // Gone meanwhile (deleted elsewhere): an update of nothing changes nothing.
            setBusy(false, false);
            close();
            return;
        }
        engine.updateService(record);
    } else {
        engine.addService(record);
        // Set whether or not the write succeeded: the engine already holds the service, so a retry
        // has to update it and not add it again.
        addedOnce_ = true;
    }
    // The engine keeps the change in memory and retries the write; the user is told it failed.
    const bool failed = engine.lastStoreError().has_value();
    // Unlocks on both outcomes, since after a failure the user needs the form to try again.
    setBusy(false, false);
    if (failed)
        setErrorMessage(texts_->saveServiceFailed());
    else
        close();
}

void ServiceEditScreen::requestDelete() {
    if (busy_ || closed_ || !existing_)
        return;
    setErrorMessage({});
    // Locks the form without the saving text and spinner for as long as the question is open.
    setBusy(true, false);
    deleteDialog_ = new DeleteServiceDialog(*texts_, existing_->displayName(), this);
    deleteDialog_->setAttribute(Qt::WA_DeleteOnClose);
    // QDialog emits finished for accept, for reject and when the window is closed, so the lock is
    // released however the user ends the dialog.
    connect(deleteDialog_, &QDialog::finished, this,
            [this](int result) { deleteAnswered(result == QDialog::Accepted); });
    // open() returns at once; the answer arrives later through the connection above.
    deleteDialog_->open();
}

void ServiceEditScreen::deleteAnswered(bool yes) {
    if (closed_)
        return;
    if (!yes) {
        // A refusal changes nothing in the engine; setBusy() also tries to return the focus to
        // where it was before the question.
        setBusy(false, false);
        return;
    }
    MonitorEngine& engine = context_.engine;
    engine.deleteService(existing_->id);
    const bool failed = engine.lastStoreError().has_value();
    setBusy(false, false);
    if (failed)
        setErrorMessage(texts_->deleteServiceFailed());
    else
        close();
}

// Leaves without asking about changed fields, which are dropped. While busy it does nothing, so a
// pending save or question is not cut off.
void ServiceEditScreen::goBack() {
    if (busy_ || closed_)
        return;
    close();
}

// Takes the place of QWidget::close() within this class. The navigator removes whichever screen is
// on top, so this must be the top one.
void ServiceEditScreen::close() {
    // pop() deletes the screen with deleteLater(), so it lives on for a moment; the flag turns
    // away further save, delete and back requests until then.
    closed_ = true;
    context_.navigator.pop();
}

void ServiceEditScreen::setBusy(bool busy, bool saving) {
    if (busy && !busy_) {
        // Recorded only on the step into busy and before anything is disabled, because Qt moves
        // the focus away from a widget that becomes disabled.
        QWidget* focus = QApplication::focusWidget();
        focusBeforeBusy_ = focus && isAncestorOf(focus) ? focus : nullptr;
    }
    // Has to be worked out before busy_ is overwritten in the next statement.
    const bool unlocking = busy_ && !busy;
    busy_ = busy;
    saving_ = saving;
    // Disabling the form covers all its fields; the buttons of the two bars lie outside it and are
    // switched one by one.
    form_->setEnabled(!busy);
    back_->setEnabled(!busy);
    delete_->setEnabled(!busy);
    cancel_->setEnabled(!busy);
    save_->setEnabled(!busy);
    for (QShortcut* shortcut : std::as_const(backShortcuts_))
        shortcut->setEnabled(!busy);
    // Comes after busy_ is set and the form is switched, so the sound and repeat switches end up
    // matching both the lock and the notification switch.
    updateAlertControls();
    save_->setText(saving ? texts_->saving() : texts_->save());
    save_->setAccessibleName(save_->text());
    if (saving) {
        // Draws the first frame at once, so the button does not show the check mark until the
        // animation's first step.
        save_->setIcon(spinnerIcon(activeColorScheme().onSurface, 0, devicePixelRatioF()));
        spinner_->start();
    } else {
        spinner_->stop();
        save_->setIcon(MaterialIcons::icon(Icons::check, activeColorScheme().onPrimary, kIconPx));
    }
    // The focus returns only on the step out of busy, and only to a widget that still exists and
    // can take it.
    if (unlocking && focusBeforeBusy_ && focusBeforeBusy_->isEnabled() &&
        focusBeforeBusy_->isVisible())
        focusBeforeBusy_->setFocus(Qt::OtherFocusReason);
}

// Read back from the label, so it is the text on display and empty when there is no error.
QString ServiceEditScreen::errorMessage() const {
    return error_->text();
}

void ServiceEditScreen::setErrorMessage(const QString& message) {
    // Announced to assistive technology as it appears.
    error_->setMessage(message);
}
