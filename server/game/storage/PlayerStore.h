#pragma once

#include "model/protocol/IDataBaseUser.h"
#include "server/game/storage/Database.h"

namespace server {

/// The players in the database, for the length of one request.
class PlayerStore final : public zr::IDataBaseUser {
public:
    explicit PlayerStore(Database& database) : _database(database) {}

    /// Stores a new player, whom `key` will open.
    IntrusivePtr<zr::ModelUser> create(const std::string& key, int now);
    bool isKeyOf(int id, const std::string& key);
    /// Writes only what differs from the stored state.
    void save(const zr::ModelUser& user);

    IntrusivePtr<zr::ModelUser> select_user(int id) override;
    int select_user_id_by_facebook_id(const std::string& facebookId) override;
    std::string select_facebook_id_by_user_id(int id) override;
    bool secure_to_use_cheats(const zr::ModelUser* user) override { return user->allow_cheats; }
    void query(const std::string& command) override;
    int query_int(const std::string& command) override;

    // The database is this store's only form.
    std::string get_type() const override { return TYPE; }
    void serialize(pugi::xml_node) const override;
    void deserialize(pugi::xml_node) override;

private:
    Database& _database;
};

} // namespace server
