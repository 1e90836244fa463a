#pragma once

#include "system_appearance.h"

// The appearance on macOS: the system palette that Qt reads from the system's appearance,
// taken before the program puts its own theme in place.
class PaletteAppearance : public SystemAppearance {
    Q_OBJECT
public:
    using SystemAppearance::SystemAppearance;
    QCoro::Task<> start() override;
};
