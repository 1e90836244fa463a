#pragma once

#include <QProxyStyle>

// Fusion with the program's behaviour hints: scroll bars always shown, tool-tips after 500 ms.
class VigiloStyle : public QProxyStyle {
    Q_OBJECT
public:
    VigiloStyle();
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
