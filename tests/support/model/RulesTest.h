#pragma once

#include "model/DataStorage.h"
#include "model/Messages.h"
#include "support/model/Messages.h"

#include <gmock/gmock.h>

namespace support {

/// A new player on the shipped data, whose requests run on the in-memory store.
class RulesTest : public testing::Test {
protected:
    RulesTest();

    /// Executes the request that the XML describes, and gives the outline of its answer.
    std::string run(const std::string& request);
    /// The request is refused with this text, and the player is as before.
    testing::AssertionResult refuses(const std::string& request, const std::string& text = "");

    template <class Answer>
    IntrusivePtr<Answer> answered() const {
        return answerOf<Answer>(answer);
    }

    template <class Record>
    static const Record* record(const std::string& name) {
        return zr::DataStorage::shared().get<Record>(name);
    }

    int& purse(zr::Resource resource) { return user->system_resources->resources.at(resource); }
    void fillPurse();

    int now = 1000;
    IntrusivePtr<zr::ModelUser> user = make_intrusive<zr::ModelUser>();
    IntrusivePtr<zr::IDataBaseUser> store;
    IntrusivePtr<zr::CommandBase> answer;
};

} // namespace support
