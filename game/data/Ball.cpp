// game/data/Ball.cpp
#include "game/data/Ball.h"

namespace game::data {

// The C++ name starts with Ball_, but both registered names leave that prefix out.
GP_REGISTER(Ball_BallGroup, "_BallGroup", "ScriptRes.Data._BallGroup") {
    t.Field("id", &Ball_BallGroup::id);
    t.Field("name", &Ball_BallGroup::name);
    t.Field("ball_ids", &Ball_BallGroup::ball_ids);
}

GP_REGISTER(Ball_BallInfo, "_BallInfo", "ScriptRes.Data._BallInfo") {
    t.Field("path", &Ball_BallInfo::path);
    t.Field("id", &Ball_BallInfo::id);
}

GP_REGISTER(Ball_BallEffect, "_BallEffect", "ScriptRes.Data._BallEffect") {
    t.Field("path", &Ball_BallEffect::path);
    t.Field("id", &Ball_BallEffect::id);
}

// The three members are lists of the record types registered above, so a single Ball record nests
// its groups, infos and effects.
GP_REGISTER(Ball, "Ball", "ScriptRes.Data.Ball") {
    t.Field("BallGroup", &Ball::BallGroup);
    t.Field("BallInfo", &Ball::BallInfo);
    t.Field("BallEffect", &Ball::BallEffect);
}

}  // namespace game::data
