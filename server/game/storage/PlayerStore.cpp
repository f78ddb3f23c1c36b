/*
 * Maps players to rows of `users` and back, with the whole model kept as XML in `state`. Loading
 * reads `state` alone, so the other columns serve lookups and never flow back into a model.
 * `create` relies on `save` to fill the row that it has just inserted.
 */
#include "server/game/storage/PlayerStore.h"

#include "model/framework/Factory.h"
#include "server/game/storage/Secrets.h"

#include <pugixml.hpp>

namespace server {

IntrusivePtr<zr::ModelUser> PlayerStore::create(const std::string& key, int now) {
    // The row goes in with the digest alone, because the default name needs the id that SQLite
    // assigns: id 12 becomes "Player12".
    _database.run("INSERT INTO users (key_digest) VALUES (?)", digestOf(key));
    auto user = make_intrusive<zr::ModelUser>();
    user->id = _database.lastInsertedId();
    user->initialize(now, "Player" + std::to_string(user->id));
    save(*user);
    return user;
}

bool PlayerStore::isKeyOf(int id, const std::string& key) {
    Rows rows = _database.select("SELECT key_digest FROM users WHERE id = ?", id);
    return rows.next() && matchesDigest(key, rows.text(0));
}

void PlayerStore::save(const zr::ModelUser& user) {
    // Numbered parameters let ?4 serve twice. IS NOT treats NULL as a value, so the fresh row from
    // `create`, whose state is NULL, is written too; with <> it would be skipped. An empty social
    // id becomes NULL because the UNIQUE column accepts many NULLs but only one empty text.
    _database.run("UPDATE users SET name = ?1, facebook_id = nullif(?2, ''), rating = ?3, state = ?4 "
                  "WHERE id = ?5 AND state IS NOT ?4",
                  user.profile->name, user.profile->facebook_id, user.get_rating(), zr::Factory::to_xml(user), user.id);
}

IntrusivePtr<zr::ModelUser> PlayerStore::select_user(int id) {
    Rows rows = _database.select("SELECT state FROM users WHERE id = ?", id);
    if (!rows.next())
        return nullptr;
    auto user = zr::Factory::shared().create_command<zr::ModelUser>(rows.text(0));
    // A missing player gives null above, while a row that cannot be turned into a model throws, so
    // callers can tell the two apart.
    if (!user || !user->profile)
        throw DatabaseError("The state of player " + std::to_string(id) + " is unreadable");
    return user;
}

int PlayerStore::select_user_id_by_facebook_id(const std::string& facebookId) {
    Rows rows = _database.select("SELECT id FROM users WHERE facebook_id = ?", facebookId);
    return rows.next() ? rows.integer(0) : kNoUser;
}

std::string PlayerStore::select_facebook_id_by_user_id(int id) {
    Rows rows = _database.select("SELECT facebook_id FROM users WHERE id = ?", id);
    return rows.next() ? rows.text(0) : "";
}

void PlayerStore::query(const std::string& command) {
    // SQLite has no table locks, and the request's transaction already holds the whole file.
    if (!command.starts_with("LOCK TABLES"))
        _database.run(command.c_str());
}

int PlayerStore::query_int(const std::string& command) {
    Rows rows = _database.select(command.c_str());
    return rows.next() ? rows.integer(0) : 0;
}

void PlayerStore::serialize(pugi::xml_node) const {}

void PlayerStore::deserialize(pugi::xml_node) {}

} // namespace server
