/*
 * Assembles the three-reel machine and fills it from the strip file. BuildSlotMachine sets the
 * configuration, sizes and skin first and leaves BuildSymbols to the end, because that refreshes
 * the layout and puts the strips on the reels. The holder, reel, border and trail builders are
 * stored in the skin here, for the slot to run when it makes those objects.
 */
#include "engine/resources/Resources.h"
#include "slot/scene/SlotBuilders.h"

namespace {

using namespace Kavrel;

constexpr Vec2 kSymbolSize{176, 108};

void BuildHolder(Builder holder)
{
    holder.Add<SymbolHolder>().image = holder.Icon("Symbol", Fill());
}

/// The server names strip positions, so both read the strips from one file.
void BuildSymbols(Builder parent, CustomSlot& slot)
{
    const JsonObject reels = JsonObject::Parse(Resources::FindText("Slot/reels").value_or(""));
    slot.symbolManager = parent.Add<SymbolManager>();
    for (const std::string& name : reels.GetArray("symbols").Strings()) {
        // Pays 5 for three in a chain and nothing for fewer; the text takes effect in Validate
        // below.
        parent.Child(name).Add<Symbol>()._pays = "0,0,5";
    }
    slot.symbolManager->Validate(slot);
    slot.skin.defaultSymbol = slot.symbolManager->symbols.at(0);

    SymbolMap strips;
    for (const JsonValue& strip : reels.GetArray("strips")) {
        auto& symbols = strips.emplace_back();
        for (const std::string& name : strip.AsArray().Strings()) {
            // An unknown name gives null but keeps its place, so later positions don't shift;
            // ApplySymbolMap then puts the default symbol there.
            symbols.push_back(slot.symbolManager->GetSymbol(name));
        }
    }
    // The first strip's length stands for the whole machine and has to be set before the layout is
    // refreshed. ApplySymbolMap cuts or pads the strips to their reels.
    slot.config.symbolsPerReel = static_cast<int>(strips.at(0).size());
    slot.layout.Refresh();
    slot.symbolManager->ApplySymbolMap(strips);
}

void BuildPayLine(Builder lines, CustomSlot& slot)
{
    slot.lineManager = lines.Add<LineManager>();
    slot.lineManager->gradientColor = {Theme::Flame, Theme::Flame};
    Builder centre = lines.Child("Line", Across(40)).Faded(1);
    Line& line = centre.Add<Line>();
    // Counted without the two hidden rows: 3 - 2 = 1, the centre.
    line.row = 1;
    line.cg = centre;
    line.image = centre.Icon("Marker", Left(34, 34).Moved(-30, 0), Theme::Icon::Right);
    centre.Icon("Marker", Right(34, 34).Moved(30, 0), Theme::Icon::Left);
}

} // namespace

CustomSlot& BuildSlotMachine(Builder window)
{
    CustomSlot& slot = window.Add<CustomSlot>();
    slot.config = {.autoActivate = false, .reelLength = VarothSlotController::kReelCount};
    // The forced symbol rests in row 3: the centre one, below two hidden rows and the top one.
    slot.modes.defaultMode = {.spinMode = SlotMode::SpinMode::ManualStopOne,
                              .spinStartDelay = 0.08s,
                              .reelMaxSpeed = 1900,
                              .reelAccelerateTime = 0.25s,
                              .reelStopTime = 0.4s,
                              .reelStopDistance = 3};
    slot.layout.sizeSymbol = kSymbolSize;
    slot.layout.spacingSymbol = {8, 0};
    slot.effects.symbolHitEffects = {{.duration = 0.8s, .scale = {1.3, 1.3}}};
    slot.effects.lineHitEffect.iconScale = {1, 1};
    slot.skin.symbolHolder = BuildHolder;
    slot.skin.reel = [](Builder reel) {
        // Three rows of 108 make 324, and the drum starts 216 down, past the two hidden rows.
        reel.Image("Drum", Top(kSymbolSize.y * 3).Moved(0, -kSymbolSize.y * 2), "Slot/drum");
    };
    slot.skin.symbolBorder = [](Builder border) {
        border.Placed(Fill(24, 0)).Add<Image>(Theme::Frame.Load());
    };
    slot.skin.lineTrail = [](Builder stroke) {
        stroke.Placed(Centered(0, 8)).Add<Image>(Theme::Rounded.Load());
    };

    Builder screen = window.Child("MainScreen", Centered(0, 0)).Masked();
    slot.mainScreen = screen;
    slot.layoutRow = screen.Child("Rows", Fill()).Add<GridLayout>();
    slot.layoutReel = screen.Child("Reels", Fill()).Add<GridLayout>();
    screen.Image("Shade", Fill(), "Slot/shade");
    BuildPayLine(window.Child("Lines", Fill()), slot);
    BuildSymbols(window.Child("Symbols"), slot);
    return slot;
}
