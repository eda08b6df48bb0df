// A level's board never depends on the levels played before it: a shipped level played first
// in a run, after its predecessor, and after a level of another size shows the same layout
// (cars with their models, paint and labels, sites, keys and gates, bombs, row and column
// labels, the grid, the camera) and gives the same results for the same taps.
//
// The levels are picked by what they hold (keys, bombs, both), never by their ids, and each
// is played by the shortest plan of the level tools' solver, by taps through the camera.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/LevelPlan.h"
#include "app/PlayView.h"
#include "game/data/LevelSetting.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/GameResLoader.h"
#include "game/gameplay/PoolNode_MoveAgent.h"
#include "tests/e2e/GameBoot.h"
#include "tests/game/gameplay/BoardLines.h"

namespace gridpark::e2e {
namespace {

using game::GameManager;
using game::Vector2Int;

constexpr int kBootFrames = 60 * 20;
constexpr int kTapFrames = 60 * 5;    ///< frames a tap may wait for the board to take it
constexpr int kMoveFrames = 60 * 20;  ///< frames a move may take to come to rest
constexpr int kResultFrames = 60 * 10;
constexpr int kHoldFrames = 60;  ///< a selection held for a second before the car is sent

std::string Cell(Vector2Int p) { return game::testing::board_lines::Cell(p); }

// --- One level played by its plan ----------------------------------------------------------

/// A level as a run saw it: its layout when it was shown, what the rules decide after each
/// move, and its layout once the last move has settled.
struct LevelRun {
    std::vector<std::string> start, moves, end;
};

bool BoardReady() {
    const game::GameController* flow = GameBoot::Controller();
    const GameManager* board = GameBoot::Board();
    return flow && !flow->LevelLock && board && board->levelData && board->camera;
}

bool AnyMoving(const GameManager& board) {
    for (const auto& a : board.MoveAgents)
        if (a && a->status == 1) return true;
    return false;
}

class Player {
public:
    /// Selections are held a while only on the level `heldId`, the one the runs compare.
    Player(GameBoot& game, int heldId) : game_(game), heldId_(heldId) {}

    /// Plays the level on the board to its end by its plan; the flow is left at the result.
    std::optional<LevelRun> Play() {
        if (!game_.RunUntil(BoardReady, kBootFrames)) {
            ADD_FAILURE() << "the board never became ready";
            return std::nullopt;
        }
        if (!game_.PlayFromLobby()) return std::nullopt;
        game::GameController& flow = *GameBoot::Controller();
        GameManager& board = *GameBoot::Board();
        const game::LevelJsonData& level = *board.levelData;
        LevelPlan plan(level);
        if (!plan.error().empty()) {
            ADD_FAILURE() << plan.error();
            return std::nullopt;
        }
        resultSeen_ = false;
        flow.OnResultWindow = [this](std::string_view, const std::string&) { resultSeen_ = true; };
        std::vector<int> agentOfCar(level.people.size(), -1);
        for (size_t c = 0; c < level.people.size(); ++c)
            for (size_t a = 0; a < board.MoveAgents.size(); ++a)
                if (board.MoveAgents[a] && board.MoveAgents[a]->InitPos == level.people[c].initialPos)
                    agentOfCar[c] = static_cast<int>(a);

        LevelRun run;
        const int id = game::LevelSetting::GetInstance()->GetLevelId(game::LevelType::Normal);
        const bool held = id == heldId_;
        run.start.push_back("level " + std::to_string(id));
        for (std::string& line : game::testing::BoardLines(board)) run.start.push_back(std::move(line));
        while (!plan.Finished()) {
            const Vector2Int from = plan.NextFrom(), to = plan.NextTo();
            if (!TapUntil(board, from, [&] { return board.isSelect() && board.SelectPos == from; })) {
                ADD_FAILURE() << "the car on " << Cell(from) << " could not be selected";
                return std::nullopt;
            }
            // Held a while: the selected look lasts as long as the selection.
            if (held) {
                for (int i = 0; i < kHoldFrames; ++i) game_.Frame();
                run.moves.push_back(game::testing::SelectedLook(board));
            }
            if (!TapUntil(board, to, [&] { return AnyMoving(board) || !board.isSelect(); }) ||
                !game_.RunUntil([&] { return !AnyMoving(board); }, kMoveFrames)) {
                ADD_FAILURE() << "the move " << Cell(from) << " to " << Cell(to) << " never ended";
                return std::nullopt;
            }
            plan.Advance();
            run.moves.push_back(ReadBoard(board, agentOfCar).Describe(level) + "; status " +
                                std::to_string(flow.status) + " " + flow.reason);
        }
        game_.RunUntil([&] { return resultSeen_; }, kResultFrames);
        run.moves.push_back(std::string("result window ") + (resultSeen_ ? "asked for" : "never asked for"));
        run.end = game::testing::BoardLines(board);
        flow.OnResultWindow = nullptr;
        return run;
    }

