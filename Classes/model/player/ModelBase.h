#pragma once

#include "model/player/ModelUser.h"

namespace zr {

/// The current player and the server's clock; the client's model builds on it.
class ModelBase : public Object {
public:
    IntrusivePtr<ModelUser> user;
    /// Seconds; not written.
    int time = 0;

    virtual int current_time() const { return time; }
    virtual void set_time(int value) { time = value; }

    ZR_CLASS(ModelBase, Object, user);
};

} // namespace zr
