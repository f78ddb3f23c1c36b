/*
 * Builds the message about a gain's origin and defines the classes of the resource rules,
 * SystemResources among them.
 */
#include "model/resources/ResourceMessages.h"

#include "model/framework/Definition.h"
#include "model/resources/SystemResources.h"

namespace zr {

IntrusivePtr<ResponseResourceSource> ResponseResourceSource::make(Resource resource, int count, std::string source,
                                                                  std::string item) {
    // Only fills the message; the caller has to push it to the player.
    auto answer = make_intrusive<ResponseResourceSource>();
    answer->resource = resource;
    answer->count = count;
    answer->source = std::move(source);
    answer->item_type = std::move(item);
    return answer;
}

ZR_DEFINE_CLASSES(register_resource_rules, SystemResources, ResponseResourcesChanged, ResponseResourceSource);

} // namespace zr
