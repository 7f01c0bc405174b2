/*
 * Takes one gold coin through its life in a routine: it waits until the run has speed, pauses for
 * one to four seconds, then moves the coin left until it is tapped or has left the course.
 * OmikujiCollect calls CoinDelete at each point, reports TappedType, and then calls PayOut before
 * CoinGenerateON, which overwrites the tapped type and the value.
 */
#include "fortune/run/OmikujiCoinGenerator.h"

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/HitArea.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Input.h"
#include "fortune/run/ExchangeCamera.h"
#include "fortune/run/OmikujiCollect.h"
#include "foundation/sound/Cue.h"

#include <array>

namespace {

constexpr int kBigCoin = 2;
constexpr Vec2 kEntry{0.7, 0.3};
constexpr float kExitX = -0.7;
constexpr PerSecond kFlightSpeed{2};
constexpr std::array<float, OmikujiCollect::kMaxPoints> kRewardX{-56, 24, 104, 184, 263.5, 350};
constexpr Seconds kRewardTime = 2s;

} // namespace

void OmikujiCoinGenerator::CoinGenerateON(const JsonObject& answer)
{
    getCoinType = 0;
    coinType = answer.GetInt("appear_gold_coin_type");
    getCoinNum = answer.GetInt("appear_gold_coin_value");
    if (answer.GetBoolean("is_appear_gold_coin") && coinType > 0) {
        coinLife = Start(RunCoin());
    }
}

void OmikujiCoinGenerator::CoinDelete()
{
    // Stopped first, so that the routine does not go on to move a destroyed coin.
    coinLife.Stop();
    if (createCoinObj) {
        createCoinObj->DestroyNow();
    }
    // A coin cut off in its flight still counts as taken and gets its icon here. An icon already
    // showing is not played again.
    if (getCoinType > 0 && !iconCoin->GetObject().IsActive()) {
        CoinGetIconDisp();
    }
}

void OmikujiCoinGenerator::PayOut(int pointNumber)
{
    iconCoin->SetActive(false);
    if (getCoinType == 0 || getCoinNum <= 0) {
        return;
    }
    textGetCoinNum->SetText(fmt::format("+{}両", getCoinNum));
    textGetCoinNum->color = getCoinType == kBigCoin ? Color(1, 0.92, 0.016) : Color::White();
    aniGetCoinNum->SetActive(true);
    // Point 1 takes the first entry, -56, and point 6 the last, 350; `at` throws for a number
    // outside that range.
    aniGetCoinNum->GetObject().SetX(kRewardX.at(pointNumber - 1));
    aniGetCoinNum->Play("GetCoinNum", 0);
    After(kRewardTime, [this] { aniGetCoinNum->SetActive(false); });
}

Routine OmikujiCoinGenerator::RunCoin()
{
    co_await Until([this] { return omikujiCollect->HasSpeed(); });
    co_await Wait(Seconds(Random::Float(1, 4)));

    createCoinObj = GetObject().AddChild("coin_obj", coin_base);
    createCoinObj->SetPosition(kEntry);
    createCoinObj->FindChild("coinMini")->SetActive(coinType != kBigCoin);
    createCoinObj->FindChild("coinBig")->SetActive(coinType == kBigCoin);
    Lumbra::Cue::PlaySE("SE_GACHA_10");

    // The way from 0.7 to -0.7 is 1.4 units, about 2.8 seconds at a speed of 0.5.
    while (createCoinObj->Position().x > kExitX) {
        co_await NextFrame();
        if (IsCoinTapped()) {
            co_await FlyToIcon();
            break;
        }
        createCoinObj->MoveBy({-coinMoveSpeed * Time::Delta().count(), 0});
    }
    CoinDelete();
}

Routine OmikujiCoinGenerator::FlyToIcon()
{
    // Set before the flight, so that a point reached meanwhile still reports and pays this coin.
    getCoinType = coinType;
    // Kept for CoinGetIconDisp, because ReachPoint moves the position on before it calls
    // CoinDelete.
    targetIcon = omikujiCollect->GetPointIcons.at(omikujiCollect->ResNowCurPosition());
    Lumbra::Cue::PlaySE("SE_CARD_MERG_11");

    const Vec2 seenAt = ExchangeCamera::Exchange(*createCoinObj, *getMoveTrgObj);
    createCoinObj->SetParent(getMoveTrgObj);
    createCoinObj->SetWorldPosition(seenAt);
    co_await Tween::MoveToWorld(createCoinObj, targetIcon->WorldPosition(), kFlightSpeed)
        .With(Ease::Linear)
        .Finished();
}

bool OmikujiCoinGenerator::IsCoinTapped() const
{
    const Input& input = Service<Input>();
    return input.TouchBegan() &&
           HitArea::Pick(Camera::MainView().ScreenToWorld(input.PointerPosition())) ==
               createCoinObj;
}

void OmikujiCoinGenerator::CoinGetIconDisp()
{
    Object& icon = iconCoin->GetObject();
    icon.SetWorldPosition({targetIcon->WorldPosition().x - 0.005, icon.WorldPosition().y});
    icon.SetActive(true);
    iconCoin->Play("IconCoinGetAni", 0);
}
