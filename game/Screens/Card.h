#pragma once

#include "game/ZQ.h"

#include <functional>
#include <optional>
#include <string>

namespace kelvane {

/// One card of a carousel: a title and a picture, and whichever controls its item asks for. It slides
/// to the centre when it is tapped, which never chooses, buys or uses anything.
class Card : public engine::Group {
public:
    using Action = std::function<void(Card&)>;
    using BuyAction = std::function<void(const ZQProduct&)>;

    /// The states of the use button. The screen sets them; pressing changes nothing by itself.
    enum class UseState { default_, selected, disabled };

    struct Checkbox {
        bool selected = false;
        Action onReleaseCheckbox;
        bool isEnabled = true; ///< Otherwise it is hidden.
    };

    struct Item {
        ZQStyleRef<ZQCellStyle> cellStyle = 1;
        double width = 245;
        double height = 245;
        std::string titleLabel = "Title";
        std::optional<std::string> descriptionLabel;
        ZQImageDescriptor image;
        engine::Point imagePosition;

        /// What the card sells: one product, or else one for each way to pay.
        const ZQProduct* product = nullptr;
        const ZQProduct* productCoins = nullptr;
        const ZQProduct* productIAP = nullptr;
        BuyAction buyCoinsButtonOnRelease;
        BuyAction buyIAPButtonOnRelease;

        std::optional<std::string> amountCredit; ///< The credit whose balance it shows.
        std::optional<Checkbox> checkbox;

        std::optional<std::string> useCredits; ///< The credit that its use button spends.
        Action useButtonDefaultOnRelease;
        Action useButtonSelectedOnRelease;
        Action useButtonDisabledOnRelease;
        UseState useInitialState = UseState::default_;
    };

    Card(ZQ& zq, Item item);

    [[nodiscard]] const Item& item() const { return item_; }
    [[nodiscard]] bool sells(const ZQProduct& product) const;

    // Each of these does nothing on a card without that control.

    void setBuyButtonsIsVisible(bool visible);
    void updateAmount();
    void setCheckboxEnabled(bool enabled);
    void setTicked(bool ticked);
    void setUseState(UseState state);

private:
    void addFace(const ZQCellStyle& look);
    void addBuyButtons(const ZQCellStyle& look);
    void addUseButton(const ZQCellStyle& look);
    void addCheckbox(const ZQCellStyle& look);
    void listenToCarousel();
    [[nodiscard]] ZQButtonCallback bind(const Action& action);

    ZQ& zq_;
    Item item_;
    engine::Button* buyCoinsButton_ = nullptr;
    engine::Button* buyIAPButton_ = nullptr;
    ZQStateButton* useButton_ = nullptr;
    ZQHolder* amountHolder_ = nullptr;
    ZQStateButton* checkbox_ = nullptr;
};

} // namespace kelvane
