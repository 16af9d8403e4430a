// SPDX-License-Identifier: GPL-3.0-or-later
#include "palettes.h"

#include <utility>

namespace {

// The seven colours in which the two schemes differ. fill spreads the first three over most roles
// of every colour group, and the last four over the Disabled group only.
struct SchemeColours {
    QColor window;
    QColor text;
    QColor accent;
    QColor disabledWindow;
    QColor disabledButtonText;
    QColor disabledText;
    QColor disabledBase;
};

// AlternateBase is the dark row colour in both schemes; no view alternates
// its rows, so the light scheme never shows it.
const QColor kAlternateBase(63, 63, 63);
// One link colour serves both schemes, like kAlternateBase.
const QColor kLink(42, 130, 218);

// Every role is set in all colour groups first, and then a few roles are overwritten in the
// Disabled group alone. If the two loops ran the other way round, the all-group colours would
// replace the disabled ones.
void fill(QPalette &palette, const SchemeColours &colours) {
    // Base and Button take the window colour, so fields and buttons sit flush with the panel.
    // Highlight and BrightText take the accent.
    const std::pair<QPalette::ColorRole, QColor> everyGroup[] = {
        {QPalette::Window, colours.window},
        {QPalette::WindowText, colours.text},
        {QPalette::Base, colours.window},
        {QPalette::AlternateBase, kAlternateBase},
        {QPalette::ToolTipBase, colours.text},
        {QPalette::ToolTipText, colours.text},
        {QPalette::Text, colours.text},
        {QPalette::Button, colours.window},
        {QPalette::ButtonText, colours.text},
        {QPalette::BrightText, colours.accent},
        {QPalette::Link, kLink},
        {QPalette::Highlight, colours.accent},
        {QPalette::HighlightedText, colours.text},
    };
    for (const auto &[role, colour] : everyGroup)
        palette.setColor(role, colour);

    // Only these five roles look different when disabled. Text and WindowText share one colour
    // here.
    const std::pair<QPalette::ColorRole, QColor> disabledOnly[] = {
        {QPalette::Window, colours.disabledWindow},
        {QPalette::ButtonText, colours.disabledButtonText},
        {QPalette::Text, colours.disabledText},
        {QPalette::WindowText, colours.disabledText},
        {QPalette::Base, colours.disabledBase},
    };
    for (const auto &[role, colour] : disabledOnly)
        palette.setColor(QPalette::Disabled, role, colour);
}

} // namespace

DarkFusionPalette::DarkFusionPalette() {
    // The values follow the field order of SchemeColours: window, text and accent, then the four
    // disabled colours.
    fill(*this, {QColor(56, 56, 56), Qt::white, QColor(0, 128, 152), QColor(51, 51, 51),
                 QColor(111, 111, 111), QColor(122, 118, 113), QColor(32, 32, 32)});
}

LightFusionPalette::LightFusionPalette() {
    // The light scheme reuses one grey for both disabled text roles and one pale panel colour for
    // both disabled Window and Base.
    const QColor disabled(111, 111, 111);
    const QColor disabledPanel(227, 227, 227);
    fill(*this, {QColor(239, 240, 241), QColor(49, 54, 59), QColor(110, 197, 244), disabledPanel,
                 disabled, disabled, disabledPanel});
}
