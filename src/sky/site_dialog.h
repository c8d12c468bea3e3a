#pragma once
// The site and time dialog (key T): latitude, longitude, elevation, the
// site's time zone and the time, each asked with its value in effect; an empty answer keeps it, an
// impossible one is refused with the reason and asked again. "Is this OK?"
// answered yes keeps the new values in effect and in site.sav; no goes
// back through the questions with the answers given so far.

#include "common/working_directory.h"
#include "screen/save_under.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "sky/site_setup.h"

namespace noctavel {

// Returns true when the set-up was changed (and saved; a FileWriteError
// of the save comes after the change is taken). The caller selects
// the SaveUnder slot the window captures into and puts the screen back.
bool editSiteSetup(Screen& screen, WindowState& window, const SaveUnderFiles& saveUnder,
                   const WorkingDirectory& directory, SiteSetup& setup);

}  // namespace noctavel
