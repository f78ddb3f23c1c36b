#pragma once

namespace support {

/// Puts a variable back as it was when the keeper was made: state that outlives a test, such as a singleton, is then
/// the same for the next test in the process.
template <class T>
class Kept {
public:
    explicit Kept(T& place) : _place(place), _saved(place) {}
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept() { _place = _saved; }

private:
    T& _place;
    const T _saved;
};

} // namespace support
