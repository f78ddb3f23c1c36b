/*
 * Maps a side to the user model, hero and colour that stand for it. The neutral side has no user
 * of its own, so it borrows one.
 */
#include "scenes/battle/SideOwner.h"

#include "app/client/Model.h"
#include "model/player/ModelUser.h"

zr::ModelUser& ownerOf(Side side) {
    return side == Side::opponent ? *OPPONENT() : *USER();
}

// Unlike in `ownerOf`, whatever is not the player counts as the opponent here.
const zr::DataUnit* selectedHero(Side side) {
    return ownerOf(side == Side::player ? Side::player : Side::opponent).selected_hero;
}

const std::string& colorOf(Side side) {
    static const std::map<Side, std::string> colors{
        {Side::player, "blue"}, {Side::opponent, "red"}, {Side::neutral, "green"}};
    return colors.at(side);
}
