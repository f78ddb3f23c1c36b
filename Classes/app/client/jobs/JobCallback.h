#pragma once

#include "app/client/jobs/Job.h"

#include <functional>

/// A job that calls a function, and so finishes in the frame in which it starts.
class JobCallback final : public Job {
public:
    explicit JobCallback(std::function<void()> function) : _function(std::move(function)) {}

    void execute() override {
        _function();
        complete();
    }

private:
    std::function<void()> _function;
};
