#pragma once

/// Base of a service that the Java side calls back: natives reach the one made last, while it lives.
template <class Service>
class LiveService {
public:
    LiveService(const LiveService&) = delete;
    LiveService& operator=(const LiveService&) = delete;

protected:
    LiveService() { makeLive(); }
    ~LiveService() {
        if (_live == this)
            _live = nullptr;
    }

    static Service* live() { return static_cast<Service*>(_live); }
    void makeLive() { _live = this; }

private:
    static inline LiveService* _live = nullptr;
};
