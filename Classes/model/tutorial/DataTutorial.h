#pragma once

#include "model/conditions/Condition.h"
#include "model/tutorial/TutorialAction.h"

namespace zr {

/// Describes a script to whoever runs it unattended.
class DataTutorialTestData : public Object {
public:
    /// Seconds.
    int timeout = 600;
    std::string caption;

    ZR_CLASS(DataTutorialTestData, Object, timeout, caption);
};

/// A script of steps that may start once its conditions hold.
class DataTutorial : public Object {
public:
    std::string name;
    std::vector<IntrusivePtr<TutorialAction>> actions;
    Conditions conditions;
    DataTutorialTestData test_data;

    ZR_CLASS(DataTutorial, Object, name, actions, conditions, test_data);
};

} // namespace zr