    /// The win window's continue: the window closes, and its close ends the level; the next
    /// level (or `nextId`) is laid out.
    void Next(std::optional<int> nextId = std::nullopt) {
        if (nextId) game::LevelSetting::GetInstance()->SetLevelId(game::LevelType::Normal, *nextId, true);
        // Asked for is not yet open: the window loads and animates in first.
        game::UIRoot* win = nullptr;
        game_.RunUntil(
            [&] {
                if (game::UIManager* ui = game::UIManager::instance.get())
                    for (const auto& w : ui->uiList)
                        if (w && w->GetType().name == "UIGameWin") win = w.get();
                return win && !game::UIManager::instance->DisableUITouch();
            },
            kResultFrames);
        if (win)
            win->Close();
        else
            game::NotifacitionManager::Post(game::NotifyType::Msg_GameCmd, "GameReset");
        game_.Frame();
    }

private:
    /// Taps the cell through the camera until `taken` (the tap may land on a screen still
    /// fading out above the board: a player taps again).
    template <class F>
    bool TapUntil(const GameManager& board, Vector2Int cell, F taken) {
        for (int frame = 0; frame < kTapFrames;) {
            const engine::Vector3 p = board.camera->WorldToScreenPoint(board.CalcPosWorld(cell));
            engine::ScriptedInput::Get().Tap({p.x, p.y});
            for (int i = 0; i < 30 && frame < kTapFrames; ++i, ++frame) {
                game_.Frame();
                if (engine::ScriptedInput::Get().idle() && taken()) return true;
            }
        }
        return false;
    }

