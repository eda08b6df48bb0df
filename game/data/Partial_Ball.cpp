// game/data/Partial_Ball.cpp
#include "game/data/Partial_Ball.h"

namespace game::data {

// Registers the record's five fields for reflection, tying the name used in the table data to the
// struct member that holds it.
GP_REGISTER(Partial_Ball, "Partial_Ball", "ScriptRes.Data.Partial_Ball") {
    t.Field("ball_id", &Partial_Ball::ball_id);
    t.Field("earning_per_hour", &Partial_Ball::earning_per_hour);
    t.Field("install_duration", &Partial_Ball::install_duration);
    t.Field("install_part", &Partial_Ball::install_part);
    t.Field("name", &Partial_Ball::name);
}

}  // namespace game::data
