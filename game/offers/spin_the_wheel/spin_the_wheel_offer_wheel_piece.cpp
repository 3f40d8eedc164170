/*
 * Shows, upgrades and pays the prize of one wheel segment. SetOffer copies the saved level into
 * _upgradeLevelIndex, and the face, the claim panels and GivePrice all work from that copy.
 * Upgrade raises the level in the save through the manager, reads it back with SetOffer while the
 * faces are shrunk to nothing, then pays the new prize and calls its caller back.
 */
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_wheel_piece.h"

#include <fmt/format.h>

#include <string>

#include "core/extensions/numeric_extensions.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/economy/money/currency_support.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_manager.h"
#include "platform/engine/log.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace Game::SpinTheWheel {

using Type = SpinTheWheelOfferDataType;

namespace {

constexpr const char* SOURCE = "spin_the_wheel";

// Money is paid, shown and logged in whole coins, as every sale is.
double Money(const SpinTheWheelOfferDataPiece& prize, int level) {
    // A money prize keeps its base value in diamondAmount. Without a manager the amount is worked
    // out for area step 0.
    const SpinTheWheelOfferManager* manager = SpinTheWheelOfferManager::Instance();
    return CurrencySupport::RoundToWhole(
        manager ? manager->GetMoneyAmount(prize.diamondAmount, level)
                : SpinTheWheelOfferManager::MoneyAmount(prize.diamondAmount, level, 0));
}

}  // namespace

void PrizeFace::Show(const SpinTheWheelOfferDataPiece& prize, int level) const {
    // All three holders are set each time, so a face whose prize changes type between levels does
    // not keep the old one on show.
    if (moneyHolder) moneyHolder->SetActive(prize.dataType == Type::Money);
    if (jellyHolder) jellyHolder->SetActive(prize.dataType == Type::Jelly);
    if (diamondHolder) diamondHolder->SetActive(prize.dataType == Type::Diamond);
    switch (prize.dataType) {
        case Type::Money:
            // Only money uses the level here; a jelly or a diamond prize is fully described by the
            // data piece it was given.
            if (moneyText)
                moneyText->text = KelvraCore::Extensions::NumericExtensions::ShortenNumber(
                    Money(prize, level), false);
            break;
        case Type::Jelly:
            if (jellyIcon) {
                const AgentLevelingManager* leveling = AgentLevelingManager::Instance();
                jellyIcon->texture =
                    leveling ? leveling->GetSprite(prize.levelingIndex, -1) : Engine::kNoTexture;
            }
            break;
        case Type::Diamond:
            if (diamondText) diamondText->text = fmt::format("{0}", prize.diamondAmount);
            break;
    }
}

void SpinTheWheelOfferWheelPiece::OnEnable() {
    // Later enables keep the level already read; a fresh one comes in through SetOffer.
    if (_levelRead) return;
    SetOffer();
}

void SpinTheWheelOfferWheelPiece::SetOffer() {
    const SpinTheWheelOfferManager* manager = SpinTheWheelOfferManager::Instance();
    // The save has no upper bound for levels, so the level is held to what this piece's data
    // offers before it picks a prize.
    _upgradeLevelIndex = data.ClampLevel(manager ? manager->GetUpgradeLevel(index) : 0);
    _levelRead = true;
    face.Show(CurrentDataPiece(), _upgradeLevelIndex);
}

void SpinTheWheelOfferWheelPiece::GivePrice(std::string_view prefix) const {
    const SpinTheWheelOfferDataPiece& prize = CurrentDataPiece();
    const std::string source = std::string(prefix) + SOURCE;
    switch (prize.dataType) {
        case Type::Money:
            // The same helper fills the face's text, so the sum paid follows the same formula and
            // rounding as the sum shown.
            MoneySystem::Earn(Money(prize, _upgradeLevelIndex), source, false);
            break;
        case Type::Jelly:
            if (AgentGroupManager* groups = AgentGroupManager::Instance())
                groups->CreateMultipleAgentGroup(prize.levelingIndex, 1);
            else
                Engine::Log::Error("SpinTheWheelOfferWheelPiece: no group manager for the jelly");
            break;
        case Type::Diamond:
            DiamondSystem::Earn(prize.diamondAmount, source, false);
            break;
    }
}

void SpinTheWheelOfferWheelPiece::SetFacesScale(float scale) {
    for (Engine::GameObject* holder : {face.moneyHolder, face.jellyHolder, face.diamondHolder})
        if (holder) holder->transform().localScale = {scale, scale, scale};
}

void SpinTheWheelOfferWheelPiece::Upgrade(std::function<void()> onComplete) {
    // A flourish still running is stopped first and the piece put back to rest, so two never scale
    // the same holders.
    EndUpgrade();
    // Ten legs of 0.1 s make one second, the time the faces take to shrink and grow back. The even
    // count brings the yoyo back to the colour it started from.
    if (background)
        _colorTween = Engine::Tweens::Colour(*background, Engine::Color::White(), 0.1f)
                          .SetEase(Engine::Ease::OutSine)
                          .SetLoops(10, Engine::LoopType::Yoyo)
                          .SetLink(LifeToken());
    const Engine::WeakRef<SpinTheWheelOfferWheelPiece> self = WeakSelf(this);
    _upgradeSequence = Engine::Tweens::Sequence();
    // The three faces shrink together, the prize turns into its upgrade, they grow back.
    auto together = [this](float scale) {
        bool first = true;
        for (Engine::GameObject* holder :
             {face.moneyHolder, face.jellyHolder, face.diamondHolder}) {
            if (!holder) continue;
            auto tween = Engine::Tweens::Scale(holder->transform(), scale, 0.5f)
                             .SetEase(Engine::Ease::OutSine);
            // The first holder found opens a new step and the others join it. Appending all three
            // would run them one after another, 1.5 s instead of 0.5 s. Missing holders are
            // skipped before the flag is touched.
            if (first)
                _upgradeSequence.Append(tween);
            else
                _upgradeSequence.Join(tween);
            first = false;
        }
    };
    together(0.f);
    _upgradeSequence.AppendCallback([self] {
        SpinTheWheelOfferWheelPiece* piece = self.Get();
        if (!piece) return;
        // The save is raised before SetOffer reads it; the other way round the piece would show,
        // and later pay, the old prize.
        if (SpinTheWheelOfferManager* manager = SpinTheWheelOfferManager::Instance())
            manager->UpgradeSave(piece->index);
        piece->SetOffer();
    });
    together(1.f);
    // The upgraded prize stays in view for a second before it is paid, about two seconds after the
    // start: 0.5 down, 0.5 up, 1 at rest.
    _upgradeSequence.AppendInterval(1.f)
        .OnComplete([self, onComplete = std::move(onComplete)] {
            // Payment comes before the callback, because the pop-up's callback ends the upgrade
            // and lets go of the piece.
            if (SpinTheWheelOfferWheelPiece* piece = self.Get()) piece->GivePrice("rw_");
            if (onComplete) onComplete();
        })
        .SetLink(LifeToken());
}

void SpinTheWheelOfferWheelPiece::EndUpgrade() {
    // The tweens are killed before colour and scale are reset, or they could write over the
    // resting values. A level already raised in the save stays raised.
    _upgradeSequence.Kill();
    _colorTween.Kill();
    if (background) background->color = backgroundStartColor;
    SetFacesScale(1.f);
}

void SpinTheWheelOfferWheelPiece::OnDestroy() {
    // Unlike EndUpgrade this leaves the background and holders alone, as they may be going away
    // with the piece.
    _upgradeSequence.Kill();
    _colorTween.Kill();
}

}  // namespace Game::SpinTheWheel