    GameBoot& game_;
    int heldId_;
    bool resultSeen_ = false;
};

// --- Runs, each in a process of its own ------------------------------------------------

/// A run in a child process forked from this one, which has booted nothing, so that each
/// run starts as the game does. Runs go side by side; each writes what it saw to a file.
struct Child {
    pid_t pid = -1;
    std::string what;
    fs::path out;
};

/// Starts `body` in a child; what it returns is written to `out`. The child's failures are
/// caught there, printed, and told by its exit code.
template <class F>
Child Spawn(const std::string& what, const fs::path& out, F body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) ADD_FAILURE() << "fork: " << std::strerror(errno);
    if (pid != 0) return {pid, what, out};
    ::testing::TestPartResultArray failures;
    std::string text;
    {
        ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        text = body();
    }
    bool failed = false;
    for (int i = 0; i < failures.size(); ++i) {
        const ::testing::TestPartResult& f = failures.GetTestPartResult(i);
        if (!f.failed()) continue;
        failed = true;
        std::fprintf(stderr, "%s:%d: %s (in the run %s)\n", f.file_name() ? f.file_name() : "?", f.line_number(),
                     f.message(), what.c_str());
    }
    std::ofstream(out) << text;
    std::fflush(nullptr);
    ::_exit(failed ? 1 : 0);
}

/// Waits for the child; what it saw, or nothing (with a failure) when it failed.
std::optional<std::string> Collect(const Child& child) {
    if (child.pid < 0) return std::nullopt;
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << child.what << ": the run failed (status " << status << ")";
        return std::nullopt;
    }
    std::ifstream in(child.out);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

/// A run's levels as text: each level's start, moves and end, under headers.
std::string ToText(const std::vector<LevelRun>& runs) {
    std::string out;
    for (const LevelRun& r : runs) out += "# start\n" + Join(r.start) + "# moves\n" + Join(r.moves) + "# end\n" + Join(r.end);
    return out;
}

std::vector<LevelRun> FromText(const std::string& text) {
    std::vector<LevelRun> runs;
    std::vector<std::string>* into = nullptr;
    for (const std::string& line : Lines(text)) {
        if (line == "# start") {
            runs.emplace_back();
            into = &runs.back().start;
        } else if (line == "# moves" && !runs.empty()) {
            into = &runs.back().moves;
        } else if (line == "# end" && !runs.empty()) {
            into = &runs.back().end;
        } else if (into) {
            into->push_back(line);
        }
    }
    return runs;
}

/// A fresh data folder whose player stands at the level id.
fs::path FolderAt(const std::string& what, int levelId) {
    const fs::path data = TempFolder(what);
    std::ofstream(data / "prefs.json") << "{\"LevelIds\":{\"s\":\"" << levelId << ",0,0,0,0,0\"}}";
    return data;
}

/// Boots the game on a data folder at `firstId` and plays levels by their plans: the first,
/// then for each entry of `then` that level (or, with no id, the next one). Selections on
/// the level `heldId` are held a second each.
std::string PlayLevels(const std::string& what, int heldId, int firstId, const std::vector<std::optional<int>>& then) {
    const fs::path data = FolderAt(what, firstId);
    std::vector<LevelRun> runs;
    {
        AppOptions options;
        options.dataDir = data.string();
        GameBoot game(options);
        if (!game.Start()) {
            ADD_FAILURE() << "the boot failed";
            return {};
        }
        Player player(game, heldId);
        for (size_t i = 0; i <= then.size(); ++i) {
            if (i > 0) player.Next(then[i - 1]);
            std::optional<LevelRun> run = player.Play();
            if (!run) break;
            runs.push_back(std::move(*run));
        }
    }
    fs::remove_all(data);
    return ToText(runs);
}

struct Pick {
    int id = 0;     ///< the level to hold
    int other = 0;  ///< a level of another size
    std::string why;
};

/// Levels by what they hold: the first with keys, the first with bombs, the first with both,
/// each with a level of another size; read from the level set the game boots with.
std::string PickLevels() {
    const fs::path data = FolderAt("probe", 0);
    std::string out;
    {
        AppOptions options;
        options.dataDir = data.string();
        GameBoot game(options);
        if (!game.Start() || !game.RunUntil(BoardReady, kBootFrames)) {
            ADD_FAILURE() << "the probe boot never showed a board";
            return out;
        }
        game::GameResLoader* loader = GameBoot::Controller()->resLoader.get();
        auto set = loader ? loader->GetTypeFile(game::GameResLoader::Normal) : nullptr;
        if (!set) {
            ADD_FAILURE() << "no Normal level set";
            return out;
        }
        auto at = [&](int id) { return loader->GetIdFromOrder(game::GameResLoader::Normal, id, set); };
        const int count = static_cast<int>(set->levelData.size());
        auto find = [&](const char* why, auto wanted) {
            for (int id = 1; id < count; ++id) {
                auto level = at(id);
                if (!level || !wanted(*level)) continue;
                // The largest board of another size: it leaves the most pieces in the pools.
                int other = -1, cells = 0;
                for (int o = 1; o < count; ++o)
                    if (auto l = at(o); l && o + 1 != id &&
                                        (l->gridNumRows != level->gridNumRows ||
                                         l->gridNumColumns != level->gridNumColumns) &&
                                        l->gridNumRows * l->gridNumColumns > cells) {
                        other = o;
                        cells = l->gridNumRows * l->gridNumColumns;
                    }
                if (other < 0) continue;
                out += std::to_string(id) + " " + std::to_string(other) + " " + why + "\n";
                return;
            }
            ADD_FAILURE() << "no shipped level with " << why;
        };
        find("keys", [](const game::LevelJsonData& l) { return !l.obstacles.empty() && l.bombs.empty(); });
        find("bombs", [](const game::LevelJsonData& l) { return !l.bombs.empty() && l.obstacles.empty(); });
        find("keys and bombs", [](const game::LevelJsonData& l) { return !l.bombs.empty() && !l.obstacles.empty(); });
    }
    fs::remove_all(data);
    return out;
}

void ExpectSame(const LevelRun& first, const LevelRun& later, const std::string& after) {
    game::testing::ExpectSameLines(first.start, later.start, "the layout " + after);
    game::testing::ExpectSameLines(first.moves, later.moves, "the moves " + after);
    game::testing::ExpectSameLines(first.end, later.end, "the end " + after);
}

TEST(LevelIndependenceTest, ALevelPlaysAloneAsAfterItsPredecessorAndAfterAnotherSize) {
    const fs::path outs = TempFolder("runs");
    const std::optional<std::string> pickText =
        Collect(Spawn("the probe", outs / "picks.txt", [] { return PickLevels(); }));
    ASSERT_TRUE(pickText);
    std::vector<Pick> picks;
    for (const std::string& line : Lines(*pickText)) {
        Pick p;
        std::istringstream in(line);
        in >> p.id >> p.other;
        std::getline(in >> std::ws, p.why);
        picks.push_back(p);
    }
    ASSERT_FALSE(picks.empty());
    struct Runs {
        Child alone, later;
    };
    std::vector<Runs> runs;
    for (const Pick& pick : picks) {
        const std::string id = std::to_string(pick.id);
        Runs r;
        r.alone = Spawn("alone " + id, outs / ("alone" + id + ".txt"),
                        [&] { return PlayLevels("alone" + id, pick.id, pick.id, {}); });
        // The first level (a tutorial), a large board, this one; then its predecessor and this
        // one again.
        r.later = Spawn("later " + id, outs / ("later" + id + ".txt"), [&] {
            return PlayLevels("later" + id, pick.id, 0, {pick.other, pick.id, pick.id - 1, std::nullopt});
        });
        runs.push_back(r);
    }
    for (size_t i = 0; i < picks.size(); ++i) {
        const Pick& pick = picks[i];
        SCOPED_TRACE("level " + std::to_string(pick.id) + " (" + pick.why + "), other size " +
                     std::to_string(pick.other));
        const auto alone = Collect(runs[i].alone);
        const auto later = Collect(runs[i].later);
        if (!alone || !later) continue;
        const std::vector<LevelRun> first = FromText(*alone), after = FromText(*later);
        if (first.size() != 1 || after.size() != 5) {
            ADD_FAILURE() << "runs of " << first.size() << " and " << after.size() << " levels";
            continue;
        }
        EXPECT_EQ(first[0].moves.back(), "result window asked for");
        ExpectSame(first[0], after[2], "after a level of another size");
        ExpectSame(first[0], after[4], "after its predecessor");
    }
    fs::remove_all(outs);
}

}  // namespace
}  // namespace gridpark::e2e
