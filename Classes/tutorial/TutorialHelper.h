#pragma once

#include "core/runtime/Singlton.h"

#include <string>

namespace zr {
class DataTutorial;
}

/// Holds the one tutorial that is running.
class TutorialHelper final : public Singlton<TutorialHelper> {
public:
    /// Its conditions hold and it is not complete. Like `launch`, it throws std::out_of_range for an unknown name.
    bool canLaunch(const std::string& name) const;
    bool isComplete(const std::string& name) const;

    /// Takes the place of the running one, without asking `canLaunch`.
    void launch(const std::string& name);
    void clear() { _tutorial = nullptr; }

private:
    const zr::DataTutorial* _tutorial = nullptr;
};
