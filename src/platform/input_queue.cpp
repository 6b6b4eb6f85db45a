/*
 * Hands queued input to the mouse driver and the keyboard, oldest first. One call runs through
 * motion and key events but stops after a button event, so a press and release queued together
 * arrive in two calls.
 */
#include "platform/input_queue.hpp"

#include "platform/keyboard.hpp"
#include "platform/mouse_driver.hpp"

namespace kelp {

bool InputQueue::applyNext(MouseDriver& mouse, Keyboard& keyboard) {
    // False means that nothing was waiting when the call began.
    if (events_.empty()) return false;
    while (!events_.empty()) {
        const InputEvent event = events_.front();
        events_.pop_front();
        switch (event.kind) {
            case InputEvent::Kind::Motion:
                mouse.feedMotion(event.x, event.y);
                break;
            case InputEvent::Kind::Key:
                // Code 0 marks a key known by its scan code alone.
                if (event.code == 0) {
                    keyboard.pushExtended(event.scan);
                } else {
                    keyboard.push(event.code);
                }
                break;
            case InputEvent::Kind::Button:
                // The button's own position first, so a click without
                // motion before it lands where it was made.
                mouse.feedMotion(event.x, event.y);
                mouse.feedButton(event.button, event.down);
                return true;
        }
    }
    return true;
}

}  // namespace kelp
