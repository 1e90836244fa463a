#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

class AppLocalizations;
class QFrame;
class QLabel;
class QPushButton;
struct StoreFailure;

// What went wrong with the stored data, said plainly above the services: a failed store write,
// shown until every failed write has succeeded again; and the data that could not be read at
// start (each line names where its text was kept), shown until the user dismisses it.
class StoredDataNotices : public QWidget {
    Q_OBJECT
public:
    explicit StoredDataNotices(QWidget* parent = nullptr);

    void applyTexts(const AppLocalizations& texts);
    void showProblems(const std::optional<StoreFailure>& writeError, const QStringList& unreadable);
    void restyle();

    QFrame* writeErrorNotice() const { return writeError_; }
    QFrame* unreadableNotice() const { return unreadable_; }
    QLabel* writeErrorText() const { return writeErrorText_; }
    QLabel* unreadableDetails() const { return unreadableDetails_; }
    QPushButton* dismissButton() const { return dismiss_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    const AppLocalizations* texts_ = nullptr;
    std::optional<QString> writeErrorMessage_;
    QStringList unreadableLines_;
    qsizetype dismissedLines_ = 0; // lines the user has seen and dismissed
    QFrame* writeError_;
    QLabel* writeErrorIcon_;
    QLabel* writeErrorText_;
    QFrame* unreadable_;
    QLabel* unreadableIcon_;
    QLabel* unreadableTitle_;
    QLabel* unreadableText_;
    QLabel* unreadableDetails_;
    QPushButton* dismiss_;
    bool restyling_ = false;
};
