/*
 * Checks on a running guild battle that what is drawn on the field does not cover what must stay
 * readable or tappable. The fixture seats two fighters, enters the scene and notes where the
 * tray's neighbours first stood. The tests then put server values, poll, tap and let time run
 * until things have settled, and compare world areas, draw order or picture pixels. The widest
 * check, WalkTheTray, opens the effect tray at each of its heights and is run for each field mode
 * at three window sizes. Throughout, a higher DrawnAt means nearer the viewer, and -1 means not
 * drawn at all.
 */
#include "battle/common/field/Cutins.h"
#include "battle/guild/GuildTest.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/link/SetSiegeData.h"
#include "battle/guild/scene/GuildScene.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/ParticipatingCutinController.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "battle/guild/siege/CastleActionSpliter.h"
#include "battle/guild/status/AbnormalSliderManager.h"
#include "battle/guild/status/AbnormalStatusViewTapController.h"
#include "engine/render/Groups.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace {

/// The least room between two things on the field that must not touch, in world units.
constexpr double kGap = 6 / Screen::kCanvasUnitsPerWorldUnit;
/// For what only swells towards another for a moment.
constexpr double kHairline = 1 / Screen::kCanvasUnitsPerWorldUnit;

class LayoutTest : public GuildTest {
protected:
    // Order matters here: the seats are filled and the scene builder registered before Enter,
    // which loads the scene through them. The second of running time lets the battle come up
    // before a test body begins.
    LayoutTest()
    {
        Seat("lhs", 4, 1, 4);
        Seat("lhs", 5, 1, 5);
        // What stands aside from the tray, and where the scene put it before the tray placed
        // itself.
        Scenes::RegisterBundled("GVG", [this](Object& root) {
            BuildGuildBattle(root);
            const UIBtnObjects& built = *root.GetBelow<UIBtnObjects>();
            // A test may enter the battle again, as the tray test does for each mode. Clearing
            // first leaves just the four riders of the newest scene, which expectAtRest counts on.
            rests.clear();
            for (Object* rider :
                 {&*root.FindDescendant("StatusTouchScreen")->FindChild("Sign"),
                  &built.NotifyBtn->GetObject(), &built.FrontDeckChangeBtn->GetObject(),
                  &built.RearDeckChangeBtn->GetObject()}) {
                // Position and scale are read in the builder itself, before a frame has run, so
                // they hold the values of the scene and not those that the tray gives its riders
                // later.
                rests.push_back({*rider, rider->Position(), rider->Scale()});
            }
        });
        Enter();
        RunFor(1s);
    }

    // One thing that makes way for the tray, with its local position and scale as the scene built
    // them.
    struct Rest {
        Ref<Object> rider;
        Vec2 position;
        Vec2 scale;
    };
    // Filled anew by the scene builder on each Enter, and compared by WalkTheTray before the tray
    // opens and after it closes.
    std::vector<Rest> rests;

    /// Opens the tray at each of its heights in the field's present mode.
    void WalkTheTray(const std::string& mode);

    /// The HP bars of every fighter in the front rows.
    std::vector<Ref<Object>> Bars() const
    {
        std::vector<Ref<Object>> bars;
        for (const auto& side : {main->lhsList, main->rhsList}) {
            for (const Ref<Object>& slot : side) {
                for (const Ref<Object>& fighter : slot->Children()) {
                    // A slot also holds children that are no fighters, such as its damage figure.
                    // They lack this path, so FindChild gives null and they are passed over.
                    // Hidden bars are still returned; callers sort them out with IsShown.
                    if (const Ref<Object> bar = fighter->FindChild("HP/HPbarPosition/bar_bg")) {
                        bars.push_back(bar);
                    }
                }
            }
        }
        return bars;
    }

    /// The pictures of every fighter in the front rows.
    std::vector<Ref<Object>> Faces() const
    {
        std::vector<Ref<Object>> faces;
        for (const auto& side : {main->lhsList, main->rhsList}) {
            for (const Ref<Object>& slot : side) {
                for (const Ref<Object>& fighter : slot->Children()) {
                    // The same walk as in Bars, so three steps up from the picture lead to the
                    // fighter here too, which the failure messages use for its name.
                    if (const Ref<Object> face = fighter->FindChild("Job/JobPosition/Job")) {
                        faces.push_back(face);
                    }
                }
            }
        }
        return faces;
    }
};

