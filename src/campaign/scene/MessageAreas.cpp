/*
 * Builds all that the players use to talk: the chat row, the windows for log, preset messages and
 * stamps, the confirmation box, and the balloon over a fighter. BuildMessageAreas adds the
 * managers, has each builder put its widgets into its manager, and then links the managers with
 * one another and with the HUD. The row's buttons and the windows' close buttons call the same
 * MainUI methods, so a window's state is handled in one place. Windows and balloons start hidden.
 */
#include "campaign/field/MemberFigure.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/scene/HudKit.h"
#include "campaign/scene/ScreenBuilder.h"
#include "campaign/scene/ScreenPanels.h"
#include "campaign/screen/AutoMessageManager.h"
#include "campaign/screen/ChatBalloon.h"
#include "campaign/screen/ChatLogManager.h"
#include "campaign/screen/ChatViewManager.h"
#include "campaign/screen/MainUI.h"
#include "campaign/screen/StampManager.h"
#include "campaign/screen/TextFrameExpander.h"

namespace SingleCampaign {

namespace {

// Used both as the height of the bar and as the windows' distance from the bottom, so that the
// windows stand exactly on top of the bar.
constexpr float kChatBarHeight = 108;
constexpr float kWindowHeight = 500;
// Both text inputs take this limit, so that the confirmation box can hold any message the chat row
// accepts.
constexpr int kInputLimit = ChatViewManager::CHAT_MESSAGE_MAX_CHAR_LENGTH;

Builder BuildWindowPanel(Builder parent, std::string name, float height)
{
    return parent
        .Panel(std::move(name), Bottom(640, height).Inset(kChatBarHeight), Theme::IndigoLacquer)
        .Hidden();
}

/// The window's title, on a tab over the top edge of `top`.
void BuildTitle(Builder top, std::string title)
{
    // The tab is 56 high and raised by 34, so 34 of it stands above the window's edge and 22
    // overlaps the window.
    top.Image("Title", Top(240, 56).Moved(0, 34), Theme::Ribbon)
        .Label("Text", Fill(34, 8), std::move(title), Theme::Caption.Sized(28));
}

/// A window that rises from the chat row, with its title on a tab.
Builder BuildWindow(Builder parent, std::string name, std::string title)
{
    const Builder window = BuildWindowPanel(parent, std::move(name), kWindowHeight);
    BuildTitle(window, std::move(title));
    return window;
}

/// The window covers the skills, so the way out must not be only the chat row's button that
/// opened it.
void BuildCloseButton(Builder window, std::string name, MainUI& hud, void (MainUI::*toggle)())
{
    // Raised by 48 of its 64, the button sits mostly above the window and covers only 16 of its
    // content.
    window
        .IconButton(std::move(name), TopRight(64, 64).Inset(16, 0).Moved(0, 48), Theme::Icon::Close)
        .OnClick(hud, toggle);
}

void BuildLogEntry(Builder entry, bool isMine)
{
    constexpr float kIconSide = 104;
    constexpr float kBubbleWidth = 332;
    // An entry of one's own is the mirror image of another player's. Insets count inwards from the
    // chosen corner, so the same numbers below serve both sides.
    const Vec2 corner = isMine ? Align::TopRight : Align::TopLeft;
    const Vec2 side = isMine ? Align::Right : Align::Left;
    entry.Placed(Top(kIconSide));
    // The negative insets push the picture 22 out past the side and 58 above the entry, so of its
    // 150 height the part down to 92 lies within the entry's 104.
    entry.Icon("Image", Pinned(corner, 150, 150).Inset(-22, -58));

    // Only the player's own name is put in a colour tag.
    const TextStyle heading = Theme::Small.Sized(22).Aligned(side);
    entry.Label("NameAndTime", Pinned(corner, 420, 30).Inset(kIconSide, 0), "",
                isMine ? heading.Rich() : heading);

    const Builder bubble =
        entry.Child("Fukidashi", Pinned(corner, kBubbleWidth, 82).Inset(kIconSide, 34));
    // The frame is built with no size, as the expander has both the frame and the message to fit
    // one to the other. The frame comes first so that it lies behind the words.
    auto& expander = bubble.Add<TextFrameExpander>();
    expander.Frame = bubble.Image("Image", Pinned(corner, 0, 0), Theme::Balloon);
    expander.Message = bubble.Label("Text", Pinned(corner, 270, 74).Inset(27, 4), "",
                                    Theme::InkMessage.Aligned(corner));
}

void BuildChatLog(const ScreenWiring& screen, ChatLogManager& log)
{
    const Builder window = BuildWindow(screen.canvas, "LogsWrapper", "チャットログ");
    log.LogsWrapper = window;
    // Entries must go into the scroll view's Content child; placed in the view itself they would
    // not scroll.
    log.Scroll = window.ScrollView("View", Fill(26))["Content"];
    log.emptyNote = window.Label("EmptyNote", Centered(480, 60), ChatLogManager::kEmptyNote,
                                 Theme::Caption.Sized(26));
    BuildCloseButton(window, "LogsClose", screen.hud, &MainUI::openChatLog);
    // The log gets functions and not finished entries, because it builds one each time a message
    // arrives. They capture nothing, so they may outlive this call.
    log.ChatMine = [](Builder entry) { BuildLogEntry(entry, true); };
    log.ChatOther = [](Builder entry) { BuildLogEntry(entry, false); };
}

void BuildPresets(const ScreenWiring& screen, AutoMessageManager& presets)
{
    const Builder window = BuildWindow(screen.canvas, "PresetWrapper", "定型文");
    presets.Wrapper = window;
    presets.Scroll = window.ScrollView("View", Fill(40, 34))["Content"].Column(6);
    presets.controller = screen.controller;
    BuildCloseButton(window, "PresetClose", screen.hud, &MainUI::openPreset);
}

StampManager& BuildStamps(const ScreenWiring& screen)
{
    constexpr float kRecentHeight = 180;
    constexpr float kPadding = 24;
    // Two full rows of the list show whole.
    constexpr float kListHeight = 2 * (StampManager::STAMP_SIZE + kPadding) + 2 * kPadding;
    const Builder host = screen.canvas.Child("StampCanvas", Fill());
    // The window stacks its parts and takes their height, so it is lower by the recent row until
    // there is one, and leaves no empty band under the list.
    const Builder window = BuildWindowPanel(host, "StampWrapper", 0);
    // The layout sets the height from the content, which is why the panel was given a height of 0.
    window.Add<ListLayout>(Axis::Vertical).fitsContent = true;
    // The title and the close button hang on this small head and not on the window, where the
    // vertical layout would stack them as rows of their own.
    const Builder head = window.Child("Head", Top(kPadding));
    BuildTitle(head, "スタンプ");
    BuildCloseButton(head, "StampClose", screen.hud, &MainUI::openStamp);
    const Builder recent = window.Child("RecentlyUsing", Top(kRecentHeight));
    recent.Label("Caption", TopLeft(200, 26).Inset(30, 0), "最近使った",
                 Theme::Caption.Sized(20).Aligned(Align::Left));
    recent.Image("Rule", Bottom(12).Inset(28, 0), Theme::Rule);
    const Builder content = window.ScrollView("View", Top(kListHeight))["Content"];

    // The manager sits on the canvas object, which stays shown, and not on the window, which
    // starts hidden and is opened and closed through Wrapper.
    auto& stamps = host.Add<StampManager>();
    stamps.Controller = screen.controller;
    stamps.Wrapper = window;
    stamps.Scroll = content;
    stamps.RecentlyUsingWrapper = recent;
    stamps.historyStamps = recent.Child("Stamps", Fill());
    // Starts with no height; the rows of stamps have to give it one before there is anything to
    // scroll.
    stamps.LineUpWrapper = content.Child("LineUp", Top(0));
    return stamps;
}

void BuildChatRow(const ScreenWiring& screen, ChatViewManager& chat)
{
    const Builder row =
        screen.canvas.Panel("ChatBar", Bottom(kChatBarHeight), Theme::Bar).Child("Row", kChatRow);
    chat.MessageInputField = row.TextInput("ChatInput", Left(266, 62), "ひとこと入力", kInputLimit);
    chat.MessageInputField->editEnded.Wire(chat, &ChatViewManager::ChatManualInputField_OnEndEdit);

    // Places a button counted from the right end: 0 at the edge, 1 at -117 and 2 at -234, so
    // buttons 114 wide have gaps of 3. Each is also listed in the HUD's messageAreaButtons, which
    // lets the HUD treat them as a group.
    const auto button = [&](std::string name, int fromRight, std::string caption) {
        const Builder opener =
            row.Button(std::move(name), Right(114, 70).Moved(-117 * fromRight, 0),
                       std::move(caption), Theme::BlueButton.Sized(24));
        screen.hud.messageAreaButtons.emplace_back(opener);
        return opener;
    };
    button("PresetBtn", 2, "定型文").OnClick(screen.hud, &MainUI::openPreset);
    button("StampBtn", 1, "スタンプ").OnClick(screen.hud, &MainUI::openStamp);
    button("ChatLogBtn", 0, "ログ").OnClick(screen.hud, &MainUI::openChatLog);
}

void BuildConfirmation(Builder canvas, ChatViewManager& chat)
{
    // It has no inset from the bottom, so with a height of 216 it covers the chat bar as well as
    // the 108 above it.
    const Builder box =
        canvas.Panel("InputHolder", Bottom(640, 216), Theme::IndigoLacquer).Hidden();
    chat.InputHolder = box;
    chat.InputHolderText =
        box.TextInput("InputHolderText", Top(572, 64).Inset(32), "", kInputLimit);
    const Builder buttons = box.Child("Buttons", Bottom(72).Inset(32)).Row(24);
    buttons.Button("ChatCancel", Centered(220, 72), "やめる")
        .OnClick(chat, &ChatViewManager::Cancel);
    buttons.Button("ChatSubmit", Centered(220, 72), "送信", Theme::RedButton)
        .OnClick(chat, &ChatViewManager::Submit);
}

} // namespace

ChatViewManager& BuildMessageAreas(const ScreenWiring& screen)
{
    const Builder host = screen.hud.GetObject();
    auto& chat = host.Add<ChatViewManager>();
    auto& log = host.Add<ChatLogManager>();
    auto& presets = host.Add<AutoMessageManager>();
    BuildChatRow(screen, chat);
    BuildChatLog(screen, log);
    BuildPresets(screen, presets);
    // The stamps are built before the links below are set, because the chat, the log and the HUD
    // all need the finished manager.
    StampManager& stamps = BuildStamps(screen);
    BuildConfirmation(screen.canvas, chat);

    chat.Controller = screen.controller;
    chat.stamps = stamps;
    log.stamps = stamps;
    screen.hud.ChatLog = log;
    screen.hud.AutoMessage = presets;
    screen.hud.Stamp = stamps;
    return chat;
}

void BuildChatBalloon(Builder figure)
{
    constexpr Vec2 kBesideHead{0.28, -0.17};
    // Over the fighters where they stand, but under one who has run out to attack, the blow's
    // effects and its digits: what is said never hides what is done.
    constexpr int kUnderTheAction = 5;
    constexpr Place kFrame = BottomLeft(0, 0).Moved(-14, 14);
    constexpr Place kTail = BottomLeft(28, 22).Moved(12, -17);
    constexpr double kStampSide = 80;
    constexpr double kStampMargin = 6;
    // A stamp stands a little lower than words, nearer its sender's head.
    constexpr Vec2 kStampFrame{-14, -4};
    const Builder balloon =
        figure.WorldCanvas(std::string(ChatViewManager::kBalloonTemplate), {}, kBesideHead)
            .Sorted(SortingLayer::Effects, kUnderTheAction)
            .Hidden();
    // An empty child beside the hidden template. Both get their names from ChatViewManager's
    // constants, so they can be found by name on a figure.
    figure.Child(std::string(ChatViewManager::kBalloonContainer));
    // A figure without a MemberFigure component still gets its balloon; only the direct reference
    // to it is left out.
    if (const Ref<MemberFigure> member = figure.GetObject().Get<MemberFigure>()) {
        member->balloon = balloon;
    }

    const Builder message = Popping(balloon.Child("MessageCanvas", BottomLeft(0, 0)));
    // Has no size of its own: ChatBalloon is given the frame and the label so as to fit the frame
    // to the words. The tail is a child of the frame and so keeps to its lower left corner.
    const Builder frame = message.Image("Frame", kFrame, Theme::Balloon);
    frame.Image("Tail", kTail, "Campaign/Tail");
    auto& fitting = message.Add<ChatBalloon>();
    fitting.Balloon = frame;
    fitting.TargetText =
        message.Label("MessageLabel", BottomLeft(260, 100).Moved(-5, 34), "",
                      Theme::InkText.Sized(18).Unfitted().Aligned(Align::BottomLeft));

    // A stamp is said in a balloon of its own, so that it points at its sender.
    const Builder stamp = Popping(balloon.Child("StampCanvas", BottomLeft(0, 0)));
    // The frame is 80 + 2 * 6 = 92 on each side. It starts at (-14, -4) and the stamp at (-8, 2),
    // which leaves the margin of 6 all round.
    const double side = kStampSide + 2 * kStampMargin;
    stamp.Image("Frame", BottomLeft(side, side).Moved(kStampFrame.x, kStampFrame.y), Theme::Balloon)
        .Image("Tail", kTail, "Campaign/Tail");
    stamp.Icon("StampImage",
               BottomLeft(kStampSide, kStampSide)
                   .Moved(kStampFrame.x + kStampMargin, kStampFrame.y + kStampMargin));
}

} // namespace SingleCampaign
