#pragma once

#include <QFrame>

class IconLabel;
class QVBoxLayout;
class SettingsHeading;

// A card of the settings page: an icon in the primary colour and the section's title (a heading
// for assistive technology), then the section's content.
class SettingsSection : public QFrame {
    Q_OBJECT
public:
    explicit SettingsSection(char32_t icon, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    QVBoxLayout* content() const { return content_; }

private:
    SettingsHeading* heading_;
    QVBoxLayout* content_;
};
