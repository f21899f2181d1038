/// The strip across the top of the full screens, with its buttons, title and counters.
#pragma once

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

#include <functional>
#include <optional>

namespace kormela {

class NativeUi;
class NetworkConnection;

/// `view().add<ActionBar>()` puts it at the top of the safe area. Every x is measured from the bar's left end.
class ActionBar : public ui::Group {
public:
    struct Options {
        Color color = WHITE;
        /// Drawn in place of the colour.
        QString backGroundImg;
        /// With both, that frame lies under the bar as its shadow.
        std::optional<ui::ImageSheet> spriteSheet;
        std::optional<int> frameShadow;
    };
    struct Images {
        QString defaultFile;
        QString overFile;
    };
    struct StaticText {
        double anchorX = 0.5;
        Color color = WHITE;
        QString font = ui::SYSTEM_FONT;
        double fontSize = 14;
    };
    struct DynamicText {
        Color color = BLACK;
        QString font = ui::SYSTEM_FONT;
        double fontSize = 8;
        double height = 10;
        double width = 34;
        ui::Align align = ui::Align::Center;
    };
    /// A left-aligned title beside the back button.
    struct Title {
        QString text;
        double x = 54;
        Color color = BLACK;
        QString font = ui::SYSTEM_FONT_BOLD;
        double fontSize = 16;
    };

    static constexpr double getDefaultHeight() { return 46; }
    static constexpr double getButtonSize() { return getDefaultHeight(); }
    /// "Images/NAME-default.png" and "Images/NAME-over.png".
    static Images imagesOf(const QString& name);

    explicit ActionBar(ui::Stage& stage);
    ActionBar(ui::Stage& stage, const Options& options);

    ui::Group& getGroup() { return *this; }

    ui::DisplayObject& addButton(double x, const Images& images, std::function<void()> onRelease);
    /// A button that needs the network. Without one at this moment it is grey for good, and a tap only says why.
    ui::DisplayObject& addButton(double x, const Images& images, NetworkConnection& network, NativeUi& nativeUi,
                                 std::function<void()> onRelease);
    ui::Text& addStaticText(const QString& text, double x, const StaticText& options);
    ui::Text& addDynamicText(const QString& text, double x, const DynamicText& options);
    /// A mascot from "Images/`file`" with its right edge at `x`; an empty `sequence` is the first.
    ui::Sprite& addImage(const QString& file, const QString& sequence, double x);

    /// The back button at the left end and the title, which shrinks rather than leave the bar. Answers the title.
    ui::Text& addBackAndTitle(const Title& title, std::function<void()> onBack);

    static void blink(ui::DisplayObject& element);
    /// Removes the panel too.
    void clean() { clear(); }
};

} // namespace kormela
