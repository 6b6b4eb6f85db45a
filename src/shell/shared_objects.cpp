// SPDX-License-Identifier: MIT
#include "shell/shared_objects.hpp"

#include "platform/platform.hpp"

namespace kelp {

// Members are built in the order the class declares them, which matters here: ctx takes mouse,
// cache and selection, and selector is built from ctx.
SharedObjects::SharedObjects(Platform& platform)
    : mouse(platform),
      display(platform, mouse),
      cache(platform.memory),
      selection(platform.memory),
      ctx{platform, platform.graphics, mouse, platform.keyboard, platform.memory, cache, selection},
      selector(ctx) {}

void SharedObjects::StartUp() {
    mouse.Init();
    selection.Init();
    selector.Init();
}

}  // namespace kelp
