/*
 * Builds the pop-up canvas while switched off, runs the builders on its safe panel in list order,
 * then adds the manager and switches the root on.
 */
#include "scenes/popups/pop_up_canvas.h"

#include "game/offers/popups/pop_up_manager.h"
#include "game/ui/hud/adjust_canvas.h"
#include "scenes/ui/ui_builders.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;

namespace {
// Over the HUD (10), under the level-end celebration (500) and the video notice.
constexpr int kSortingOrder = 100;
}  // namespace

GameObject& BuildPopUpCanvas(Runtime& rt, const std::vector<PopUpBuilder>& popUps) {
    GameObject& root = B::Canvas(rt, "PopUpCanvas", kSortingOrder);
    // Keeps components from waking while AdjustCanvas lacks its fields and the pop-ups are not
    // there yet.
    root.SetActive(false);
    auto& safe = B::Node(root, "SafePanel", B::Stretch());
    auto& adjust = root.AddComponent<Game::AdjustCanvas>();
    adjust.canvas = root.GetComponent<UI::Canvas>();
    adjust.safePanel = &safe;
    for (const auto& build : popUps) build(safe.gameObject());
    root.AddComponent<Game::PopUp::PopUpManager>();
    root.SetActive(true);
    return root;
}

}  // namespace Scenes
