#pragma once

#include "model/protocol/IDataBaseUser.h"

namespace zr {

/// The client's store: it holds the player's own model, not a copy, and has no database behind it.
class DataBaseUserMock : public IDataBaseUser {
public:
    int time = 0;

    void initialize(ModelUser* user, int now) override;
    IntrusivePtr<ModelUser> select_user(int id) override;
    int select_user_id_by_facebook_id(const std::string& facebookId) override;
    std::string select_facebook_id_by_user_id(int id) override;
    bool secure_to_use_cheats(const ModelUser* user) override { return user->allow_cheats; }
    void query(const std::string&) override {}
    int query_int(const std::string&) override { return 1; }

    ZR_CLASS(DataBaseUserMock, IDataBaseUser, time);
};

} // namespace zr