/// Whether a pixel of the picture that is not clear lies within `gap` of the other's area.
bool IsDrawnNear(const Object& picture, const Object& other, double gap)
{
    const Sprite& sprite = *picture.Get<SpriteRenderer>()->GetSprite();
    const Texture& texture = *sprite.texture;
    const std::span<const std::uint8_t> pixels = texture.Pixels();
    const Rect drawn = Ui::AreaOf(picture);
    const Rect near = Ui::AreaOf(other);
    // The margin widens the other's area on all four sides as a plain rectangle, so near a corner
    // a pixel may be somewhat farther off than the gap and still count.
    const auto margin = static_cast<float>(gap);
    for (int row = 0; row < static_cast<int>(sprite.rect.height); ++row) {
        for (int column = 0; column < static_cast<int>(sprite.rect.width); ++column) {
            // Takes the centre of the pixel, hence the half, and stretches the sprite's rectangle
            // over the drawn area. With a sprite 100 pixels wide drawn 2 units wide, column 0 lies
            // 0.005 units from the left edge and column 99 lies 1.995 units from it.
            const Vec2 at{drawn.x + (column + 0.5) / sprite.rect.width * drawn.width,
                          drawn.y + (row + 0.5) / sprite.rect.height * drawn.height};
            if (at.x < near.x - margin || at.x > near.x + near.width + margin ||
                at.y < near.y - margin || at.y > near.y + near.height + margin) {
                continue;
            }
            const int x = static_cast<int>(sprite.rect.x) + column;
            // Sprite rows count upwards from the bottom while the pixel data begins with the top
            // row, so the row is turned over. In a texture 256 high, row 0 of a sprite at y 0 is
            // data row 255.
            const int y = texture.Height() - 1 - (static_cast<int>(sprite.rect.y) + row);
            // Four bytes make a pixel and the fourth is its alpha. Values up to 64 of 255 count as
            // clear, so faint edges and soft shadows do not make two things touch.
            if (pixels[static_cast<std::size_t>((y * texture.Width() + x) * 4 + 3)] > 64) {
                return true;
            }
        }
    }
    return false;
}

// Compares each pair once, as the second index starts past the first: four boxes make six checks.
// A list of one or none checks nothing, so a caller that needs certain boxes must make sure that
// they are in it. The layout text goes into the failure message.
void ExpectApart(const std::vector<Ref<Object>>& boxes, const std::string& layout)
{
    for (std::size_t first = 0; first < boxes.size(); ++first) {
        for (std::size_t second = first + 1; second < boxes.size(); ++second) {
            EXPECT_TRUE(Ui::AreApart(*boxes[first], *boxes[second], kGap))
                << layout << ": " << boxes[first]->Name() << " and " << boxes[second]->Name();
        }
    }
}

TEST_F(LayoutTest, TheStatusBoxesOfEachViewAndModeStandApart)
{
    StatusScreens& views = screen->statusScreens;
    // Gathers the boxes of one view afresh on each call. The boxes are shared refs, so their areas
    // are those of the layout that was applied last, and LayOutNormal or LayOutDead has to come
    // before the check.
    const auto boxesOf = [&](StatusScreens::View view, bool withRight) {
        std::vector<Ref<Object>> boxes;
        const StatusScreens::Sheet& sheet = views.views[view];
        boxes.insert(boxes.end(), sheet.left.boxes.begin(), sheet.left.boxes.end());
        if (withRight) {
            boxes.insert(boxes.end(), sheet.right.boxes.begin(), sheet.right.boxes.end());
        }
        return boxes;
    };
    views.LayOutNormal();
    ExpectApart(boxesOf(StatusScreens::Points, true), "points");
    ExpectApart(boxesOf(StatusScreens::Abnormal, true), "effects");
    views.LayOutDead();
    ExpectApart(boxesOf(StatusScreens::Points, false), "points in dead mode");
    ExpectApart(boxesOf(StatusScreens::Abnormal, false), "effects in dead mode");
}

