// SPDX-License-Identifier: MIT
#include "platform/backend/input_queue.hpp"

#include "platform/input/keyboard.hpp"
#include "platform/input/mouse_driver.hpp"

namespace kelp {

InputQueue::Took InputQueue::applyNext(MouseDriver& mouse, Keyboard& keyboard) {
    if (events_.empty()) return Took::Nothing;
    Took took = Took::Motion;
    // Where the previous poll left the pointer: the place the program's
    // zone scan for this poll uses.
    const int startX = mouse.x();
    const int startY = mouse.y();
    while (!events_.empty()) {
        const InputEvent event = events_.front();
        events_.pop_front();
        switch (event.kind) {
            case InputEvent::Kind::Motion:
                mouse.feedMotion(event.x, event.y);
                break;
            case InputEvent::Kind::Key:
                took = Took::ButtonOrKey;
                if (event.code == 0) {
                    keyboard.pushExtended(event.scan);
                } else {
                    keyboard.push(event.code);
                }
                break;
            case InputEvent::Kind::Button:
                // A transition somewhere else than where the pointer is
                // now: this poll only takes the pointer there, the button
                // waits for the next one. The program scans its zones with
                // the position of the previous poll, so the press must not
                // come with the motion that leads to it.
                mouse.feedMotion(event.x, event.y);
                if (mouse.x() != startX || mouse.y() != startY) {
                    events_.push_front(event);
                    return took;
                }
                mouse.feedButton(event.button, event.down);
                return Took::ButtonOrKey;
        }
    }
    return took;
}

}  // namespace kelp
