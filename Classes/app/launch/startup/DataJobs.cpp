/*
 * Two start-up steps that finish their work, and call `complete`, before `execute` returns.
 */
#include "app/launch/startup/DataJobs.h"

#include "core/device/FileSystemUtils.h"
#include "core/runtime/Exception.h"
#include "model/DataStorage.h"
#include "toolkit/resources/Localization.h"

void JobInitializeDataStorage::execute() {
    zr::DataStorage& storage = zr::DataStorage::shared();
    // A missing file comes back as an empty string, so reading it raises no error here.
    storage.initialize(FileSystemUtils::getStringFromFile("data/data.xml"));
    ASSERT(storage.paramses.contains(zr::DataParams::DEFAULT));
    complete();
}

void JobInitializeLanguage::execute() {
    Localization::shared().init();
    complete();
}