TEST_F(LayoutTest, ABlowsFigureStandsInFrontOfEveryStatusBox)
{
    StatusScreens& views = screen->statusScreens;
    views.LayOutNormal();
    for (const StatusScreens::View view : {StatusScreens::Points, StatusScreens::Abnormal}) {
        // One view at a time is shown. A box that is not drawn has a draw order of -1, which any
        // drawn figure would beat, so the view under test must be switched on for the comparison
        // to mean something.
        views.HideAll();
        views.views[view].root->SetActive(true);
        for (const auto& side : {main->lhsList, main->rhsList}) {
            for (const Ref<Object>& slot : side) {
                // The figure is taken to be the first child of the slot. The name check below
                // stops the test if that order changes, rather than let it compare some other
                // object.
                const Ref<Object> damage = slot->Children().front();
                ASSERT_NE(damage->Name().find("damage"), std::string::npos);
                const Ref<Label> figure = damage->FindChild("damage_score")->Get<Label>();
                // The figure gets a text and is switched on by hand, so no blow has to be fought
                // to have it drawn.
                figure->SetText("12,345");
                figure->GetObject().SetActive(true);
                for (const StatusScreens::Side* boxes :
                     {&views.views[view].left, &views.views[view].right}) {
                    for (const Ref<Object>& box : boxes->boxes) {
                        EXPECT_GT(Ui::DrawnAt(*damage), Ui::DrawnAt(*box))
                            << damage->Name() << " behind " << box->Name();
                    }
                }
            }
        }
    }
}

/// About where a label's letters lie, each taken a little wider than a digit.
Rect LettersArea(Label& label)
{
    const Rect box = label.GetObject().LocalRect();
    Rect letters{};
    for (const TextLayout::PlacedLetter& letter : label.Layout().letters) {
        // The pen stands on the baseline, so the rectangle reaches a little below it. A letter of
        // size 20 is taken as 12 wide and 20 high, beginning 2.4 under the pen.
        const Rect one{box.x + letter.pen.x, box.y + letter.pen.y - 0.12F * letter.size,
                       0.6F * letter.size, letter.size};
        // The first letter replaces the empty rectangle instead of being joined to it, as
        // otherwise the area would stretch to the origin of the label.
        if (letters.Empty()) {
            letters = one;
            continue;
        }
        // Right and top are worked out before x and y move. Joining x 2, width 3 with x 1, width 2
        // gives right 5, then x 1 and width 4; moving x first would lose the old right edge.
        const float right = std::max(letters.x + letters.width, one.x + one.width);
        const float top = std::max(letters.y + letters.height, one.y + one.height);
        letters.x = std::min(letters.x, one.x);
        letters.y = std::min(letters.y, one.y);
        letters.width = right - letters.x;
        letters.height = top - letters.y;
    }
    return label.GetObject().LocalToWorld().Bounds(letters);
}

// An empty rectangle, such as the intersection of two that do not meet, counts as 0 without its
// sides being multiplied. The icon test relies on this when it asks for an overlap of exactly 0.
float Area(const Rect& rect)
{
    return rect.Empty() ? 0 : rect.width * rect.height;
}

