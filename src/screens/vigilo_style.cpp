/*
 * Builds on Fusion and answers two style hints itself, the tool-tip delay and transient scroll
 * bars; other hints go on to the base style.
 */
#include "vigilo_style.h"

#include "theme.h"
#include <QStyleFactory>

// QProxyStyle takes ownership of the created style.
VigiloStyle::VigiloStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int VigiloStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return ThemeMetrics::toolTipDelayMs;
    case SH_ScrollBar_Transient:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
