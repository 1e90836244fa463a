#pragma once

#include <QLabel>

// The title of a settings section; assistive technology sees it as a heading.
class SettingsHeading : public QLabel {
    Q_OBJECT
public:
    explicit SettingsHeading(QWidget* parent = nullptr);
};
