/*
 * Builds the window of guild members: a hidden pop-up with a grid of icons for the front row,
 * another for the rear row, and a box that asks before an exchange. The seal controller and the
 * panel are made first, because each icon is tied to both as it is built: its click event leads to
 * the panel, and the controller takes it into its members. An icon carries two faces on the same
 * spot, one with the status figures and one with the seals, and the seal face starts hidden.
 */
#include "battle/common/panels/PanelParts.h"
#include "battle/guild/panels/GVGSealStatusController.h"
#include "battle/guild/panels/PopupChangeGuildMember.h"
#include "battle/guild/panels/ShowGuildMembers.h"
#include "battle/guild/scene/PanelBuilders.h"

namespace {

constexpr Vec2 kFrontIcon{198, 140};
constexpr Vec2 kRearIcon{200, 110};
constexpr int kSeals = 4;
constexpr Place kFace = Fill({8, 8, 30, 6});

/// `isLow`: the figures are narrower, to leave room beside the picture for the row mark.
void BuildStatusFace(Builder face, GuildMemberIconBridge& icon, bool isLow)
{
    icon.status = face;
    const Builder figures = face.Child("Figures", Fill());
    icon.figures = figures;
    // Taken from the face's real size, so that the three rows fill a tall icon and a low one
    // alike. Row 0 starts at the top and row 2 two row heights below it.
    const float rowHeight = face->Size().y / 3;
    const auto stat = [&](std::string name, int row, const Skin& mark) {
        const Place place =
            TopRight(isLow ? 64 : 84, rowHeight).Inset(0, rowHeight * static_cast<float>(row));
        return PanelParts::Stat(figures, std::move(name), place, mark);
    };
    icon.m_imgIcon = face.Image("CardIcon", TopLeft(72, 72));
    icon.m_txtPower = stat("Power", 0, Theme::Icon::Helmet);
    icon.m_txtAttack = stat("Attack", 1, Theme::Icon::Sword);
    icon.m_txtDefense = stat("Defense", 2, Theme::Icon::Shield);
    // Does not go through `stat`: the count has a fixed size and place of its own instead of one
    // of the three rows at the right.
    icon.m_txtFortune =
        PanelParts::Stat(figures, "Fortune", TopRight(16, 26).Moved(0, 26), Theme::Icon::Fortune);
}

void BuildSealFace(Builder face, GuildMemberIconBridge& icon)
{
    // Both faces use `kFace`, so one of them has to be hidden; the status face is the one seen
    // first.
    icon.seal = face.Hidden();
    const Builder marks = face.Child("Marks", Fill());
    icon.sealMarks = marks;
    icon.sealObject.heroType = marks.Image("HeroType", TopLeft(48, 48).Inset(12, 0));
    icon.sealObject.sealLabel = marks.Icon("SealLabel", TopRight(44, 24).Moved(2, 24));
    // Two cells of 36 and a gap of 2 take 74 of the width of 76, so the four seals wrap into two
    // rows of two, which also fill the height of 74.
    const Builder seals = marks.Child("Seals", Right(76, 74).Inset(12)).Grid({36, 36}, {2, 2});
    for (int i = 0; i < kSeals; ++i) {
        icon.sealObject.sealList.push_back(seals.Image("Seal", Centered(36, 36)));
    }
}

/// Under the picture where the icon is tall enough, else written downwards beside it.
Builder BuildMark(Builder root, std::string name, const std::string& text, Color color, bool isLow)
{
    const Place place = isLow ? TopLeft(22, 70).Inset(81, 32) : BottomLeft(72, 24).Inset(6);
    // The text is taken as UTF-8, where every byte of a character after its first has the form
    // 10xxxxxx. For a low icon the six bytes of "不可" get a single break, before the fourth byte;
    // breaking before each byte would tear the characters apart. For a tall icon the text is
    // copied unchanged.
    std::string caption;
    for (const char c : text) {
        // A new line before each character but the first, at its leading byte.
        if (!caption.empty() && isLow && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            caption += '\n';
        }
        caption += c;
    }
    const Builder mark = root.Image(std::move(name), place, Theme::Rounded.Tinted(color));
    mark.Label("Text", Fill(), std::move(caption), Theme::Small.Spaced(0.9));
    return mark.Hidden();
}

// Builds one icon, wires it and returns its component. `panel.sealStatusController` must be set by
// then, as the icon is added to it at the end.
GuildMemberIconBridge& BuildIcon(Builder row, Vec2 size, ShowGuildMembers& panel)
{
    const Builder root = row.Image("Member", Centered(size.x, size.y), Theme::Plate);
    auto& icon = root.Add<GuildMemberIconBridge>();
    icon.m_txtName =
        root.Label("Name", Top(26).Inset({10, 72, 4}), {}, Theme::Small.Aligned(Align::Left));
    // A front icon is exactly 140 high and so is not low; a rear icon, at 110, is. This one flag
    // chooses the narrower figures and the marks written downwards.
    const bool isLow = size.y < kFrontIcon.y;
    BuildStatusFace(root.Child("Status", kFace), icon, isLow);
    BuildSealFace(root.Child("SealFace", kFace), icon);
    // The cover says why the member is dimmed, and leaves the row marks bright: an absent member
    // may still be brought into the other row. Its tag ends the name row, clear of the picture,
    // over the fortune count, which matters little while the member is away.
    const Builder absent =
        root.Image("NotLogin", Fill(), Theme::Rounded.Tinted(Theme::Ink.WithAlpha(0.6)));
    const Builder tag =
        absent.Image("Tag", TopRight(64, 24).Inset(6, 4), Theme::Rounded.Tinted(Theme::Ink));
    tag.Label("Text", Fill(), "未参戦", Theme::Small.Colored(Theme::Paper));
    icon.absentTag = tag;
    icon.m_goNotLogin = absent;
    // The marks and the frame of the player's own icon are added after the cover, which keeps them
    // in front of it.
    icon.m_goChangeOK = BuildMark(root, "ChangeOK", "交代可", Theme::Pine, isLow);
    icon.m_goChangeNO = BuildMark(root, "ChangeNO", "不可", Color::Grey(0.3), isLow);
    const Builder self = root.Image("Self", Fill(-2), Theme::Frame);
    self.Badge("Mark", BottomLeft(80, 28).Inset(6), "自分");
    icon.m_goSelf = self;

    root.OnClick(icon, &GuildMemberIconBridge::Press);
    // The panel listens to the icon's own event, while the click on the picture goes to the icon's
    // `Press`.
    icon.OnClickIcon.Add(panel, &ShowGuildMembers::ShowPopup);
    panel.sealStatusController->AddMember(icon);
    return icon;
}

// Puts a heading 30 high at `top` and an empty grid right below it, and returns the grid for the
// caller to fill.
Builder BuildRow(Builder window, std::string name, std::string heading, double top, Vec2 cell)
{
    window.Label(name + "Heading", Top(30).Inset(20, top), std::move(heading),
                 Theme::Caption.Aligned(Align::Left));
    // The width lets exactly three cells stand side by side: three of 200 and two gaps of 4 make
    // 608, within 610. `name` may be moved only here, after the heading's name has been made from
    // it.
    return window.Child(std::move(name), Top(3 * cell.x + 10, 0).Inset(top + 30))
        .Grid(cell, {4, 3});
}

// Fills one cell of the front grid, with the size of a front icon. It is called after the front
// members are added, so it takes the cell that follows them.
void BuildSwitch(Builder row, GVGSealStatusController& seals)
{
    const Builder slot = row.Child("SealSwitch", Centered(kFrontIcon.x, kFrontIcon.y));
    seals.imageActiveType = slot.Icon("ActiveType", Top(112, 42).Inset(12));
    seals.switchImage = slot.Image("SealSwitchBtn", Bottom(160, 64).Inset(12))
                            .OnClick(seals, &GVGSealStatusController::OnClickChangeStatus);
}

// Builds the question with its two answers, hidden at first. The contents root is left empty here
// and is scaled, so what is put into it appears a quarter larger.
PopupChangeGuildMember& BuildConfirmation(Builder window)
{
    const Builder box = window.Popup("PopupChangeGuildMember", Centered(520, 420)).Hidden();
    auto& popup = box.Add<PopupChangeGuildMember>();
    box.Label("Question", Top(48).Inset(36), "この軍団員と交代しますか？",
              Theme::InkMessage.Sized(28));
    popup.m_goContentsRoot = box.Child("Contents", {0, 20}).Scaled(1.25);
    const Builder row = box.Child("Buttons", Bottom(72).Inset(32)).Row(24);
    row.Button("MemberNoBtn", Centered(200, 72), "いいえ")
        .OnClick(popup, &PopupChangeGuildMember::No);
    popup.yesButton = row.Button("MemberYesBtn", Centered(200, 72), "はい", Theme::RedButton)
                          .OnClick(popup, &PopupChangeGuildMember::Yes);
    return popup;
}

} // namespace

