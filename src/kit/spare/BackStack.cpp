/*
 * Steps back through scene names, most recent last. A back key press closes an open overlay first;
 * otherwise the step goes to the listener, then to the stack, and at last to the home screen. The
 * top of the stack stands for the scene on screen, so callers must add scenes as they are entered.
 */
#include "kit/spare/BackStack.h"

#include "engine/scenes/Navigator.h"
#include "platform/Device.h"
#include "platform/EventLoop.h"

#include <algorithm>
#include <utility>

namespace kormela::spare {

void BackStack::addToStack(const QString& name)
{
    // Compares with the last name only, so A, B, A is kept whole.
    if (!stack_.endsWith(name))
        stack_.append(name);
}

void BackStack::addCurrentScene()
{
    addToStack(navigator_.currentScene());
}

void BackStack::removeFromStack(qsizetype count)
{
    // Taking 5 from a stack of 3 gives -2, which becomes 0; a negative count changes nothing.
    stack_.resize(std::clamp<qsizetype>(stack_.size() - count, 0, stack_.size()));
}

bool BackStack::goBackScene()
{
    // A copy, because the listener may replace itself.
    if (const Listener listener = listener_; listener && listener(stack_))
        return true;
    if (stack_.size() > 1) {
        stack_.removeLast();
        // Passes a copy, which stays valid if opening the scene changes the stack.
        openBackward(QString(stack_.last()));
        return true;
    }
    if (!homeScreen_.isEmpty() && homeScreen_ != navigator_.currentScene())
        openBackward(homeScreen_);
    return false;
}

void BackStack::onKeyEvent(KeyEvent& event)
{
    if (event.phase != KeyEvent::Phase::Down || !isBackKey(event.keyName))
        return;
    if (navigator_.currentOverlay().isEmpty()) {
        event.isConsumed |= goBackScene();
    } else {
        navigator_.hideOverlay();
        event.isConsumed = true;
    }
}

bool BackStack::isBackKey(const QString& keyName) const
{
    // "и" is what the "b" key types in the Russian layout.
    return device_.info().isDevice() ? keyName == u"back" : keyName == u"b" || keyName == u"и";
}

void BackStack::openBackward(const QString& name)
{
    if (!backParams_.has_value())
        addBackParams(BackParams{});
    // The exchange empties the parameters, so the next step back starts without them.
    navigator_.gotoSceneNamed(name, {.params = std::exchange(backParams_, {})});
}

} // namespace kormela::spare
