// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

struct Context;
class Button;

// The information box: main-screen Button 27 with its second text, drawn
// onto the box's face.
struct InfoBox {
    Button& box;
    Button& text;
};

// The Info command: the information box over the main screen until its
// "Continue" bar is clicked; the screen under it comes back.
void ShowInfo(Context& ctx, const InfoBox& info);

// Draws the information box on the screen.
void DrawInfoBox(Context& ctx, const InfoBox& info);

}  // namespace kelp
