#pragma once

#include "models/reliable_server.h"
#include <QList>
#include <QWidget>

class QToolButton;
class QVBoxLayout;

// The reference servers, one row each: a globe, host:port and a delete button. The delete
// buttons are enabled only while more than one server is listed. A handful of rows at most, so
// each row is a widget of its own with a real, focusable button.
class ReferenceServerList : public QWidget {
    Q_OBJECT
public:
    explicit ReferenceServerList(QWidget* parent = nullptr);

    void setServers(const QList<ReliableServer>& servers);
    void setDeleteText(const QString& text);
    QList<QToolButton*> deleteButtons() const { return buttons_; }
    // Repaints the buttons' icons in the active scheme's colours.
    void repaintIcons();

signals:
    void deleteRequested(int index);

private:
    void rebuild();

    QList<ReliableServer> servers_;
    QString deleteText_;
    QVBoxLayout* rows_;
    QList<QToolButton*> buttons_;
};
