/*
 * Answers each lookup from a map and asks the back end only on a miss.
 */
#include "model/protocol/IDataBaseUser.h"

namespace zr {

namespace {

template <class Key, class T, class Select>
T cached(std::map<Key, T>& cache, const Key& key, Select select) {
    // A failed lookup is stored too: an empty handle or kNoUser stays the answer for that key.
    const auto found = cache.find(key);
    // The right side of the assignment runs first, so a select() that throws leaves no entry
    // behind.
    return found != cache.end() ? found->second : cache[key] = select();
}

} // namespace

IntrusivePtr<ModelUser> IDataBaseUser::get_user(int id, LockPolicy policy) {
    update_lock_policy("users", policy);
    return cached(users, id, [&] { return select_user(id); });
}

int IDataBaseUser::get_user_id_by_facebook_id(const std::string& facebookId) {
    update_lock_policy("users", LockPolicy::READ);
    return cached(facebook_id_to_user_id, facebookId, [&] { return select_user_id_by_facebook_id(facebookId); });
}

std::string IDataBaseUser::get_facebook_id_by_user_id(int id) {
    update_lock_policy("users", LockPolicy::READ);
    return cached(user_id_to_facebook_id, id, [&] { return select_facebook_id_by_user_id(id); });
}

} // namespace zr
