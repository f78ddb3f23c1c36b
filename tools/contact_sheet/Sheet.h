#pragma once

#include "Studio.h"

namespace contact_sheet {

/// Sets groups of shots in rows, like words on a page. Each group has a caption under it.
class Sheet {
public:
    explicit Sheet(const Studio& studio) : _studio(studio) {}

    void add(const std::string& caption, std::vector<Shot> shots);
    bool isEmpty() const { return _groups.empty(); }
    engine::Image compose() const;

private:
    struct Group {
        engine::Image caption;
        std::vector<Shot> shots;
        int width = 0;
        /// Rows of pixels on either side of the ground.
        int above = 0;
        int below = 0;
    };

    const Studio& _studio;
    std::vector<Group> _groups;
};

} // namespace contact_sheet
