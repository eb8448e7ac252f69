#pragma once

#include "meta/boosts/MetaBoost.h"
#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class Button;
class ClipPlayer;
} // namespace engine

class BoostInfoPopUp;
class BoostPanelSlot;

/// Offers boosts just before a run. It only sells them: the state machine spends them as the run starts.
class Screen_BoostPanel : public ScreenSafeScreenBase {
    ENGINE_TYPE(Screen_BoostPanel, ScreenSafeScreenBase)

public:
    static Ref<Screen_BoostPanel> _pInstance() { return _instance; }

    void OnNewScreensRegistered() override;

    void PurchaseBtn_OnClick(int slotIndex);
    /// Opens the info pop-up for the slot, or closes it, which needs no slot.
    void ShowTokenPanel_OnClick(Ref<BoostPanelSlot> slot);
    void ContinueBtn_OnClick();

    /// The tutorial expects the random slot at index 3.
    std::vector<Ref<BoostPanelSlot>> _boostPanelsUI;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void SetUpSlot(BoostPanelSlot& slot) const;
    void OfferRandomBoost();
    PurchaseCost GetBoostPanelSlotPurchaseCost(const BoostPanelSlot& slot) const;

    void PurchaseBtn_OnClick_Specific(Ref<BoostPanelSlot> slot);
    void PurchaseBtn_OnClick_Random(Ref<BoostPanelSlot> slot);
    void Pay(Ref<BoostPanelSlot> slot, const Callback<>& onPaid);
    void GainRandomBoost(BoostPanelSlot& randomSlot);
    void GainBoost(MetaBoost::EType type);
    void ProcessExit();

    static inline Ref<Screen_BoostPanel> _instance;

    Ref<Sprite> _randomIcon;
    Ref<Button> _tapContinueBtn;
    PurchaseCost _randomCost;
    Ref<RectTransform> _boostsPanel;
    Ref<BoostInfoPopUp> _boostInfoPanel;
    Ref<ClipPlayer> _animation;
    Ref<Button> _randomButton;

    bool _exiting = false;
    MetaBoost::EType _randomBoostAwarded = MetaBoost::EType::NULL_;
};
