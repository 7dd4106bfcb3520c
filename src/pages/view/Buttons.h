#pragma once

#include "host/ui/Ui.h"

namespace vexa {

// The black button of a page's main action, and the light one beside it: as wide as their parent, 56 high.
Ref<Label> primaryButton(const Ui& ui, std::string_view text, Action onClick = {});
Ref<Label> secondaryButton(const Ui& ui, std::string_view text, Action onClick = {});

// The small button with a hairline border at the end of a row.
Ref<Label> outlinedButton(const Ui& ui, std::string_view text, Size size, double fontSize = 13);

// Pales a button that cannot be used yet, and stops its taps.
void setButtonEnabled(View& button, bool enabled);

}  // namespace vexa
