#pragma once

#include <QDialog>

class QPushButton;

// The dialogs of the update check: a symbol, a title, a text and one or two buttons, the last
// one emphasised. The emphasised button accepts, the other rejects.
class UpdateDialog : public QDialog {
    Q_OBJECT
public:
    UpdateDialog(char32_t icon, const QString& title, const QString& text,
                 const QString& acceptText, const QString& rejectText = {},
                 QWidget* parent = nullptr);

    QString title() const { return title_; }
    QString text() const { return text_; }
    QPushButton* acceptButton() const { return accept_; }
    // Null when the dialog has one button.
    QPushButton* rejectButton() const { return reject_; }

private:
    QString title_;
    QString text_;
    QPushButton* accept_;
    QPushButton* reject_ = nullptr;
};
