/*
 * Fills in what a request's rules need to run on the client; without a player the store is still
 * attached, just not initialized.
 */
#include "app/client/transport/MakeRequest.h"

#include "app/client/Model.h"
#include "core/device/AppHelper.h"
#include "model/protocol/DataBaseUserMock.h"

void prepareRequest(zr::Request& request) {
    request.user_id = AppHelper::getUserId();
    request.auth_key = AppHelper::getAuthKey();
    request.request_time = CURRENT_TIME();
    const auto store = make_intrusive<zr::DataBaseUserMock>();
    if (zr::ModelUser* user = USER())
        store->initialize(user, CURRENT_TIME());
    request.user_store = store;
}
