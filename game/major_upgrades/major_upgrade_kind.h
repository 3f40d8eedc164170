#pragma once

#include <string>

#include "game/major_upgrades/major_upgrade_base.h"

namespace Game::MajorUpgrades {

// What the seven upgrades share beyond the base: the row's buttons buy it, its row shows its
// texts, and entering a level turns the level's value into the kind's effect. T provides KEY,
// TITLE, INFO, SOURCE, ValueText(value) and ApplyValue(value); USES_TOGGLE selects the row
// layout with the on/off switch.
template <class T, bool USES_TOGGLE = false>
class MajorUpgradeKind : public MajorUpgradeBase<T> {
protected:
    using Base = MajorUpgradeBase<T>;

    void InstanceDestroy() override {
        if (!Base::majorUpgradeItem) return;
        Base::majorUpgradeItem->OnUnlockClicked.RemoveListener(this,
                                                               &MajorUpgradeKind::UnlockPressed);
        Base::majorUpgradeItem->OnUpgradeClicked.RemoveListener(this,
                                                                &MajorUpgradeKind::UpgradePressed);
    }
    // The row is handed over after the kind is made, so the row is taken up when the scene starts.
    void Start() override {
        if (!Base::majorUpgradeItem) return;
        Base::majorUpgradeItem->OnUnlockClicked.AddListener(this, &MajorUpgradeKind::UnlockPressed);
        Base::majorUpgradeItem->OnUpgradeClicked.AddListener(this,
                                                             &MajorUpgradeKind::UpgradePressed);
        Base::majorUpgradeItem->SetTitle(T::TITLE);
        Base::majorUpgradeItem->SetInfo(T::INFO);
    }

    void SetDisabled() override {
        Base::gameObject().SetActive(false);
        if (Base::majorUpgradeItem) Base::majorUpgradeItem->gameObject().SetActive(false);
    }
    void SetLocked() override {
        if (Base::majorUpgradeItem) Base::majorUpgradeItem->SetLocked(Base::UnlockingCost());
    }
    void SetLeveling() override {
        static_cast<T*>(this)->ApplyValue(Base::UpgradeCurrentValue());
        if (!Base::majorUpgradeItem) return;
        const std::string current = T::ValueText(Base::UpgradeCurrentValue());
        const std::string next = T::ValueText(Base::UpgradeNextValue());
        if constexpr (USES_TOGGLE)
            Base::majorUpgradeItem->SetToggleLevel(Base::Level(), current, next,
                                                   Base::UpgradeCost());
        else
            Base::majorUpgradeItem->SetLevel(Base::Level(), current, next, Base::UpgradeCost());
    }
    void SetMaxed() override {
        static_cast<T*>(this)->ApplyValue(Base::UpgradeCurrentValue());
        if (!Base::majorUpgradeItem) return;
        const std::string current = T::ValueText(Base::UpgradeCurrentValue());
        if constexpr (USES_TOGGLE)
            Base::majorUpgradeItem->SetToggleMaxed(Base::Level(), current);
        else
            Base::majorUpgradeItem->SetMaxed(Base::Level(), current);
    }

private:
    void UnlockPressed() { Base::Unlock(T::SOURCE); }
    void UpgradePressed() { Base::Upgrade(T::SOURCE); }
};

// A kind whose value is a percent chance, read as Chance01 (0 to 1) by its effect site.
template <class T>
class MajorUpgradeChanceKind : public MajorUpgradeKind<T> {
public:
    float Chance01() const { return _chance01; }
    static std::string ValueText(float value) { return "%" + ValueNumber(value); }
    void ApplyValue(float value) { _chance01 = value * 0.01f; }

private:
    float _chance01 = 0.f;
};

}  // namespace Game::MajorUpgrades
