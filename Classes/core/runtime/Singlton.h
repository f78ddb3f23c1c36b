#pragma once

/// Base of a class with one instance, made on first use and kept until the process ends. Main thread only.
template <class T>
class Singlton {
public:
    Singlton(const Singlton&) = delete;
    Singlton& operator=(const Singlton&) = delete;

    static T& shared() {
        if (!_instance) {
            _instance = new T;
            static_cast<Singlton*>(_instance)->onCreate();
        }
        return *_instance;
    }

protected:
    Singlton() = default;
    ~Singlton() = default;

    /// Runs once the instance is stored, so unlike the constructor it may call `shared()`.
    virtual void onCreate() {}

private:
    static inline T* _instance = nullptr;
};
