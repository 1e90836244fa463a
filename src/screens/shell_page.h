#pragma once

#include <QString>

class AppLocalizations;

// A page of the home shell. The shell hands every page the interface's texts whenever the
// language changes (and once after building it).
class ShellPage {
public:
    virtual ~ShellPage() = default;
    // language: "de", "en", "es" or "pl".
    virtual void applyTexts(const AppLocalizations& texts, const QString& language) = 0;
};
