/*
 * Runs a chess search on a background thread, using a pool of workers that share one transposition
 * table. Start stops and joins any earlier run, then launches Run. Run sets the limits from
 * SearchLimits and Skill, and starts the helper workers on their own threads. It runs worker 0 on
 * its own thread, then picks the best move and the ponder move and passes them to onDone. The
 * setters first wait for any running search to end, so the table and the workers never change
 * mid-search. Bench swaps in a single worker and restores the pool afterwards.
 */
#include "engine/search.h"

#include <algorithm>
#include <chrono>
#include <iomanip>

#include "engine/bench_positions.h"
#include "engine/movegen.h"
#include "engine/search_worker.h"
#include "engine/skill.h"
#include "engine/timeman.h"

namespace varnix::engine {
namespace {

constexpr int kVarietyMoves = 6;  // full moves at the start of a game in which variety applies

// The move expected in reply to best, if it is legal.
Move PonderMove(const Board& root, const std::vector<Move>& pv) {
    // A principal variation of fewer than two moves offers no expected reply.
    if (pv.size() < 2) return Move::none();
    Board after = root;
    after.MakeMove(pv[0]);
    return IsLegalMove(after, pv[1]) ? pv[1] : Move::none();
}

// The first count root moves of a completed iteration with their scores.
std::vector<ScoredMove> ScoredRoot(const std::vector<RootMove>& completed, int count) {
    std::vector<ScoredMove> scored;
    // Stops at the smaller of the completed size and count, so a count of zero or less gives an
    // empty list.
    for (size_t i = 0; i < completed.size() && i < size_t(count); ++i)
        scored.push_back({completed[i].move, completed[i].previousScore});
    return scored;
}

}  // namespace

// shared_ holds tt_ by reference, so tt_ must already be constructed here.
Searcher::Searcher(size_t hashMb, int threads) : tt_(hashMb), shared_(std::make_unique<SearchShared>(tt_)) {
    SetThreads(threads);
}

Searcher::~Searcher() {
    // Stop comes before Wait, because a pondering or infinite search otherwise keeps waiting in
    // Run and the join never returns.
    Stop();
    Wait();
}

void Searcher::SetHashMb(size_t mb) {
    Wait();
    tt_.Resize(mb);
}

void Searcher::SetThreads(int n) {
    Wait();
    // Requests outside the range are pulled in: 0 becomes 1, and 100 becomes 64.
    n = std::clamp(n, 1, 64);
    workers_.clear();
    for (int i = 0; i < n; ++i) workers_.push_back(std::make_unique<SearchWorker>(i, *shared_));
}

void Searcher::SetEvalParams(const EvalParams& params) {
    Wait();
    shared_->params = params;
    // Each evaluator is built from params and net when its worker is constructed, so the workers
    // are rebuilt to take the change; this also discards their history.
    shared_->net = nullptr;
    SetThreads(int(workers_.size()));
}

void Searcher::NewGame() {
    Wait();
    tt_.Clear();
    for (auto& w : workers_) w->NewGame();
}

void Searcher::Start(const Board& root, std::vector<uint64_t> history, const SearchLimits& limits,
                     std::function<void(const SearchInfo&)> onInfo, std::function<void(Move, Move)> onDone) {
    Stop();
    Wait();
    // Cleared only after the join, so the stop left over from Stop does not end the new search at
    // once.
    shared_->stop.store(false);
    shared_->pondering.store(limits.ponder);
    running_.store(true);
    thread_ = std::thread(&Searcher::Run, this, root, std::move(history), limits, std::move(onInfo), std::move(onDone));
}

void Searcher::Stop() { shared_->stop.store(true); }

void Searcher::PonderHit() {
    // The time budget counts from the ponder hit, not from the start of pondering.
    shared_->startMs.store(NowMs());
    shared_->pondering.store(false);
}

void Searcher::Wait() {
    if (thread_.joinable()) thread_.join();
}

bool Searcher::Running() const { return running_.load(); }

void Searcher::Run(Board root, std::vector<uint64_t> history, SearchLimits limits,
                   std::function<void(const SearchInfo&)> onInfo, std::function<void(Move, Move)> onDone) {
    SearchShared& shared = *shared_;
    shared.startMs.store(NowMs());
    // A seed of zero means the clock seeds the skill.
    const auto seed = limits.seed ? limits.seed : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    const bool variety = limits.varietyAtStart && root.FullmoveNumber() <= kVarietyMoves;
    Skill skill(limits.skill, variety, seed);
    shared.budget = PlanTime(limits, root.SideToMove());
    shared.infinite = limits.infinite;
    shared.depthLimit = limits.depth;
    const uint64_t skillNodes = skill.NodeBudget();
    // Zero means no limit. When both limits are set, the smaller wins (20000 and 5000 give 5000).
    // Otherwise max picks the nonzero one (0 and 5000 give 5000).
    shared.nodeLimit = limits.nodes && skillNodes ? std::min(limits.nodes, skillNodes) : std::max(limits.nodes, skillNodes);

    // Budgeted searches run on one thread, so that the same budget buys the same play.
    const size_t threads = shared.nodeLimit ? 1 : workers_.size();
    // Only the workers in use are listed, so TotalNodes counts just them.
    shared.workers.clear();
    for (size_t i = 0; i < threads; ++i) shared.workers.push_back(workers_[i].get());
    tt_.NewSearch();
    // The weak levels were measured with the written evaluation; its misjudgements are part of how they play.
    for (size_t i = 0; i < threads; ++i) workers_[i]->Prepare(root, history, skill.CandidateCount(), !skill.Limited());

    std::vector<std::thread> helpers;
    // Helpers report nothing; worker 0 runs here and drives the reporting.
    for (size_t i = 1; i < threads; ++i) helpers.emplace_back([this, i] { workers_[i]->Iterate(nullptr); });
    SearchWorker& main = *workers_[0];
    std::function<void(const SearchInfo&)> report = onInfo;
    if (skill.Limited()) {
        // Captures locals by reference, which holds because report is used only inside this call.
        report = [&](const SearchInfo& info) {
            if (info.depth == 1) skill.ObserveShallow(ScoredRoot(main.CompletedRoot(), skill.CandidateCount()));
            if (onInfo) onInfo(info);
        };
    }
    main.Iterate(report);

    // A pondering or infinite search that has nothing more to do still waits to be told.
    while (!shared.stop.load() && (shared.pondering.load() || shared.infinite) && !main.RootMoves().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Raised before the joins so that every helper leaves Iterate.
    shared.stop.store(true);
    for (std::thread& t : helpers) t.join();

    Move best = Move::none(), ponder = Move::none();
    if (!main.RootMoves().empty()) {
        const RootMove* chosen = &main.RootMoves().front();
        const auto& completed = main.CompletedRoot();
        // Without a skill choice or a completed iteration, the move at the front of the current
        // root ordering stands.
        if (skill.CandidateCount() > 1 && !completed.empty()) {
            const Move pick = skill.Choose(ScoredRoot(completed, skill.CandidateCount()));
            chosen = &*std::find_if(completed.begin(), completed.end(), [&](const RootMove& r) { return r.move == pick; });
        }
        best = chosen->move;
        ponder = PonderMove(root, chosen->pv);
    }
    if (onDone) onDone(best, ponder);
    // Cleared only after onDone, so Running stays true until the result is delivered.
    running_.store(false);
}

uint64_t Searcher::Bench(int depth, std::ostream& out) {
    Wait();
    // Setting aside the pool and searching on one worker keeps node counts repeatable.
    auto saved = std::move(workers_);
    workers_.clear();
    workers_.push_back(std::make_unique<SearchWorker>(0, *shared_));
    uint64_t total = 0;
    const int64_t start = NowMs();
    for (const char* fen : kBenchPositions) {
        NewGame();
        const Board board = *Board::FromFen(fen);
        SearchLimits limits;
        limits.depth = depth;
        Move best;
        Start(board, {}, limits, nullptr, [&](Move m, Move) { best = m; });
        // Each position runs to its depth before its node count is read.
        Wait();
        const uint64_t nodes = workers_[0]->Nodes();
        total += nodes;
        out << std::setw(10) << nodes << "  " << fen << '\n';
    }
    // A floor of 1 ms avoids dividing by zero; 1,500,000 nodes in 750 ms give 2,000,000 nps.
    const int64_t ms = std::max<int64_t>(1, NowMs() - start);
    out << "nodes " << total << "\nnps " << total * 1000 / uint64_t(ms) << '\n';
    workers_ = std::move(saved);
    return total;
}

}  // namespace varnix::engine
