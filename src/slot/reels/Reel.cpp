/*
 * Spins one column of holders past a strip of symbols and brings them to rest in rows.
 * RefreshLayout keeps the strip, while OnRefreshLayout empties it, so Validate has to fill it
 * before the reel is used. Spin sets the holders going and OnUpdate advances them; Stop either
 * brakes at once or first waits for a wanted symbol, and both ways end in Brake. Heights fall from
 * 0 downwards, so the highest holder has the greatest y.
 */
#include "slot/reels/Reel.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "slot/reels/CustomSlot.h"

#include <algorithm>

namespace Kavrel {

namespace {

constexpr float kOverlapDistance = 30;

} // namespace

void Reel::OnRefreshLayout(CustomSlot& owner, int column)
{
    slot = owner;
    index = column;
    symbols.assign(slot->config.symbolsPerReel, nullptr);
    MakeHolders();
}

void Reel::RefreshLayout()
{
    MakeHolders();
    Validate();
}

void Reel::Validate()
{
    std::ranges::replace(symbols, Ref<Symbol>(), slot->skin.defaultSymbol);
    if (const int position = slot->config.advanced.initialReelPosition; position < 0) {
        lastSymbol = Random::Int(0, static_cast<int>(symbols.size()));
    } else if (position > 0) {
        // One before the wanted entry, since a holder takes the entry after `lastSymbol`: position
        // 5 gives 4, and the bottom holder, which is dealt first, takes 5.
        lastSymbol = GetNormalizedIndex(position) - 1;
    }
    for (auto holder = holders.rbegin(); holder != holders.rend(); ++holder) {
        (*holder)->SetNextItem();
        (*holder)->SnapToRow();
    }
}

void Reel::RefreshHolders() const
{
    for (const Ref<SymbolHolder>& holder : holders) {
        holder->RefreshImage();
    }
}

void Reel::Spin()
{
    slot->callbacks.onReelStart.Raise({this});
    for (const Ref<SymbolHolder>& holder : holders) {
        holder->Accelerate(slot->currentMode().reelMaxSpeed);
    }
    isSpinning = true;
}

void Reel::Stop()
{
    if (manipulation && !manipulation->symbol) {
        lastSymbol = GetNormalizedIndex(manipulation->index % std::ssize(symbols) -
                                        manipulation->rowOffset - 1);
        HoldersFromTop().front()->SetNextItem();
        Brake(Smoothing::Off);
    } else if (manipulation && std::ranges::count(symbols, manipulation->symbol) > 0) {
        Start(SearchForSymbol(*manipulation));
    } else {
        // Also for a symbol that is not on the strip, which no search would find.
        Brake(Smoothing::On);
    }
}

void Reel::StopAt(Manipulation where)
{
    manipulation = std::move(where);
    Stop();
}

bool Reel::CheckNearSymbolHolder() const
{
    const auto column = HoldersFromTop();
    return std::ranges::adjacent_find(column, [](const auto& upper, const auto& lower) {
               return upper->y() - lower->y() < kOverlapDistance;
           }) != column.end();
}

int Reel::GetTopSymbolIndex() const
{
    const SlotConfig& config = slot->config;
    const auto holder =
        config.rows > 0 ? slot->rows[config.hiddenTopRows]->holders[index] : nullptr;
    return holder ? holder->symbolIndex : -1;
}

int Reel::GetNormalizedIndex(int stripIndex) const
{
    const int length = static_cast<int>(symbols.size());
    // The remainder of a negative number is negative or zero in C++, hence the second step: on a
    // strip of 20, -3 becomes 17 and 45 becomes 5. The strip must not be empty.
    return (stripIndex % length + length) % length;
}

void Reel::SwapSymbolAt(int stripIndex, Ref<Symbol> symbol)
{
    symbols[GetNormalizedIndex(stripIndex)] = std::move(symbol);
    RefreshHolders();
}

float Reel::spacing() const
{
    return slot->layoutRow->cell.y;
}

void Reel::OnUpdate()
{
    for (const Ref<SymbolHolder>& holder : holders) {
        holder->Advance(Time::Delta());
    }
}

void Reel::MakeHolders()
{
    for (const Ref<SymbolHolder>& holder : std::exchange(holders, {})) {
        holder->GetObject().DestroyNow();
    }
    for (int place = 0; place < slot->config.totalRows() - 1; ++place) {
        holders.push_back(
            GetObject().AddChild("Holder", slot->skin.symbolHolder).Get<SymbolHolder>());
        holders.back()->OnRefreshLayout(*this, place);
    }
}

std::vector<Ref<SymbolHolder>> Reel::HoldersFromTop() const
{
    auto column = holders;
    std::ranges::sort(column, std::greater(), [](const auto& holder) { return holder->y(); });
    return column;
}

// Takes `wanted` by value, because the coroutine outlives the call and its condition refers to the
// copy.
Routine Reel::SearchForSymbol(Manipulation wanted)
{
    isSearchingForSymbol = true;
    // Brake rests the highest holder in row `reelStopDistance` and the others below it by rank, so
    // the rank to watch is the target row less that distance. With 2 hidden rows, offset 1 and
    // distance 1, rank 2 is watched and rests in row 3, the second visible one.
    const int lead =
        slot->config.hiddenTopRows + wanted.rowOffset - slot->currentMode().reelStopDistance;
    const int watched = std::clamp(lead, 0, static_cast<int>(holders.size()) - 1);
    co_await Until([&] { return HoldersFromTop()[watched]->symbol() == wanted.symbol; });
    // Without smoothing, since a further row would carry the symbol past its place.
    Brake(Smoothing::Off);
}

void Reel::Brake(Smoothing smoothing)
{
    isSearchingForSymbol = false;
    const float row = spacing();
    const int furtherRows =
        std::clamp(slot->currentMode().reelStopDistance - 1, 0, slot->config.totalRows() - 2);
    // Rows go by rank, not by rounding each position: a column that stands just on the boundaries
    // would otherwise stop a row too far, or be torn apart.
    const auto column = HoldersFromTop();
    // When the highest holder is more than half a row down, the column goes one row further
    // instead of braking over a short way. With rows of 100 and a distance of 1, it rests at -100
    // from -30, but at -200 from -70.
    const bool isNearBoundary = smoothing == Smoothing::On && -column.front()->y() > row / 2;
    int restingRow = furtherRows + (isNearBoundary ? 2 : 1);
    for (const Ref<SymbolHolder>& holder : column) {
        holder->Stop(-row * restingRow++);
    }
    slot->callbacks.onReelStop.Raise({this});
}

} // namespace Kavrel