TEST_F(LayoutTest, EachEffectIconLiesWithItsEdgeAndItsLevelOnItsFightersBoxAndBothRead)
{
    // The icon at least 12 pixels wide in the smallest window, and its level, also of two
    // digits, on no more than a quarter of it and on no other icon.
    constexpr double kLeastIcon = 24 / Screen::kCanvasUnitsPerWorldUnit;
    const StatusScreens::Sheet& effects = screen->statusScreens.views[StatusScreens::Abnormal];
    const auto within = [](const Rect& part, const Rect& plate) {
        return part.x >= plate.x && part.y >= plate.y &&
               part.x + part.width <= plate.x + plate.width &&
               part.y + part.height <= plate.y + plate.height;
    };
    for (const StatusScreens::Side* side : {&effects.left, &effects.right}) {
        for (const Ref<Object>& box : side->boxes) {
            const Rect plate = Ui::AreaOf(*box);
            const auto& slots = box->Get<AbnormalStatusViewTapController>()->viewList;
            for (const AbnormalStatusView& slot : slots) {
                // The text must be set before LettersArea measures it, because the area comes from
                // the laid-out letters. Two digits are the wider case that the level must still
                // fit.
                slot.text->SetText("10");
                const Rect icon = Ui::AreaOf(slot.image->GetObject());
                const Rect level = LettersArea(*slot.text);
                for (const Rect part : {icon, Ui::AreaOf(slot.outline->GetObject()), level}) {
                    EXPECT_TRUE(within(part, plate)) << box->Name();
                }
                // The least width of 24 canvas units being 12 pixels means that a canvas unit is
                // half a pixel in the smallest window.
                EXPECT_GE(icon.width, kLeastIcon) << box->Name();
                // Measured on the overlap and not on the whole level, which may stick out past the
                // icon. An icon of 24 by 24 has an area of 576, so its level may hide at most 144
                // of it.
                EXPECT_LE(Area(level.Intersection(icon)), Area(icon) / 4) << box->Name();
                for (const AbnormalStatusView& other : slots) {
                    // The slot's own icon is told by its address, since its level is allowed to
                    // overlap that one.
                    EXPECT_TRUE(&other == &slot ||
                                Area(level.Intersection(Ui::AreaOf(other.image->GetObject()))) == 0)
                        << box->Name();
                }
            }
        }
    }
}

TEST_F(LayoutTest, TheMessageHidesTheWholeChatLineAndNothingAtTheFootOfTheField)
{
    const Object& message = *screen->MessagePopup;
    const Rect line = Ui::AreaOf(*Find("ChatLine"));
    const Rect cover = Ui::AreaOf(message);
    // Covering means reaching at least as far as the chat line on all four sides; equal edges
    // pass.
    EXPECT_LE(cover.x, line.x);
    EXPECT_GE(cover.x + cover.width, line.x + line.width);
    EXPECT_LE(cover.y, line.y);
    EXPECT_GE(cover.y + cover.height, line.y + line.height);

    for (const Object* button :
         {&*Find("StatusTouchScreen/Sign"), &*Find("AbnormalSliderButton"),
          &screen->NotifyBtn->GetObject(), &screen->FrontDeckChangeBtn->GetObject()}) {
        EXPECT_TRUE(Ui::AreApart(message, *button)) << button->Name();
    }
}

TEST_F(LayoutTest, TheButtonsOnTheFieldLieOnNoFightersBarNorOnAnyStatusBox)
{
    const std::vector<Ref<Object>> bars = Bars();
    // Without this count the loops over the bars would pass on an empty or partial list.
    ASSERT_EQ(bars.size(), 10);
    const Object& sign = *Find("StatusTouchScreen/Sign");
    const Object& notify = screen->NotifyBtn->GetObject();
    const auto expectApart = [&](std::vector<const Object*> buttons, const std::string& mode) {
        StatusScreens& views = screen->statusScreens;
        for (const Object* button : buttons) {
            for (const Ref<Object>& bar : bars) {
                // Hidden bars are skipped, and whether a bar shows is asked at each call, so the
                // same list serves both modes.
                EXPECT_TRUE(!bar->IsShown() || Ui::AreApart(*button, *bar, kGap))
                    << mode << ": " << button->Name() << " on the bar of "
                    << bar->Parent()->Parent()->Parent()->Name();
            }
            // Goes through the sheets of all views, shown or not, because a player can switch to
            // another one while the buttons stay.
            for (const StatusScreens::Sheet& sheet : views.views) {
                for (const StatusScreens::Side* side : {&sheet.left, &sheet.right}) {
                    for (const Ref<Object>& box : side->boxes) {
                        EXPECT_TRUE(Ui::AreApart(*button, *box, kGap))
                            << mode << ": " << button->Name() << " on " << box->Name();
                    }
                }
            }
        }
    };
    screen->statusScreens.LayOutNormal();
    expectApart({&sign, &notify, &screen->FrontDeckChangeBtn->GetObject()}, "normal");

    Put("siege/siege_mode", 3);
    // The mode changes while the battle runs. The wait sees it arrive, and the second after it
    // gives the field time to settle before areas are read.
    ASSERT_TRUE(RunUntil([&] { return main->IsDeadMode; }));
    RunFor(1s);
    expectApart({&sign, &notify}, "dead mode");
}

