/*
 * Shows up to two bands: one for a failed write to the store and one for stored data that could
 * not be read. New problems, new texts and a dismissal each update the fields and then call
 * refresh(), which alone decides what is visible. Nothing shows until texts have been supplied,
 * whichever of texts and problems comes first. The texts are kept by pointer and must stay alive
 * while they are in use here.
 */
#include "stored_data_notices.h"

#include "active_theme.h"
#include "engine/state_writer.h"
#include "l10n/app_localizations.h"
#include "material_icons.h"
#include "services_icons.h"
#include <QAccessible>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The name is what the style sheet in restyle() selects on, so the two must agree. The text can be
// selected with the mouse, which lets the user copy a message.
QLabel* wrappingLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Each label is a child of its band's frame, because the style sheet reaches the labels through
// the frame's name.
StoredDataNotices::StoredDataNotices(QWidget* parent)
    : QWidget(parent), writeError_(new QFrame(this)), writeErrorIcon_(new QLabel(writeError_)),
      writeErrorText_(wrappingLabel(writeError_, "NoticeText")), unreadable_(new QFrame(this)),
      unreadableIcon_(new QLabel(unreadable_)),
      unreadableTitle_(wrappingLabel(unreadable_, "NoticeTitle")),
      unreadableText_(wrappingLabel(unreadable_, "NoticeText")),
      unreadableDetails_(wrappingLabel(unreadable_, "NoticeDetails")),
      dismiss_(new QPushButton(unreadable_)) {
    setObjectName(QStringLiteral("StoredDataNotices"));
    writeError_->setObjectName(QStringLiteral("StoreWriteErrorNotice"));
    unreadable_->setObjectName(QStringLiteral("UnreadableDataNotice"));
    for (QLabel* icon : {writeErrorIcon_, unreadableIcon_}) {
        icon->setFixedSize(24, 24);
        // Keeps the icon level with the first line when the text beside it wraps.
        icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    }

    auto* errorRow = new QHBoxLayout(writeError_);
    errorRow->setContentsMargins(16, 10, 16, 10);
    errorRow->setSpacing(12);
    errorRow->addWidget(writeErrorIcon_, 0, Qt::AlignTop);
    errorRow->addWidget(writeErrorText_, 1);

    auto* column = new QVBoxLayout();
    column->setSpacing(4);
    column->addWidget(unreadableTitle_);
    column->addWidget(unreadableText_);
    column->addWidget(unreadableDetails_);
    auto* unreadableRow = new QHBoxLayout(unreadable_);
    unreadableRow->setContentsMargins(16, 10, 12, 10);
    unreadableRow->setSpacing(12);
    unreadableRow->addWidget(unreadableIcon_, 0, Qt::AlignTop);
    unreadableRow->addLayout(column, 1);
    unreadableRow->addWidget(dismiss_, 0, Qt::AlignTop);
    dismiss_->setFlat(true);
    dismiss_->setProperty("flat", true);
    connect(dismiss_, &QPushButton::clicked, this, [this] {
        // Dismissal remembers how many lines there were, not which ones. After dismissing two, a
        // list of two or fewer stays hidden; a third line brings the band back with all three.
        dismissedLines_ = unreadableLines_.size();
        refresh();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(writeError_);
    layout->addWidget(unreadable_);
    restyle();
    // Hides both bands and the widget itself, as there are no texts yet.
    refresh();
}

void StoredDataNotices::applyTexts(const AppLocalizations& texts) {
    texts_ = &texts;
    refresh();
}

void StoredDataNotices::showProblems(const std::optional<StoreFailure>& writeError,
                                     const QStringList& unreadable) {
    // Must be worked out before the stored message is replaced below. One message following
    // another does not count as appearing, so it is not announced again.
    const bool appeared = writeError && !writeErrorMessage_;
    // Only the message text is kept; an empty optional clears it, and that is the one way the
    // write error band goes away, as it has no dismiss button.
    writeErrorMessage_ = writeError ? std::optional<QString>(writeError->message) : std::nullopt;
    unreadableLines_ = unreadable;
    refresh();
    // isVisible() is also false while a parent is hidden, so a problem passed in before the page
    // is on screen raises no alert.
    if (appeared && writeError_->isVisible()) {
        // Screen readers announce the problem as it appears.
        QAccessibleEvent event(writeError_, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

// Labels are filled before the bands are shown, and also while they stay hidden, so a band never
// appears with old text.
void StoredDataNotices::refresh() {
    const bool showError = writeErrorMessage_.has_value() && texts_;
    const bool showUnreadable = unreadableLines_.size() > dismissedLines_ && texts_;
    if (texts_) {
        writeErrorText_->setText(texts_->storeWriteFailed(writeErrorMessage_.value_or(QString())));
        writeError_->setAccessibleName(writeErrorText_->text());
        unreadableTitle_->setText(texts_->storedDataUnreadableTitle());
        unreadableText_->setText(texts_->storedDataUnreadableText());
        unreadableDetails_->setText(unreadableLines_.join(QLatin1Char('\n')));
        unreadable_->setAccessibleName(texts_->storedDataUnreadableTitle());
        dismiss_->setText(texts_->dismissNotice());
        dismiss_->setAccessibleName(texts_->dismissNotice());
    }
    writeError_->setVisible(showError);
    unreadable_->setVisible(showUnreadable);
    // With neither band to show, the whole widget is hidden and takes up no room in the page's
    // layout.
    setVisible(showError || showUnreadable);
}

void StoredDataNotices::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Ignores palette changes that restyle() sets off through its own style sheet.
    if (event->type() == QEvent::PaletteChange && !restyling_) {
        restyle();
    }
}

void StoredDataNotices::restyle() {
    restyling_ = true;
    const ColorScheme& s = activeColorScheme();
    // These pixmaps carry the scheme's colours, so they are redrawn each time, outside the check
    // that skips an unchanged sheet.
    writeErrorIcon_->setPixmap(MaterialIcons::pixmap(ServicesIcons::errorOutline,
                                                     s.onErrorContainer, 22, devicePixelRatioF()));
    unreadableIcon_->setPixmap(
        MaterialIcons::pixmap(ServicesIcons::info, s.onTertiaryContainer, 22, devicePixelRatioF()));
    // The rules for the title and details name the label as well as the frame, so they override
    // the 13px size that the band's general QLabel rule sets.
    const QString sheet =
        QStringLiteral(
            "QFrame#StoreWriteErrorNotice { background: %1; border: none;"
            " border-bottom: 1px solid %5; }"
            "QFrame#StoreWriteErrorNotice QLabel { color: %2; font-size: 13px; }"
            "QFrame#UnreadableDataNotice { background: %3; border: none;"
            " border-bottom: 1px solid %5; }"
            "QFrame#UnreadableDataNotice QLabel { color: %4; font-size: 13px; }"
            "QFrame#UnreadableDataNotice QLabel#NoticeTitle { font-weight: 600; font-size: 14px; }"
            "QFrame#UnreadableDataNotice QLabel#NoticeDetails { font-family: monospace;"
            " font-size: 12px; }"
            "QFrame#UnreadableDataNotice QPushButton { color: %4; }")
            .arg(s.errorContainer.name(), s.onErrorContainer.name(), s.tertiaryContainer.name(),
                 s.onTertiaryContainer.name(), s.outlineVariant.name());
    if (sheet != styleSheet()) {
        setStyleSheet(sheet);
    }
    restyling_ = false;
}
