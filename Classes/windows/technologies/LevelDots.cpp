/*
 * Picks the group of dots made for the technology's number of levels, resets them to the current
 * level, then starts the event that animates the next dot.
 */
#include "windows/technologies/LevelDots.h"

#include "app/client/Model.h"
#include "base/Format.h"
#include "toolkit/nodes/NodeExt.h"
#include "windows/common/Parts.h"

void showLevelDots(NodeExt& owner, engine::Node& holder, const zr::DataTechnology* technology) {
    const zr::SystemTechnologies& research = *USER()->system_technologies;
    const int most = technology->max_level;
    const int level = research.technologies.at(technology->name)->level;
    const bool underWay = research.is_researching(technology);

    for (const int count : {1, 7})
        partAt(&holder, engine::format("dots_%d", count)).setVisible(count == most);
    for (int number = 1; number <= most; ++number) {
        engine::Node& dot = partAt(&holder, engine::format("dots_%d/learn/%d", most, number));
        // An animation from an earlier call may have left this dot partly faded.
        dot.stopAllActions();
        dot.setOpacity(255);
        // With 7 levels, 2 researched and the third under way, dots 1 to 3 show and
        // learn_level_7_3 runs.
        dot.setVisible(number <= level + (underWay ? 1 : 0));
    }
    if (underWay)
        owner.runEvent(engine::format("learn_level_%d_%d", most, level + 1));
}
