/*
 * Keeps a borrowed pointer to the unit's record, which must not be null and must outlive the
 * component.
 */
#include "scenes/battle/components/ComponentData.h"

#include "core/runtime/Exception.h"

ComponentData::ComponentData(const zr::DataUnit* data) : _data(data) {
    ASSERT(_data);
}
