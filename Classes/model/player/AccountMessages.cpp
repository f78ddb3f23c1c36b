/*
 * Answers registration, the loading of the user and the choice of a hero without a server. Each
 * execute builds its response directly, without run_rule. The class list also takes in the
 * player's model classes.
 */
#include "model/player/AccountMessages.h"

#include "core/runtime/BuildSettings.h"
#include "model/framework/Definition.h"
#include "model/player/ModelBase.h"

namespace zr {

IntrusivePtr<CommandBase> RequestRegistration::execute() {
    auto answer = make_intrusive<ResponseRegistration>();
    // Registration offline makes no new account: each call gives the same id and the key from the
    // build settings.
    answer->user_id = 1;
    answer->auth_key = BuildSettings::shared().offlineKey;
    return answer;
}

IntrusivePtr<CommandBase> RequestUser::execute() {
    auto answer = make_intrusive<ResponseUser>();
    answer->user = user_store->get_user(user_id, LockPolicy::READ);
    return answer;
}

IntrusivePtr<CommandBase> RequestHeroSelect::execute() {
    // The only change to the player here, hence write_user; the answer repeats the stored hero.
    write_user()->selected_hero = hero;
    auto answer = make_intrusive<ResponseChangedSelectedHero>();
    answer->selected_hero = hero;
    return answer;
}

ZR_DEFINE_CLASSES(register_account_messages, ModelBase, ModelUser, UserProfile, RequestRegistration,
                  ResponseRegistration, RequestUser, ResponseUser, RequestHeroSelect, ResponseChangedSelectedHero,
                  RequestChangePlayerName, ResponseChangedPlayerName, RequestUserProfiles, ResponseUserProfiles,
                  RequestSearchUser, ResponseSearchProfiles, RequestLinkFacebook, ResponseLinkFacebook, RequestStatus,
                  ResponseStatus);

} // namespace zr