TEST_F(LayoutTest, TheStatusSignAndTheCallToArmsStandOverTheOpenEffectTray)
{
    // A value that is put reaches the battle with the next Poll, so the tray has its effect before
    // the tap opens it, and it is measured after a second in which it can slide out.
    Put("abnormal_status_team_view_info", JsonArray{JsonObject{{"id", "4"}}});
    Poll();
    Tap("AbnormalSliderButton");
    RunFor(1s);
    const Object& tray = *screen->abnormalSliderManager->slider;
    for (const Object* button :
         {&*Find("StatusTouchScreen/Sign"), &screen->NotifyBtn->GetObject()}) {
        EXPECT_TRUE(Ui::AreApart(tray, *button, kGap)) << button->Name();
    }
}

// Expects a settled field with the tray closed, and closes it again at the end. What is shown is
// gathered once at the start, so the mode must not change during the walk. A failed ASSERT ends
// this walk, or just the lambda it stands in, and the calling test goes on.
void LayoutTest::WalkTheTray(const std::string& mode)
{
    std::vector<Ref<Object>> bars;
    std::ranges::copy_if(Bars(), std::back_inserter(bars),
                         [](auto& bar) { return bar->IsShown(); });
    std::vector<Ref<Object>> faces;
    std::ranges::copy_if(Faces(), std::back_inserter(faces),
                         [](auto& face) { return face->IsShown(); });
    // Of the views that the status switch shows, on the sides that the mode shows.
    std::vector<Ref<Object>> boxes;
    for (const StatusScreens::View view : {StatusScreens::Points, StatusScreens::Abnormal}) {
        for (const StatusScreens::Side* side :
             {&screen->statusScreens.views[view].left, &screen->statusScreens.views[view].right}) {
            if (side->root->IsActive()) {
                boxes.insert(boxes.end(), side->boxes.begin(), side->boxes.end());
            }
        }
    }
    // The deck change finds no place above the tallest tray that is clear of every picture.
    const auto expectOnNoFighter = [&](const Object& thing, const std::string& what,
                                       bool isClearOfFaces) {
        for (const Ref<Object>& bar : bars) {
            EXPECT_TRUE(Ui::AreApart(thing, *bar, kGap))
                << what << " on the bar of " << bar->Parent()->Parent()->Parent()->Name();
        }
        for (const Ref<Object>& box : boxes) {
            EXPECT_TRUE(Ui::AreApart(thing, *box, kGap)) << what << " on " << box->Name();
        }
        // For the deck change the loop runs over an empty list, so its bars and boxes are still
        // checked but the pictures are not. Pictures are compared by pixel because their clear
        // corners may lie under a button.
        for (const Ref<Object>& face : isClearOfFaces ? faces : std::vector<Ref<Object>>{}) {
            EXPECT_FALSE(IsDrawnNear(*face, thing, kGap))
                << what << " on " << face->Parent()->Parent()->Parent()->Name();
        }
    };
    // Closed, the tray leaves each where the scene put it.
    const auto expectAtRest = [&](const std::string& when) {
        ASSERT_EQ(rests.size(), 4);
        for (const Rest& rest : rests) {
            // Exact equality is meant: the tray must restore the noted values, and a rider that
            // drifts a little with each opening would fail.
            EXPECT_EQ(rest.rider->Position(), rest.position)
                << mode << ", " << when << ": " << rest.rider->Name();
            EXPECT_EQ(rest.rider->Scale(), rest.scale)
                << mode << ", " << when << ": " << rest.rider->Name();
        }
    };
    Put("notification", true);
    // Within the time in which the deck may be changed.
    screen->starttime = InSeconds(60);
    Poll();
    RunFor(1s);
    expectAtRest("before the tray opens");
    // The tray has one to four rows of twelve; the server may send more than it shows.
    for (const int count : {1, 13, 25, 48, 50}) {
        // Rows are the count divided by twelve, rounded up, to at most four: 1 gives one row, 13
        // two, 25 three and 48 four. With 50 the tray stays at four rows and 48 icons.
        Put("abnormal_status_team_view_info",
            JsonArray(std::vector<JsonValue>(static_cast<std::size_t>(count),
                                             JsonObject{{"id", "4"}, {"level", 1}})));
        Poll();
        // The tray stays open for the later counts and grows in place. A tap in each round would
        // close it every second time.
        if (count == 1) {
            Tap("AbnormalSliderButton");
        }
        RunFor(1s);
        // Opened again in each round, so that the message is on show while it is measured against
        // the present height of the tray.
        screen->MessageOpen("時雨の攻撃！ 鉄斎に1256のダメージ！");
        const std::string layout = mode + ", " + std::to_string(count) + " effects";
        const Object& tray = *screen->abnormalSliderManager->slider;
        std::vector<Ref<Object>> icons;
        for (const Ref<Object>& slot : tray.Children()) {
            if (slot->Name() == "Effect" && slot->IsShown()) {
                icons.push_back(slot);
                icons.push_back(slot->FindChild("Outline"));
            }
        }
        // Each icon adds itself and its outline, so 13 effects give 26 entries and 50 give 96.
        // This also proves that the effects have arrived before anything is checked against them.
        ASSERT_EQ(icons.size(), 2 * std::min(count, 48)) << layout;
        const auto expectOnNoIcon = [&](const Object& thing, const std::string& what) {
            for (std::size_t icon = 0; icon < icons.size(); ++icon) {
                // Two entries in a row belong to one icon: entries 4 and 5 are both reported as
                // icon 3.
                EXPECT_TRUE(Ui::AreApart(thing, *icons[icon], kGap))
                    << what << " on icon " << icon / 2 + 1;
            }
        };
        std::vector<Ref<Object>> buttons;
        for (const char* name : {"StatusTouchScreen/Sign", "NotifyBtn", "FrontDeckChangeBtn",
                                 "RearDeckChangeBtn", "AbnormalSliderButton", "CannonBtn"}) {
            const Ref<Object> button = Find(name);
            // The deck change is offered only to the side that stands, the cannon in a siege.
            if (!button && (std::string_view(name).ends_with("DeckChangeBtn") ||
                            std::string_view(name) == "CannonBtn")) {
                continue;
            }
            ASSERT_TRUE(button && button->IsShown()) << layout << ": " << name;
            // The handle may stand on the tray's margin.
            const bool isHandle = button == screen->abnormalSliderManager->button->GetObject();
            // The handle is spared the distance to the tray alone. The checks below hold for it as
            // for the others, so it may not touch an icon or a fighter.
            EXPECT_TRUE(isHandle || Ui::AreApart(tray, *button, kGap)) << layout << ": " << name;
            expectOnNoIcon(*button, layout + ": " + name);
            // Areas that stand apart do not prove that a tap gets through, so the tap is asked for
            // separately.
            EXPECT_TRUE(Ui::IsTappable(name)) << layout << ": " << name;
            expectOnNoFighter(*button, layout + ": " + name,
                              !std::string_view(name).ends_with("DeckChangeBtn"));
            buttons.push_back(button);
        }
        ExpectApart(buttons, layout);

        const Object& message = *screen->MessagePopup;
        ASSERT_TRUE(message.IsShown());
        expectOnNoFighter(message, layout + ": the message", true);
        expectOnNoIcon(message, layout + ": the message");
    }
    // The second tap on the handle closes the tray, and after the slide it must not be drawn at
    // all, not merely lie outside the view.
    Tap("AbnormalSliderButton");
    RunFor(1s);
    EXPECT_EQ(Ui::DrawnAt(*screen->abnormalSliderManager->slider), -1) << mode;
    expectAtRest("after the tray has closed");
}

