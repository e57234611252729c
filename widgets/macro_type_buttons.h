// The four kinds of macro, as the Macro Wizard's type page and the Preferences' Macro Type
// page both show them: a bold radio button with its explanation beneath.
#pragma once

#include <utility>
#include <vector>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace tavrik::widgets {

// Adds a button and its explanation for each kind to `layout`; the buttons join `group`
// when one is given. Returns the buttons with their ids (model::MacroTypeButton), in the
// order they are shown.
std::vector<std::pair<int, QRadioButton *>> AddMacroTypeButtons(
    QVBoxLayout &layout, QWidget &parent, QButtonGroup *group = nullptr);

} // namespace tavrik::widgets
