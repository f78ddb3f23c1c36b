#include "tutorial/TutorialHelper.h"

#include "app/client/Model.h"
#include "app/client/TutorialProgress.h"
#include "model/DataStorage.h"

bool TutorialHelper::canLaunch(const std::string& name) const {
    return zr::all_hold(zr::DataStorage::shared().get<zr::DataTutorial>(name)->conditions, USER()) && !isComplete(name);
}

bool TutorialHelper::isComplete(const std::string& name) const {
    return TutorialProgress::isComplete(name);
}

void TutorialHelper::launch(const std::string& name) {
    clear();
    _tutorial = zr::DataStorage::shared().get<zr::DataTutorial>(name);
}