/// The window sizes of the desktop edition.
const Vec2 kWindowSizes[] = {{320, 568}, {400, 710}, {560, 994}};

// The fixture has already entered the battle once when the window size is set, so the test must
// call Enter itself to have the scene start at that size.
class TrayLayoutTest : public LayoutTest, public testing::WithParamInterface<Vec2> {};

TEST_P(TrayLayoutTest, AtEveryHeightOfTheTrayItsHandleTheButtonsAndTheMessageCoverNoFighterNorIcon)
{
    Service<Screen>().size = GetParam();
    // Each mode of the field is a row, in a fresh battle: the siege shows the castle and its
    // cannon, and the dead mode places the own fighters anew.
    std::vector<std::vector<Vec2>> placesSeen;
    for (int mode = SiegeData::kNormal; mode <= SiegeData::kDead; ++mode) {
        // Both values are put before Enter, so the battle starts in its mode instead of changing
        // over to it.
        Put("siege/siege_mode", mode);
        Put("siege/can_cannon", mode == SiegeData::kSiege);
        Enter();
        RunFor(1s);
        ASSERT_TRUE(RunUntil([&] { return main->siegeData->SiegeParam.siegeMode == mode; }));
        // Gives the fighters time to reach their places, which are read next and must hold still
        // during the walk.
        RunFor(5s);
        std::vector<Vec2> places;
        for (const Ref<Object>& slot : main->lhsList) {
            places.push_back(slot->WorldPosition());
        }
        // Keeps each distinct placing of the own side once. If two of the modes place it alike and
        // the dead mode differs, two remain, which is the least that the last check accepts.
        if (std::ranges::find(placesSeen, places) == placesSeen.end()) {
            placesSeen.push_back(places);
        }
        WalkTheTray("mode " + std::to_string(mode));
        // WalkTheTray passes silently over a missing deck change, so this makes sure that it was
        // there in the normal mode and really was checked.
        EXPECT_TRUE(mode != SiegeData::kNormal || Find("FrontDeckChangeBtn"))
            << "the deck change is offered while the own side stands";
    }
    EXPECT_GE(placesSeen.size(), 2) << "the dead mode moves the own side";
}

