/*
 * Collects a host and a port and turns them into a ReliableServer. The validate methods only
 * compute a message, empty for valid input, and showError puts it on screen. Typing in a field
 * checks that field at once, while save() checks both again, stores result_ and accepts the
 * dialog. The host check also reads the port, because the same host may be listed with another
 * port.
 */
#include "settings/add_server_dialog.h"

#include "l10n/app_localizations.h"
#include "settings/settings_style.h"
#include "util/host_input.h"
#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* fieldLabel(const QString& text, QLineEdit* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QLabel* errorLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("FieldError"));
    label->setWordWrap(true);
    label->hide();
    return label;
}

} // namespace

// texts is kept by reference and must outlive the dialog; listed is the dialog's own copy, so a
// server added elsewhere while it is open is not compared.
AddServerDialog::AddServerDialog(const AppLocalizations& texts, QList<ReliableServer> listed,
                                 QWidget* parent)
    : QDialog(parent), texts_(texts), listed_(std::move(listed)), host_(new QLineEdit(this)),
      port_(new QLineEdit(this)), hostError_(errorLabel(this)), portError_(errorLabel(this)),
      cancel_(new QPushButton(texts.cancel(), this)), save_(new QPushButton(texts.save(), this)) {
    setWindowTitle(texts.addServer());
    setAccessibleName(texts.addServer());
    setStyleSheet(settingsStyleSheet());
    setModal(true);

    host_->setAccessibleName(texts.serverHostLabel());
    // An example name under the domain kept for documentation.
    host_->setPlaceholderText(QStringLiteral("dns.example.com"));
    host_->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText |
                               Qt::ImhUrlCharactersOnly);
    port_->setAccessibleName(texts.portLabel());
    port_->setText(QStringLiteral("53"));
    // The validator lets an empty field through, so returnPressed still arrives and save() can
    // show the message. It sets no limit on the value; portValue does.
    port_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), port_));
    port_->setInputMethodHints(Qt::ImhDigitsOnly);

    auto* title = new QLabel(texts.addServer(), this);
    title->setObjectName(QStringLiteral("MediumTitle"));
    auto* form = new QWidget(this);
    form->setMinimumWidth(320);
    auto* fields = new QVBoxLayout(form);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(6);
    fields->addWidget(fieldLabel(texts.serverHostLabel(), host_, form));
    fields->addWidget(host_);
    fields->addWidget(hostError_);
    fields->addSpacing(10);
    fields->addWidget(fieldLabel(texts.portLabel(), port_, form));
    fields->addWidget(port_);
    fields->addWidget(portError_);
    fields->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(form);
    // Room for both fields with a message under each; shorter windows scroll.
    scroll->setMinimumWidth(form->minimumWidth() + 8);
    // The hidden messages do not count in the size hint, hence four text lines more, up to 320 in
    // all. A hint of 150 with lines of 17 gives 218.
    scroll->setMinimumHeight(qMin(form->sizeHint().height() + 4 * fontMetrics().height(), 320));

    cancel_->setObjectName(QStringLiteral("TextButton"));
    // An automatic default button would be pressed by Return in the host field, which is only
    // meant to move on to the port.
    cancel_->setAutoDefault(false);
    save_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(save_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(16);
    column->addWidget(title);
    column->addWidget(scroll, 1);
    column->addLayout(buttons);

    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, &AddServerDialog::save);
    connect(host_, &QLineEdit::returnPressed, this, [this] { port_->setFocus(); });
    connect(port_, &QLineEdit::returnPressed, this, &AddServerDialog::save);
    connect(host_, &QLineEdit::textEdited, this,
            [this] { showError(hostError_, host_, validateHost()); });
    connect(port_, &QLineEdit::textEdited, this, [this] {
        showError(portError_, port_, validatePort());
        // The duplicate rule depends on the port.
        if (!hostError_->isHidden()) {
            // A hidden host message stays hidden, so an untouched host is not reported as missing
            // while the port is typed.
            showError(hostError_, host_, validateHost());
        }
    });
    host_->setFocus();
}

// An empty text or a number too long for qlonglong fails the conversion, and 0 or 70000 fails the
// range, so each gives nothing. 0053 gives 53.
std::optional<int> AddServerDialog::portValue(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < 1 || value > 65535) {
        return std::nullopt;
    }
    return int(value);
}

QString AddServerDialog::validateHost() const {
    if (host_->text().trimmed().isEmpty()) {
        return texts_.validationRequired();
    }
    const std::optional<QString> host = normalizeHostInput(host_->text());
    if (!host) {
        return texts_.validationHost();
    }
    // Without a valid port there is nothing to compare, and validatePort reports that. With
    // dns.example.com and port 53 listed, a normalized host of DNS.example.com is refused for port
    // 53 but not for 5353.
    if (const std::optional<int> port = portValue(port_->text())) {
        for (const ReliableServer& server : listed_) {
            if (server.port == *port && server.host.compare(*host, Qt::CaseInsensitive) == 0) {
                return texts_.serverAlreadyListed();
            }
        }
    }
    return {};
}

QString AddServerDialog::validatePort() const {
    return portValue(port_->text()) ? QString() : texts_.validationPort();
}

// isHidden looks at the label's own flag, so this also works before the dialog is on screen, when
// isVisible would be false.
QString AddServerDialog::hostError() const {
    return hostError_->isHidden() ? QString() : hostError_->text();
}

QString AddServerDialog::portError() const {
    return portError_->isHidden() ? QString() : portError_->text();
}

void AddServerDialog::showError(QLabel* label, QLineEdit* field, const QString& message) {
    // Compared before the label is changed, so that the same message is not announced again at the
    // next keystroke.
    const bool changed = label->text() != message || label->isHidden() != message.isEmpty();
    label->setText(message);
    label->setVisible(!message.isEmpty());
    field->setAccessibleDescription(message);
    if (changed && !message.isEmpty()) {
        QAccessibleEvent alert(label, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void AddServerDialog::save() {
    // Both fields are checked before either return, so that both messages can show at once.
    const QString hostMessage = validateHost();
    const QString portMessage = validatePort();
    showError(hostError_, host_, hostMessage);
    showError(portError_, port_, portMessage);
    if (!hostMessage.isEmpty()) {
        host_->setFocus();
        return;
    }
    if (!portMessage.isEmpty()) {
        port_->setFocus();
        return;
    }
    // Both dereferences rely on the empty messages above: the validate methods return one only
    // when these same calls gave a value. result_ is set before accept() so that a handler of the
    // accepted signal can read it.
    result_ = ReliableServer{*normalizeHostInput(host_->text()), *portValue(port_->text())};
    accept();
}

void AddServerDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    restyleOnPaletteChange(this, event);
}
