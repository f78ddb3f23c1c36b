#include "model/protocol/DataBaseUserMock.h"

#include "model/framework/Containers.h"

namespace zr {

void DataBaseUserMock::initialize(ModelUser* user, int now) {
    time = now;
    // The client makes requests before it has a player, to get one.
    if (user)
        users[user->id] = user;
}

IntrusivePtr<ModelUser> DataBaseUserMock::select_user(int id) {
    return value_or(users, id);
}

int DataBaseUserMock::select_user_id_by_facebook_id(const std::string& facebookId) {
    return value_or(facebook_id_to_user_id, facebookId, kNoUser);
}

std::string DataBaseUserMock::select_facebook_id_by_user_id(int id) {
    return value_or(user_id_to_facebook_id, id);
}

} // namespace zr
