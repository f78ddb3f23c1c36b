#include "engine/actions/Action.h"

namespace engine {

Action::Action(float duration) {
    setDuration(duration);
}

void Action::setDuration(float duration) {
    _duration = duration > 0 ? duration : 0;
}

void Action::startWithTarget(Node* target) {
    _target = target;
    _elapsed = 0;
    _done = false;
}

void Action::seek(double seconds) {
    update(seconds >= _duration ? 1 : static_cast<float>(seconds / _duration));
}

void Action::step(float dt) {
    // Frame times never add up exactly; without this slack half of all actions would end a frame late.
    constexpr double kSlack = 1e-5;
    _elapsed += dt;
    _done = _elapsed + kSlack >= _duration;
    seek(_done ? _duration : _elapsed);
}

} // namespace engine
