#pragma once

#include "app/client/jobs/Job.h"

/// Reads the game data; throws when the game cannot run on what it finds.
class JobInitializeDataStorage final : public Job {
public:
    void execute() override;
};

class JobInitializeLanguage final : public Job {
public:
    void execute() override;
};
