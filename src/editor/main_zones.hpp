// SPDX-License-Identifier: MIT
#pragma once

#include "platform/input/zones.hpp"

namespace kelp {

// The main screen's command zones, as the editor's modal steps poll them
// (the moving frame of cut and paste, the Border of the grid-size dialog):
// the zone list, which each screen build fills again in place, and the
// number of the grid's zone in it.
struct MainZones {
    const WordList& list;
    int grid = 0;
};

}  // namespace kelp