INSTANTIATE_TEST_SUITE_P(EachWindowSize, TrayLayoutTest, testing::ValuesIn(kWindowSizes),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             // Gives names such as 320x568. A test name may hold just letters,
                             // digits and underscores, so a size with a fraction would not do
                             // here.
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

TEST_F(LayoutTest, TheGreetingOfAMemberWhoJoinsStandsOverTheDeckChangeThatTheOpenTrayLifts)
{
    // Within the time in which the deck may be changed.
    screen->starttime = InSeconds(60);
    Poll();
    Tap("AbnormalSliderButton");
    RunFor(1s);
    // The panel is shown by hand, with full alpha and switched on, so no member has to join at the
    // right moment.
    Object& greeting = *main->participatingCutinController->panel;
    greeting.Get<AlphaGroup>()->alpha = 1;
    greeting.SetActive(true);
    const Ref<Object> deck = Find("FrontDeckChangeBtn");
    ASSERT_TRUE(deck && Ui::DrawnAt(*deck) >= 0);
    // It lies on the greeting's picture, which holds the words of the greeting.
    ASSERT_FALSE(Ui::AreApart(*deck, *greeting.FindChild("Hero")));
    EXPECT_GT(Ui::DrawnAt(greeting), Ui::DrawnAt(*deck));
}

TEST_F(LayoutTest, APanelOpenedAfterAFortuneStandsOverItsSlip)
{
    // The answers are laid ready before the taps that ask for them.
    http.On("gvg/gvg_fortune_info").Reply(R"({"gvg_fortune_num": "2"})");
    http.On("gvg/gvg_fortune_fact").Reply(R"({"gvg_sp": "150", "message": "大吉"})");
    Tap("OmikujiBtn");
    Tap("UseOmikujiBtn");
    RunFor(0.6s);
    const Object& slip = *Find("Omikuji_Card");
    // Makes sure that the slip is on show before the panel opens, as a slip not yet drawn would be
    // no test of the order.
    ASSERT_GE(Ui::DrawnAt(slip), 0);
    Tap("ChangeVanguardBtn");
    RunFor(0.2s);
    EXPECT_GT(Ui::DrawnAt(*screen->ChangeVanguardPanel), Ui::DrawnAt(slip));
}

TEST_F(LayoutTest, AFortunesSlipAndACutinNeverShowTogether)
{
    http.On("gvg/gvg_fortune_info").Reply(R"({"gvg_fortune_num": "2"})");
    http.On("gvg/gvg_fortune_fact").Reply(R"({"gvg_sp": "150", "message": "大吉"})");
    const ArtTitle& title = *Find<ArtTitle>("art_screen_wrapper");
    const CutinStage& cutins = *Find<CutinStage>("CutinCanvas");
    const Object& slip = *Find("Omikuji_Card");
    const auto expectApartFor = [&](Seconds duration) {
        // Looks every tenth of a second, so one second takes about ten samples, and an overlap
        // shorter than a step can go unseen. The message gives the time at which a step began.
        for (Seconds at = 0s; at < duration; at += 0.1s) {
            RunFor(0.1s);
            EXPECT_FALSE(cutins.IsShowing() && Ui::DrawnAt(slip) >= 0) << at.count();
        }
    };
    // A slip drawn under a cut-in waits for it.
    title.Show("風林火山");
    RunFor(0.2s);
    ASSERT_TRUE(cutins.IsShowing());
    // Starts the fortune directly while the cut-in is running, without going through the buttons.
    link->Start(link->autoOmikujiFact(false));
    expectApartFor(1s);
    ASSERT_TRUE(RunUntil([&] { return Ui::DrawnAt(slip) >= 0; }, 10s));
    // A cut-in that begins takes it away, and once it has ended the slip comes back whole.
    RunFor(0.3s);
    title.Show("風林火山");
    expectApartFor(1s);
    ASSERT_TRUE(RunUntil([&] { return !cutins.IsShowing(); }, 10s));
    ASSERT_TRUE(RunUntil([&] { return Ui::DrawnAt(slip) >= 0; }, 1s));
    // The wait outlasts the moment of return, so a slip that merely flashed up again would fail.
    RunFor(1.2s);
    EXPECT_GE(Ui::DrawnAt(slip), 0) << "the grade stays a while";
}

TEST_F(LayoutTest, TheCastlePanelsLeaveTheChanceBadgeAndTheComboCountsUncovered)
{
    for (const Object* panel : {&*screen->CastleHealthWrapper, &*screen->DeadUIWrapper}) {
        for (const Object* header :
             {&*screen->comboChance, &*Find("ComboLeft"), &*Find("ComboRight")}) {
            EXPECT_TRUE(Ui::AreApart(*panel, *header)) << panel->Name() << " on " << header->Name();
        }
    }
}

TEST_F(LayoutTest, TheCannonLeavesEveryOwnStatusBoxAndTheCastleUncovered)
{
    const Object& cannon = *screen->CastleHealthWrapper->FindChild("CannonBtn");
    Put("siege/siege_mode", 2);
    Poll();
    ASSERT_TRUE(RunUntil([&] { return main->CastlePac->IsActive(); }, 10s));
    RunFor(3s);
    const Object& castle = *main->CastlePac->FindDescendant("Picture");
    // Compared by pixel, as the castle's picture may have clear parts that the cannon is free to
    // overlap.
    EXPECT_FALSE(IsDrawnNear(castle, cannon, kGap)) << "at rest";
    // A hit lifts the castle for a moment.
    main->CsSpliter->CastleDamage();
    RunFor(0.5s);
    EXPECT_FALSE(IsDrawnNear(castle, cannon, kGap)) << "when hit";
    StatusScreens& views = screen->statusScreens;
    views.LayOutNormal();
    for (const StatusScreens::View view :
         {StatusScreens::Points, StatusScreens::Abnormal, StatusScreens::Seal}) {
        // The left side holds the own boxes, and the seal view is checked here too, unlike in the
        // walk with the tray.
        for (const Ref<Object>& box : views.views[view].left.boxes) {
            EXPECT_TRUE(Ui::AreApart(cannon, *box, kGap)) << box->Name();
        }
    }
}

TEST_F(LayoutTest, TheChanceBadgeStaysClearOfTheComboCountAndTheCastlePanelsAsItPulses)
{
    screen->ComboChanceSet(true);
    const Object& badge = *screen->comboChance;
    // Samples the pulse at eight moments over 0.8 seconds, since the badge changes its area as it
    // swells. The hairline is enough here because the nearness lasts just a moment.
    for (int step = 0; step < 8; ++step) {
        RunFor(0.1s);
        for (const Object* other :
             {&*Find("ComboLeft"), &*screen->CastleHealthWrapper, &*screen->DeadUIWrapper}) {
            EXPECT_TRUE(Ui::AreApart(badge, *other, kHairline))
                << other->Name() << " at step " << step;
        }
    }
}

} // namespace
