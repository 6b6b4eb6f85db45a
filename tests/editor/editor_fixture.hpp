// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "editor/icon_editor.hpp"
#include "support/session.hpp"
#include "ui/button.hpp"

namespace kelp::test {

// The editor over its own preview box and Grid Lock button on 640 x 350,
// with a black icon of rows x columns in the main screen's grid area.
class EditorFixture : public ::testing::Test {
protected:
    explicit EditorFixture(int rows = 20, int columns = 32) {
        s.openGraphics(1);
        s.mouse.Init();
        editor.BeginScreen(s.gfx().getmaxy());
        EXPECT_TRUE(editor.ResizeTo(rows, columns));
    }

    Session s;
    Button preview{s.ctx};
    Button gridLock{s.ctx};
    IconEditor editor{s.ctx, preview, gridLock};
};

}  // namespace kelp::test
