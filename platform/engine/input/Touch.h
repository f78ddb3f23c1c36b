#pragma once

#include "base/IntrusivePtr.h"
#include "base/RefCounted.h"
#include "base/Vec2.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger, the same object from the moment it lands until it lifts. Locations are in design points.
class Touch : public RefCounted {
public:
    Touch(int id, Vec2 location) : _id(id), _start(location), _previous(location), _location(location) {}

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

    void moveTo(Vec2 location) { _previous = std::exchange(_location, location); }

private:
    int _id;
    Vec2 _start;
    Vec2 _previous;
    Vec2 _location;
};

using Touches = std::vector<IntrusivePtr<Touch>>;

} // namespace engine
