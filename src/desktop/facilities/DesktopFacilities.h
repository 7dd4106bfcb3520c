#pragma once

namespace vexa::desktop {

class App;

// Offers the pages the desktop's stand-ins for a phone's optional facilities.
void offerFacilities(App& app);

}  // namespace vexa::desktop
