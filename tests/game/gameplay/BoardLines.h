// tests/game/gameplay/BoardLines.h
// What a board shows, as lines of text: every car with its model, paint, label, bomb, and key
// with its gates; every site, row and column label and grid cell; the camera and the
// selection. Boards that should look alike give equal lines, and a line that differs names
// the piece and the value.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextMesh.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PieceTint.h"
#include "game/gameplay/PoolNode_Bomb.h"
#include "game/gameplay/PoolNode_Key.h"
#include "game/gameplay/PoolNode_MoveAgent.h"
#include "game/gameplay/PoolNode_Obstacle.h"
#include "game/gameplay/PoolNode_Parking.h"

namespace game::testing {

namespace board_lines {

inline std::string Num(float v) {
    // Three decimals hide small float drift: 0.12341 and 0.12339 both print as 0.123. Values on
    // either side of a rounding step still differ, such as 0.12349 and 0.12351, which print as
    // 0.123 and 0.124.
    if (std::fabs(v) < 5e-4f) v = 0;  // no "-0.000"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}
inline std::string Vec(const engine::Vector3& v) { return "(" + Num(v.x) + "," + Num(v.y) + "," + Num(v.z) + ")"; }
// Alpha is left out, so two colours that differ only in alpha give the same text.
inline std::string Rgb(const engine::Color& c) { return "(" + Num(c.r) + "," + Num(c.g) + "," + Num(c.b) + ")"; }
inline std::string Cell(Vector2Int p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
inline std::string Flag(bool b) { return b ? "1" : "0"; }

/// The colours of a piece's tinted parts and the symbols of its marks.
inline std::string Paint(const engine::GameObject* piece) {
    // Static, so the property name is looked up once and not for every piece.
    static const int colorId = engine::ShaderProperty::ToId("_Color");
    std::string out;
    for (const auto* tint : piece->GetComponentsInChildren<PieceTint>(true)) {
        // The fallback of -1 lies outside the range of normal colours, so a renderer with no
        // _Color in its property block prints as (-1.000,-1.000,-1.000) and cannot be mistaken for
        // a black one.
        for (const auto& r : tint->renderers)
            if (r) out += Rgb(r->propertyBlock().GetColor(colorId, engine::Color(-1, -1, -1, -1)));
        for (const auto& m : tint->marks)
            if (m) out += " mark \"" + m->text() + "\"";
    }
    return out.empty() ? "none" : out;
}

inline std::string Text(const engine::TextMesh* t) {
    if (!t) return "no text";
    return "\"" + t->text() + "\" ink " + Rgb(t->color) + " size " + Num(t->fontSize) + " at " +
           Vec(t->transform()->position());
}

inline std::string Car(const PoolNode_MoveAgent& car) {
    // The starting cell comes first because it identifies the car even after it has moved; the
    // grid cells below name their car by the same value.
    return "car from " + Cell(car.InitPos) + " at " + Cell(car.Pos) + " for " + Cell(car.TargetPos) + " status " +
           std::to_string(car.status) + (car.isSelect ? " selected" : "") + " placed " +
           Vec(car.transform()->position()) + " facing " + Vec(car.transform()->forward()) + " scale " +
           Vec(car.transform()->localScale()) + " label " + Text(car.text.get());
}

inline std::string Model(const PoolNode_MoveModel* model) {
    if (!model) return "  no model";
    // A model without an animator reads the same as one whose animator is disabled: both give 0.
    return "  model " + model->path + " paint " + Paint(model->gameObject()) + " parked " + Flag(model->isEnding()) +
           " outlined " + Flag(model->isOutline()) + " animating " +
           Flag(model->Animator && model->Animator->enabled()) + " at " +
           Vec(model->transform()->localPosition()) + " scale " + Vec(model->transform()->localScale());
}

inline void Key(const PoolNode_Key& key, std::vector<std::string>& out) {
    // Appends one line for the key and then one for each gate that still exists, so the number of
    // lines varies with the gates.
    out.push_back("  key taken " + Flag(key.isGet) + " at " + Vec(key.transform()->localPosition()) + " scale " +
                  Vec(key.transform()->localScale()) + " paint " + Paint(key.gameObject()));
    // A gate without its animation shows -1.000 as its opening, which keeps it apart from a closed
    // gate at 0.000.
    for (const auto& ref : key.Obstacles)
        if (const PoolNode_Obstacle* gate = ref.get())
            out.push_back("    gate " + Cell(gate->Pos) + " open " +
                          Num(gate->Animation ? gate->Animation->percent : -1) + " placed " +
                          Vec(gate->transform()->position()) + " paint " + Paint(gate->gameObject()));
}

}  // namespace board_lines

/// Every piece of the board and every grid cell, one line each.
inline std::vector<std::string> BoardLines(const GameManager& board) {
    using namespace board_lines;
    std::vector<std::string> out;
    if (const LevelJsonData* level = board.levelData.get())
        out.push_back("grid " + std::to_string(level->gridNumRows) + "x" + std::to_string(level->gridNumColumns) +
                      ", moves " + std::to_string(board.MoveCount()));
    for (const auto& ref : board.MoveAgents) {
        const PoolNode_MoveAgent* car = ref.get();
        // An empty entry still gets a line, so a lost car shows up in a comparison instead of
        // silently shortening the list.
        if (!car) {
            out.push_back("car missing");
            continue;
        }
        out.push_back(Car(*car));
        out.push_back(Model(car->model.get()));
        if (const PoolNode_Bomb* bomb = car->Bomb.get())
            out.push_back("  bomb " + std::to_string(bomb->Id) + " count " + std::to_string(bomb->Count()) +
                          " live " + Flag(bomb->IsLive) + " shows " + Text(bomb->Text_Count.get()) + " at " +
                          Vec(bomb->transform()->localPosition()) + " scale " + Vec(bomb->transform()->localScale()));
        if (const PoolNode_Key* key = car->Key.get()) Key(*key, out);
    }
    // Unlike the cars, empty site and label references are skipped. A lost one therefore makes the
    // list shorter and moves every later line up by one.
    for (const auto& [id, ref] : board.Parkings)
        if (const PoolNode_Parking* site = ref.get())
            out.push_back("site " + std::to_string(id) + " placed " + Vec(site->transform()->position()) + " flag " +
                          Flag(site->IsParking()));
    for (const auto& ref : board.Blocks)
        if (const PoolNode_GridCell_Text* label = ref.get())
            out.push_back("label \"" + label->Content() + "\" at " + Vec(label->transform()->localPosition()));
    // The grid's Width counts the rows and its Height the columns, matching the {row, column}
    // order of the cells.
    for (int r = 0; r < board.GridSearch.Width(); ++r)
        for (int c = 0; c < board.GridSearch.Height(); ++c) {
            const auto* cell = board.GridSearch.GetGrid({r, c});
            if (!cell) {
                out.push_back("cell " + Cell({r, c}) + " missing");
                continue;
            }
            std::string sides;
            // Converted to digits one at a time, since appending a uint8_t directly would add a
            // character with that code. Values 1, 0, 2, 0 give "1020".
            for (uint8_t s : cell->GridParams) sides += std::to_string(s);
            const PoolNode_MoveAgent* agent = cell->agent.get();
            out.push_back("cell " + Cell({r, c}) + " id " + std::to_string(cell->id) + " status " +
                          std::to_string(static_cast<int>(cell->status)) + " site " + Flag(cell->isSite) + " gate " +
                          Flag(cell->isObstacle) + " sides " + sides + " car " +
                          (agent ? Cell(agent->InitPos) : std::string("none")));
        }
    if (const engine::Camera* cam = board.camera.get())
        out.push_back("camera at " + Vec(cam->transform()->position()) + " ortho " + Flag(cam->orthographic) +
                      " size " + Num(cam->orthographicSize));
    // SelectPos is printed only while something is selected, so a position left over from an
    // earlier selection makes no difference.
    out.push_back("selection " + (board.isSelect() ? Cell(board.SelectPos) : std::string("none")) + ", outline " +
                  (board.SelectEffect ? Flag(board.SelectEffect->isOutline()) : std::string("none")));
    return out;
}

/// How the selected car looks: its smoke, light and animation, the outline and the marker on
/// its target.
inline std::string SelectedLook(const GameManager& board) {
    using namespace board_lines;
    // Looks up the car on the selected cell without asking isSelect, so the answer depends only on
    // whether a car stands there.
    const PoolNode_MoveAgent* car = board.GetAgent(board.SelectPos);
    if (!car) return "no car selected";
    const PoolNode_MoveModel* model = car->model.get();
    const PoolNode_MoveModel* outline = board.SelectEffect.get();
    // An effect counts as on only if its reference is set and it is live. The outline and the
    // marker print their position instead of "on", so one shown in the wrong place also makes the
    // text differ.
    return std::string("selected: smoke ") + (car->Smoke && car->Smoke->isLive ? "on" : "off") + ", light " +
           (car->Light && car->Light->isLive ? "on" : "off") + ", animating " +
           Flag(model && model->Animator && model->Animator->enabled()) + ", outline " +
           (outline && outline->isOutline() ? Vec(outline->transform()->position()) : std::string("off")) +
           ", marker " +
           (board.SelectTarget && board.SelectTarget->isLive ? Vec(board.SelectTarget->transform()->position())
                                                             : std::string("off"));
}

/// One failure per differing line (at most `limit`), naming both versions.
inline void ExpectSameLines(const std::vector<std::string>& first, const std::vector<std::string>& later,
                            const std::string& what, int limit = 12) {
    int shown = 0;
    // Runs to the end of the longer list and fills the shorter one with "(nothing)": with 5 and 3
    // lines, indices 3 and 4 are reported. The limit counts failures, not lines compared, which
    // keeps the output short when one extra line shifts all that follow.
    for (size_t i = 0; i < std::max(first.size(), later.size()) && shown < limit; ++i) {
        const std::string a = i < first.size() ? first[i] : "(nothing)";
        const std::string b = i < later.size() ? later[i] : "(nothing)";
        if (a == b) continue;
        // A non-fatal failure, so the loop can go on to the next difference.
        ADD_FAILURE() << what << ", line " << i << ":\n  played first: " << a << "\n  played later: " << b;
        ++shown;
    }
}

}  // namespace game::testing
