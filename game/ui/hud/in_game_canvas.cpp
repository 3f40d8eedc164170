/*
 * Writes the level, money, diamonds and colour-bar values into whichever HUD widgets are assigned.
 * Start pulls the present values through the same handlers that later changes arrive by, so first
 * and later displays are formatted alike. Listeners are held from OnEnable to OnDisable, and the
 * colour bar's subscription has its own flag because its source may appear later than the canvas.
 */
#include "game/ui/hud/in_game_canvas.h"

#include <fmt/format.h>

#include "core/extensions/numeric_extensions.h"
#include "core/leveling/level_system.h"
#include "game/events/game_events.h"
#include "game/ui/hud/color_bar_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

using Events::GameEvents;

void InGameCanvas::OnEnable() {
    GameEvents::OnMoneyChanged.AddListener(this, &InGameCanvas::OnMoneyChanged);
    GameEvents::OnDiamondChanged.AddListener(this, &InGameCanvas::OnDiamondChanged);
    FollowColorBar(true);
}

void InGameCanvas::OnDisable() {
    GameEvents::OnMoneyChanged.RemoveListener(this, &InGameCanvas::OnMoneyChanged);
    GameEvents::OnDiamondChanged.RemoveListener(this, &InGameCanvas::OnDiamondChanged);
    FollowColorBar(false);
}

void InGameCanvas::Start() {
    FollowColorBar(true);  // the leveling manager may have been created after this canvas
    if (levelText)
        levelText->text = fmt::format("Level {0}", KelvraCore::Leveling::LevelSystem::Level());
    if (levelMoney) OnMoneyChanged(levelMoney());
    if (diamonds) OnDiamondChanged(diamonds());
    // A subscription reports only later changes, so the bar's present state is read here once.
    if (auto* leveling = ColorBarSource::Instance()) OnColorBarChanged(leveling->ColorBar());
}

// The leveling manager publishes its bar; the canvas shows what it is told.
void InGameCanvas::FollowColorBar(bool follow) {
    auto* leveling = ColorBarSource::Instance();
    // OnEnable and Start both ask to follow, yet the flag lets only one listener be added. Without
    // a source the flag is left as it was, so Start can still subscribe when OnEnable could not.
    if (!leveling || follow == _followsColorBar) return;
    if (follow)
        leveling->ColorBarChanged().AddListener(this, &InGameCanvas::OnColorBarChanged);
    else
        leveling->ColorBarChanged().RemoveListener(this, &InGameCanvas::OnColorBarChanged);
    _followsColorBar = follow;
}

void InGameCanvas::OnColorBarChanged(ColorBarValues values) {
    if (values.visible)
        SetBarValues(values.percentage, values.currentLevel, values.nextLevelSprite);
    else
        HideBar();
}

void InGameCanvas::OnMoneyChanged(double money) {
    if (moneyText)
        moneyText->text = KelvraCore::Extensions::NumericExtensions::ShortenNumber(money, false);
}

void InGameCanvas::OnDiamondChanged(int64_t diamond) {
    if (diamondText) diamondText->text = std::to_string(diamond);
}

void InGameCanvas::SetBarValues(float percentage, int currentLevel,
                                Engine::TextureId nextLevelSprite) {
    // HideBar may have switched the holder off, so new values bring it back.
    if (barHolder && !barHolder->activeSelf()) barHolder->SetActive(true);
    if (barText) barText->text = std::to_string(currentLevel);
    if (barImage) barImage->fillAmount = percentage;
    if (nextColorImage) nextColorImage->texture = nextLevelSprite;
}

void InGameCanvas::HideBar() {
    if (barHolder) barHolder->SetActive(false);
}

}  // namespace Game
