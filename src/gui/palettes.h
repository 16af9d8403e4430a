// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

/// The palette of the "Dark Fusion" colour scheme; its style sheet is
/// ":/dark_style.qss".
class DarkFusionPalette : public QPalette {
public:
    DarkFusionPalette();
};

/// The palette of the "Light Fusion" colour scheme; its style sheet is
/// ":/light_style.qss".
class LightFusionPalette : public QPalette {
public:
    LightFusionPalette();
};
