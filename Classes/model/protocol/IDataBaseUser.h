#pragma once

#include "model/framework/Enumeration.h"
#include "model/player/ModelUser.h"

namespace zr {

ZR_ENUMERATION(LockPolicy, READ = 1, WRITE = 2);

/// Where a request's rules get players from. It asks its back end once for each, and then hands out the same object.
class IDataBaseUser : public Object {
public:
    static constexpr int kNoUser = -1;

    std::map<int, IntrusivePtr<ModelUser>> users;
    std::map<std::string, int> facebook_id_to_user_id;
    std::map<int, std::string> user_id_to_facebook_id;

    /// Empty for an unknown id.
    IntrusivePtr<ModelUser> get_user(int id, LockPolicy policy);
    int get_user_id_by_facebook_id(const std::string& facebookId);
    std::string get_facebook_id_by_user_id(int id);
    /// Announces how a table is about to be used. Requests run one at a time, so nothing needs a lock.
    void update_lock_policy(const char* /*table*/, LockPolicy) {}

    virtual void initialize(ModelUser* /*user*/, int /*time*/) {}
    virtual IntrusivePtr<ModelUser> select_user(int id) = 0;
    virtual int select_user_id_by_facebook_id(const std::string& facebookId) = 0;
    virtual std::string select_facebook_id_by_user_id(int id) = 0;
    virtual bool secure_to_use_cheats(const ModelUser* user) = 0;
    /// Raw commands for the database. Never build one from a request's texts.
    virtual void query(const std::string& command) = 0;
    virtual int query_int(const std::string& command) = 0;

    ZR_ABSTRACT_CLASS(IDataBaseUser, Object, users, facebook_id_to_user_id, user_id_to_facebook_id);
};

} // namespace zr