ShowGuildMembers& BuildMemberPanel(Builder parent, const Ref<IGuildPanelLink>& link,
                                   PlayerSource player)
{
    // Sits on `parent` and not on the window, which starts hidden.
    auto& seals = parent.Add<GVGSealStatusController>();
    seals.holder = link;

    const Builder window =
        parent.Popup("GuildMembers", Centered(640, 1136), Theme::Indigo).Hidden();
    auto& panel = window.Add<ShowGuildMembers>();
    panel.player = std::move(player);
    // Must come before the rows are built, since BuildIcon reaches the controller through the
    // panel.
    panel.sealStatusController = seals;
    window.Image("Waves", Fill(), Theme::Waves).Tiled().Tinted(Color::Grey(0.55));
    const Builder header = window.Image("Header", Top(84), Theme::Bar);
    header.Label("Title", Left(200, 60).Inset(20), "軍団員", Theme::Heading);
    panel.spMeter = SpMeter::Build(header, Right(380, 52).Inset(16));

    const Builder front = BuildRow(window, "FrontRoot", "前衛", 90, kFrontIcon);
    // The lists keep the order of the grid cells, so an index in `front_members` or `back_members`
    // is also a position on the screen.
    for (int i = 0; i < ShowGuildMembers::FRONT_MEMBER_NUM; ++i) {
        panel.front_members.emplace_back(BuildIcon(front, kFrontIcon, panel));
    }
    BuildSwitch(front, seals);
    // Two lines of front icons start at 120 and end at 120 + 140 + 4 + 140 = 404, just above this
    // heading at 412. A third line, or taller front icons, would run into it.
    const Builder back = BuildRow(window, "BackRoot", "後衛", 412, kRearIcon);
    for (int i = 0; i < ShowGuildMembers::BACK_MEMBER_NUM; ++i) {
        panel.back_members.emplace_back(BuildIcon(back, kRearIcon, panel));
    }

    PanelParts::CloseButton(window, "MembersCloseBtn").OnClick(panel, &ShowGuildMembers::Close);
    PanelParts::ReloadButton(window, "MembersReloadBtn").OnClick(panel, &ShowGuildMembers::Refresh);
    panel.m_popupChangeGuildMember = BuildConfirmation(window);
    return panel;
}
